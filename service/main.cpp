/*
 * The process entry point hands its arguments to VMain and returns its status unchanged.
 */
#include "service/VMain.h"

int main(int argc, char** argv)
{
    return Pentimor::VMain(argc, argv);
}
