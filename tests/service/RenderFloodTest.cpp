// A flood of render requests sent at once to the render application: every
// one is answered with its own picture, while the application's threads and
// peak memory stay within what its cores allow.

#include "AppProcess.h"

#include "filter/CoreBudget.h"
#include "service/RenderReply.h"
#include "tools/host-support/ProcessStatus.h"
#include "tools/render-frame/FrameRequest.h"
#include "tools/render-frame/RenderSession.h"
#include "VRPC/Message.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;

namespace Pentimor::Test {
namespace {

constexpr int kRequests = 32;
constexpr int kPictures = 4;
// Large enough that a frame's working memory stands out of the application's own.
constexpr int kWidth = 240;
constexpr int kHeight = 180;

// AddressSanitizer keeps freed memory in quarantine, so the peak counts every
// frame painted, not the frames painted at once.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakMemoryCountsFramesAtOnce = false;
#else
constexpr bool kPeakMemoryCountsFramesAtOnce = true;
#endif

long long threadCount(pid_t pid)
{
    return processStatusField(pid, "Threads").value_or(0);
}

long long peakMemoryKiB(pid_t pid)
{
    return processStatusField(pid, "VmHWM").value_or(0);
}

// An opaque picture of its own for each variant, with edges for the strokes to follow.
FrameImage picture(int variant)
{
    FrameImage frame {kWidth, kHeight, std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &frame.pixels[(std::size_t(y) * kWidth + x) * 4];
            pixel[0] = 255;
            pixel[1] = std::uint8_t((x * (variant + 1)) ^ (y / 16 * 40));
            pixel[2] = std::uint8_t(y + variant * 60);
            pixel[3] = std::uint8_t(((x / 25 + y / 25 + variant) % 2) * 200);
        }
    }
    return frame;
}

// What the application answers for the frame: painted here by the same service code.
std::vector<std::uint8_t> expectedRows(const FrameImage& frame, const std::string& values)
{
    const Pentimor::Plugins::RenderRequestWriter request = frameRequest(frame, values);
    const std::vector<char>& payload = request.payload();
    const std::vector<char> reply = renderReplyPayload(payload.data(), payload.size(),
                                                       Orvel::VRPC::HostCode_OpenFx, {});
    return std::vector<std::uint8_t>(reply.begin() + 8, reply.end());
}

TEST(RenderFlood, EveryFrameAnsweredWithinTheCoreBudget)
{
    ScopedTestEnvironment environment;
    RenderSession session(testMasterOptions(environment));
    const pid_t app = pid_t(session.master().applicationPid());
    const std::string values = session.values().text();

    std::vector<FrameImage> pictures;
    std::vector<std::vector<std::uint8_t>> expected;
    for (int v = 0; v < kPictures; ++v) {
        pictures.push_back(picture(v));
        expected.push_back(expectedRows(pictures.back(), values));
    }

    // One frame alone: its working memory above the idle application's.
    const long long idlePeak = peakMemoryKiB(app);
    ASSERT_EQ(session.render(pictures[0]).pixels, expected[0]);
    const long long onePeak = peakMemoryKiB(app);
    const long long frameMemory = onePeak - idlePeak;
    const long long idleThreads = threadCount(app);

    std::vector<std::optional<FrameImage>> painted(kRequests);
    {
        ThreadCountSampler sampler(app);
        std::vector<std::thread> hosts;
        for (int i = 0; i < kRequests; ++i)
            hosts.emplace_back([&, i] {
                try {
                    painted[std::size_t(i)] = session.render(pictures[std::size_t(i % kPictures)]);
                } catch (const std::exception&) {
                }
            });
        for (std::thread& host : hosts)
            host.join();
        const long long mostThreads = sampler.stop();
        // A render thread per core, each painting with its core or waiting for
        // it, and the filter's further threads on the cores the frames leave free.
        const int cores = Filter::usableCores();
        EXPECT_LE(mostThreads, idleThreads + 2 * cores) << "cores " << cores << ", idle threads " << idleThreads;
    }
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(painted[std::size_t(i)]) << "request " << i;
        EXPECT_EQ(painted[std::size_t(i)]->pixels, expected[std::size_t(i % kPictures)]) << "request " << i;
    }

    // At most one frame per core paints at once; the others wait holding
    // only their request (counted twice: received, then queued).
    const long long requestKiB = (std::int64_t(kWidth) * kHeight * 4 + std::int64_t(values.size())) / 1024;
    const long long bound = onePeak + (Filter::usableCores() - 1) * frameMemory * 3 / 2
        + 2 * kRequests * requestKiB + 16 * 1024;
    if (kPeakMemoryCountsFramesAtOnce) {
        EXPECT_LE(peakMemoryKiB(app), bound) << "idle " << idlePeak << " kB, one frame " << onePeak << " kB";
    }

    EXPECT_EQ(session.master().quit(kProcessDeadline), 0);
}

}  // namespace
}  // namespace Pentimor::Test
