#pragma once

#include "FrameImage.h"

#include "VRPC/Broker.h"
#include "VRPC/ChildProcess.h"

#include <boost/property_tree/ptree.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct RenderMasterOptions {
    std::string appBundle;   // the PentimorVideoMain.app folder
    std::string sharedName;  // empty: a new unique name in the channel folder
    std::string thunkLog;    // both empty: the next numbered pair in the log folder
    std::string appLog;
};

// The Master side of one connection to the render application, as a host
// plug-in holds it: the Master broker with both channel files, and the render
// application started from its bundle as a child process.
class RenderMaster {
public:
    // Sets up the logs, creates the Master broker and starts the application
    // with its three arguments. Throws std::runtime_error when the bundle has
    // no executable or the application cannot be started.
    explicit RenderMaster(const RenderMasterOptions& options);
    // Without a quit before: ends the connection and stops the application.
    ~RenderMaster();
    RenderMaster(const RenderMaster&) = delete;
    RenderMaster& operator=(const RenderMaster&) = delete;

    // M2S_Handshake with the own process id (30 s); the process id the
    // application reported. Throws when the answer is not S2M_Started.
    std::int64_t handshake();

    // M2S_ParamsSetup with a host code; the parameter description tree.
    // Throws when the answer is not S2M_ParamStr.
    boost::property_tree::ptree paramsSetup(std::int32_t hostCode);

    // M2S_ParamChanged for one parameter with the current values; the change
    // answer (empty when none came).
    boost::property_tree::ptree paramChanged(std::int32_t changedId, const boost::property_tree::ptree& values);

    // M2S_Render of one frame with the current values; the painted frame.
    // Throws std::runtime_error when the frame is too large for one message or
    // the render failed.
    FrameImage render(const FrameImage& frame, const boost::property_tree::ptree& values);

    // Sends a message without waiting for an answer.
    void post(std::int32_t type, const std::vector<char>& payload = {});

    // Sends M2S_Quit, ends the connection (removing both channel files) and
    // waits up to `grace` for the application to end, then stops it. The
    // application's exit code, or -1 when it did not exit by itself.
    int quit(std::chrono::milliseconds grace);
    // The same without sending M2S_Quit first (the application ends by itself).
    int close(std::chrono::milliseconds grace);

    const std::string& sharedName() const { return sharedName_; }
    std::int64_t applicationPid() const;
    // Messages from the application that answered no request of this master.
    int unexpectedMessages() const { return unexpected_.load(); }

private:
    Orvel::VRPC::Message request(std::int32_t type, const void* data, std::size_t length, int seconds);

    std::string sharedName_;
    std::atomic<int> unexpected_{0};
    Orvel::VRPC::BrokerHolder broker_;
    std::unique_ptr<Orvel::VRPC::ChildProcess> application_;
    int exitCode_ = -1;
};
