#pragma once

#include "plugins/common/ApplicationChild.h"

namespace Pentimor::Plugins {

// The render application inside the plug-in's own bundle
// ("Contents/Resources/PentimorVideoMain.app"), started on the process's
// shared channel name with the process's log paths. There is one such child
// per process; every BundledApplication speaks of it.
class BundledApplication final : public ApplicationChild {
public:
    bool start() override;
    bool isRunning() override;
    std::int64_t processIdentifier() override;
    void adopt(std::int64_t reportedPid) override;
    void stop() override;
    void kill() override;
    int duplicateExitDescriptor() override;
    std::string endDescription() override;
    std::string logPath() override;
};

}  // namespace Pentimor::Plugins
