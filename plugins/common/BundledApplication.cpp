#include "plugins/common/BundledApplication.h"

#include "VRPC/MacCommon.h"

namespace Orvel::Plugins {

bool BundledApplication::start() { return VRPC::initChild(); }

bool BundledApplication::isRunning() { return VRPC::childIsRunning(); }

std::int64_t BundledApplication::processIdentifier() { return VRPC::childProcessIdentifier(); }

void BundledApplication::adopt(std::int64_t reportedPid) { VRPC::setChildPID(reportedPid); }

void BundledApplication::stop() { VRPC::doneChild(); }

}  // namespace Orvel::Plugins
