/*
 * Turns standard input into lines, blocking in poll on both stdin and the stop descriptor.
 * buffered_ holds bytes read but not yet returned as lines, and ended_ records that no more input
 * will come.
 */
#include "InputLines.h"

#include "tools/stop-signals/StopSignals.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

std::optional<std::string> InputLines::next()
{
    for (;;) {
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        // Any unterminated last line was given a line break when the input ended, so an empty
        // search here means the input is used up.
        if (ended_)
            return std::nullopt;
        pollfd fds[] = {{stop_.stopDescriptor(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            // A poll failure other than an interruption is treated as the end of input.
            ended_ = true;
        } else if (fds[0].revents != 0) {
            // The stop descriptor is checked first, so a stop wins even when input is also ready.
            // Unread lines stay buffered, and ended_ stays false.
            return std::nullopt;
        } else {
            char chunk[4096];
            const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                ended_ = true;
            else
                buffered_.append(chunk, static_cast<std::size_t>(count));
        }
        // A final line without a line break gets one, so the next loop returns it as a line.
        if (ended_ && !buffered_.empty())
            buffered_ += '\n';
    }
}
