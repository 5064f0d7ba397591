// ae-host: runs an After Effects effect plug-in bundle over picture files as
// a host would. See AeHostOptions.h for the command line.
#include "RunAeHost.h"

#include <iostream>

int main(int argc, char** argv)
{
    return runAeHost(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
