#pragma once

#include "tools/render-frame/LaunchedApplication.h"

#include "tools/host-support/FrameImage.h"

#include "plugins/common/DescriptionReader.h"
#include "plugins/common/MasterConnection.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Pentimor::RenderFrame {

struct RenderMasterOptions {
    std::string appBundle;   // the PentimorVideoMain.app folder
    std::string sharedName;  // empty: a new unique name in the channel folder
    std::string thunkLog;    // both empty: the next numbered pair in the log folder
    std::string appLog;
};

// A host's master side of one connection to the render application, over
// the plug-ins' own connection code, with the render application started
// from a bundle named on the command line and frames taken from pictures.
class RenderMaster {
public:
    // Finds the application's executable, sets up the logs, creates the
    // Master broker and starts the application with its three arguments.
    // Throws std::invalid_argument when the bundle is not an application
    // bundle, std::runtime_error when it has no executable or the
    // application cannot be started; then nothing is left in the channel
    // folder.
    explicit RenderMaster(const RenderMasterOptions& options);
    // Without a quit before: ends the connection and stops the application.
    ~RenderMaster();
    RenderMaster(const RenderMaster&) = delete;
    RenderMaster& operator=(const RenderMaster&) = delete;

    // The handshake; the process id the application reported. Throws when
    // the answer is not S2M_Started.
    std::int64_t handshake();

    // M2S_ParamsSetup with a host code; the parameter description. Throws
    // when the answer is not S2M_ParamStr.
    std::vector<Pentimor::Plugins::ParamEntry> paramsSetup(std::int32_t hostCode);

    // M2S_ParamChanged for one parameter with the current values text; the
    // change answer (empty when none came). Throws when the application
    // broke the connection protocol.
    std::vector<Pentimor::Plugins::ParamEntry> paramChanged(std::int32_t changedId, const std::string& valuesText);

    // M2S_Render of one frame with the current values; the painted frame.
    // Throws std::runtime_error when the frame is too large for one message or
    // the render failed (saying how the application ended when it did, or
    // what it did when it broke the connection protocol).
    HostSupport::FrameImage render(const HostSupport::FrameImage& frame, const std::string& valuesText);

    // Ends the connection from any thread: a request under way returns
    // without its answer and later ones fail; quit() and close() still stop
    // the application.
    void interrupt() { connection_.broker().end(); }

    // Sends a message without waiting for an answer.
    void post(std::int32_t type, const std::vector<char>& payload = {});

    // Sends M2S_Quit, ends the connection (removing both channel files) and
    // waits up to `grace` for the application to end, then stops it. The
    // application's exit code, or -1 when it did not exit by itself.
    int quit(std::chrono::milliseconds grace);
    // The same without sending M2S_Quit first (the application ends by itself).
    int close(std::chrono::milliseconds grace);

    const std::string& sharedName() const { return sharedName_; }
    std::int64_t applicationPid() { return application_.processIdentifier(); }
    // Messages from the application that answered no request of this master.
    int unexpectedMessages() const { return connection_.unexpectedMessages(); }

private:
    // For a request that got no answer: throws what the application did when
    // it broke the connection protocol, which ended the connection and every
    // request waiting on it.
    void failOnBreach();

    // Found before the channel name is made, which reserves a file.
    std::string executable_;
    std::string sharedName_;
    LaunchedApplication application_;
    Pentimor::Plugins::MasterConnection connection_;
    int exitCode_ = -1;
};

}  // namespace Pentimor::RenderFrame
