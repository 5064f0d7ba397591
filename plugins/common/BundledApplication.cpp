#include "plugins/common/BundledApplication.h"

#include "VRPC/MacCommon.h"

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

bool BundledApplication::start()
{
    return VRPC::initChild();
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
