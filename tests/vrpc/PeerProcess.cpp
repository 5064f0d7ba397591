/*
 * Starts the vrpc-peer program as a child whose standard input is fed from one pipe and whose
 * standard output and error are merged into a second pipe. It then offers line reads with
 * deadlines, line writes, signalling and reaping. Bytes read past the last returned line wait in
 * buffered_, which readLine, waitForLine and readRest all share. reaped_ stops kill and wait from
 * touching the pid once it has been reaped. The destructor kills and reaps any unreaped peer
 * before it closes both parent ends.
 */
#include "PeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace Pentimor::Test {
namespace {

// Copies the current environment but drops each variable named in changes, taking the name as the
// text before the first '='. It then appends each change that has a value, so a nullopt only
// removes. For example, HOME=/h and PATH=/b with changes {PATH: "/x", HOME: nullopt} yield only
// PATH=/x.
std::vector<std::string> environmentWith(const PeerProcess::EnvironmentChanges& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (changes.count(text.substr(0, text.find('='))) == 0)
            result.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            result.push_back(name + "=" + *value);
    }
    return result;
}

// Ends the array with nullptr, as argv and envp require. The pointers point into texts and stay
// valid only while texts lives unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& arguments, const EnvironmentChanges& environment)
{
    int toChild[2];
    // O_CLOEXEC keeps the parent ends out of the child after exec. The dup2 actions below give the
    // child copies on 0, 1 and 2 without that flag.
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    int fromChild[2];
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    // Standard output and error share one write end, so readLine sees both streams interleaved.
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 2);

    std::vector<std::string> argv {VRPC_PEER};
    // When the test's own environment sets kPeerLogVariable, "--log <value>" goes ahead of the
    // caller's arguments.
    if (const char* log = std::getenv(kPeerLogVariable))
        argv.insert(argv.end(), {"--log", log});
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environmentWith(environment);
    // The pointer arrays are temporaries that live to the end of this full expression, which is
    // long enough for posix_spawn.
    const int error = ::posix_spawn(&pid_, VRPC_PEER, &actions, nullptr, pointersTo(argv).data(),
                                    pointersTo(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The child's ends are closed first so that the peer sees end of input after closeInput, and
    // readLine sees end of output once the peer exits.
    input_ = toChild[1];
    output_ = fromChild[0];
    if (error != 0) {
        // No destructor runs for an object whose constructor throws.
        closeInput();
        ::close(output_);
        throw std::runtime_error(std::string("cannot start vrpc-peer: ") + std::strerror(error));
    }
}

PeerProcess::~PeerProcess()
{
    if (!reaped_) {
        kill();
        wait();
    }
    closeInput();
    ::close(output_);
}

std::optional<std::string> PeerProcess::readLine(std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // A complete buffered line is returned without waiting, with its newline dropped.
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        // The remaining time is recomputed on each pass, so all polls share one deadline. With 30
        // s of patience and 12 s already spent, poll gets 18000 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd ready {output_, POLLIN, 0};
        // After a timeout or an interrupted poll, the loop returns to the deadline check above,
        // which ends the call once time is up.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t count = ::read(output_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        // A read of zero means every writer of the pipe has closed. Any partial line stays in
        // buffered_ for readRest.
        if (count <= 0)
            return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(count));
    }
}

bool PeerProcess::waitForLine(const std::string& line, std::chrono::seconds patience)
{
    // The patience applies to each line rather than to the whole wait. Lines before the match are
    // consumed.
    while (const auto next = readLine(patience)) {
        if (*next == line)
            return true;
    }
    return false;
}

std::string PeerProcess::readRest()
{
    std::string rest;
    // Stops at end of output or after a 30 s silence, then appends any trailing text that has no
    // final newline.
    while (const auto next = readLine())
        rest += *next + "\n";
    return rest + buffered_;
}

void PeerProcess::writeLine(const std::string& line)
{
    const std::string text = line + "\n";
    std::size_t written = 0;
    // write may take fewer bytes than offered, so the loop resumes at the offset reached.
    while (written < text.size()) {
        const ssize_t count = ::write(input_, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error("cannot write to vrpc-peer");
        written += static_cast<std::size_t>(count);
    }
}

void PeerProcess::closeInput()
{
    // Safe to call more than once: the constructor's failure path, callers and the destructor may
    // all reach it.
    if (input_ >= 0)
        ::close(input_);
    input_ = -1;
}

void PeerProcess::kill(int signal)
{
    if (!reaped_)
        ::kill(pid_, signal);
}

int PeerProcess::wait()
{
    if (reaped_)
        return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    // Maps the status as a shell does: exit 3 gives 3, and death by signal 9 gives 137. Any call
    // after reaping returns -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Pentimor::Test
