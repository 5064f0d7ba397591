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
//             render with status 0 and no rows; a render with status 512
//             and a reason instead of rows, as the render application
//             refuses a frame; a render request ends the process (exit
//             status 3)
//   refuse-first-render
//             as failed-render for the first render, then as echo
//   slow-renders
//             as echo, but renders wait in a queue and are answered in
//             order, one every 300 ms
//   hold-render
//             as echo, but a render is answered only once the file that
//             the environment variable PEER_HOLD names exists; on its
//             arrival the file <PEER_HOLD>.held is made
//   stop-on-render, kill-on-render, kill-on-edit, exit-after-render,
//   exit-after-handshake
//             answer as echo does, except: a render request stops the
//             process (SIGSTOP) or kills it (SIGKILL), an edit
//             (M2S_ParamChanged) kills it; a render, or the handshake, is
//             answered and then the process ends (exit status 0)
//   silent-after-handshake, silent-after-params-setup
//             answer the handshake as echo does (and the parameter set-up
//             with a description of no parameters) and never answer
//             anything else, not even M2S_Quit: an application that hangs
//             once it is set up
//   deaf-after-handshake
//             answers the handshake as echo does and then reads no further
//             message until its connection ends: an application that has
//             stopped reading its channel
//   parallel-echo
//             as echo, but every request is answered by one of four
//             threads, which write into the channel at once
//   count-on-render, count-held-on-render
//             answer as echo does, except: a render makes the process
//             post the count of waiting answers again and again without
//             writing one (after one stray answer written whole, for
//             count-held-on-render) until the connection ends; prints
//             "posting"
//   raise-slot-on-render, raise-slot-by-one-on-render
//             as echo, but before it answers a render the process sets
//             its reply channel's slot as if the channel held 1000
//             answers, or raises it by one (its answer is then written
//             whole, in a channel that seems to hold two)
//   flood-on-render
//             as echo, but the parameter set-up is answered with a
//             description of one check box, and a render makes the process
//             send messages that answer no request, one after the other,
//             until the connection ends; the render is never answered;
//             prints "flooding"
// SIGINT or SIGTERM ends the connection. Prints "ready", "request <type>
// <size>" per request and "ended".
int runPeerSlave(const std::string& basename, const std::string& behaviour, Pentimor::StopSignals& stop);
