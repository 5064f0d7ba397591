#include "plugins/common/BundledApplication.h"

#include "VRPC/MacCommon.h"

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

bool BundledApplication::start()
{
    // Whether the child still runs right after its start is a race with the
    // child itself; whether one was started is not.
    VRPC::initChild();
    return VRPC::childProcessIdentifier() != 0;
}

bool BundledApplication::isRunning()
{
    return VRPC::childIsRunning();
}

std::int64_t BundledApplication::processIdentifier()
{
    return VRPC::childProcessIdentifier();
}

void BundledApplication::adopt(std::int64_t reportedPid)
{
    VRPC::setChildPID(reportedPid);
}

void BundledApplication::stop()
{
    VRPC::doneChild();
}

void BundledApplication::kill()
{
    VRPC::killChild();
}

int BundledApplication::duplicateExitDescriptor()
{
    return VRPC::duplicateChildExitDescriptor();
}

std::string BundledApplication::endDescription()
{
    return VRPC::childEndDescription();
}

std::string BundledApplication::logPath()
{
    return VRPC::appLogPath();
}

}  // namespace Pentimor::Plugins
