#pragma once

#include <string>

namespace Pentimor {
class StopSignals;
}

// Runs a Slave broker on `basename` until its connection ends or the Master's
// process is gone, answering requests after `behaviour`:
//   echo      answers every request as the render application would (a
//             render with its own rows, others with their payload); an
//             unknown message ends the connection
//   silent    never answers
//   duplicate answers every request twice and once more with a token that no
//             sender waits for
//   quit      ends the connection when a request arrives
//   wrong-handshake, short-render, failed-render, die-on-render
//             answer as echo does, except: the handshake with S2M_Ok; a
//             render with status 0 and no rows; a render with all rows and
//             status 512; a render request ends the process (exit status 3)
//   stop-on-render, kill-on-render, kill-on-edit, exit-after-render
//             answer as echo does, except: a render request stops the
//             process (SIGSTOP) or kills it (SIGKILL), an edit
//             (M2S_ParamChanged) kills it; a render is answered and then
//             the process ends (exit status 0)
// SIGINT or SIGTERM ends the connection. Prints "ready", "request <type>
// <size>" per request and "ended".
int runPeerSlave(const std::string& basename, const std::string& behaviour, Pentimor::StopSignals& stop);
