/*
 * Compares the files named as outputs with those named as inputs by their stat device and inode,
 * so two names for one file are caught. Every input is collected into a map first; each output is
 * then looked up in it.
 */
#include "tools/host-support/InputsAndOutputs.h"

#include <sys/stat.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace Pentimor::HostSupport {

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

// The file a name leads to, links followed; none when there is none.
std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat status {};
    // stat follows symbolic links; a name that does not exist or cannot be examined gives none and
    // is skipped.
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity {status.st_dev, status.st_ino};
}

}  // namespace

void refuseOutputsThatAreInputs(const std::vector<std::pair<std::string, std::string>>& pictures)
{
    std::map<FileIdentity, std::string> inputs;
    for (const auto& picture : pictures) {
        // emplace keeps the first name when one file is an input twice.
        if (const std::optional<FileIdentity> identity = identityOf(picture.first))
            inputs.emplace(*identity, picture.first);
    }
    for (const auto& picture : pictures) {
        const std::optional<FileIdentity> identity = identityOf(picture.second);
        const auto input = identity ? inputs.find(*identity) : inputs.end();
        if (input != inputs.end())
            throw std::invalid_argument("the output " + picture.second + " is the input " + input->second
                                        + ": painting it would replace the picture it paints from");
    }
}

}  // namespace Pentimor::HostSupport
