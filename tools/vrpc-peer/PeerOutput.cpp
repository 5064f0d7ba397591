/*
 * Writes each line whole under one lock, so concurrent threads never interleave output.
 */
#include "PeerOutput.h"

#include <iostream>
#include <mutex>

void say(const std::string& line)
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    std::cout << line << std::endl;
}
