// What leaves an action handler as an exception becomes a status and a line
// of the plug-in log.
#include "plugins/ofx/EntryPoint.h"

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using Pentimor::OFX::statusFromException;

// A type outside the standard exception hierarchy and not an integer, so it exercises the
// catch-all branch with kOfxStatErrUnknown.
struct Unrelated {};

OfxStatus statusOf(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (...) {
        // statusFromException takes no argument and is called inside the catch block, while the
        // thrown exception is still being handled.
        return statusFromException();
    }
    // Reaching here means raise returned normally; the test is failed and kOfxStatOK is returned,
    // a status no case expects.
    ADD_FAILURE() << "nothing was thrown";
    return kOfxStatOK;
}

TEST(ExceptionStatus, EachKindGivesItsStatusAndLogLine)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string log = environment.path("thunk.log");
    Orvel::VRPC::setLogPaths(log, environment.path("app.log"));
    struct Case {
        const char* what;
        std::function<void()> raise;
        OfxStatus status;
        const char* line;
    };
    // A thrown integer becomes the status as is, sign included: throwing -7 yields -7 and the line
    // "errcode = -7".
    const Case cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, kOfxStatErrMemory, "Out Of Memory error\n"},
        {"runtime_error", [] { throw std::runtime_error("no broker"); }, kOfxStatErrUnknown,
         "Exception caught: no broker\n"},
        {"integer", [] { throw 1000; }, 1000, "Exception caught errcode = 1000\n"},
        {"negative integer", [] { throw -7; }, -7, "Exception caught errcode = -7\n"},
        {"unrelated type", [] { throw Unrelated(); }, kOfxStatErrUnknown, "Unknown exception caught\n"},
    };
    std::string expectedLog;
    for (const Case& c : cases) {
        EXPECT_EQ(statusOf(c.raise), c.status) << c.what;
        // Each expected line is prefixed with the log tag in brackets, so the file should hold the
        // five lines in case order.
        expectedLog += std::string("[") + Orvel::VRPC::logTag() + "]: " + c.line;
    }
    // Exact equality also proves that nothing else was written to the log.
    EXPECT_EQ(Pentimor::Test::readFile(log), expectedLog);
    Orvel::VRPC::setLogPaths("", "");
}

}  // namespace
