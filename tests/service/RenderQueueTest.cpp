// The render queue against a stand-in for painting that records how many
// frames paint at once.

#include "service/RenderQueue.h"
#include "filter/CoreBudget.h"
#include "service/RenderThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Pentimor {
namespace {

using Filter::CoreLease;
using Filter::usableCores;
using Orvel::VRPC::Message;

constexpr int kRequests = 32;

// Holds each frame until `expectedAtOnce` frames have painted at once (or
// every request has started), so that the most painting at once reaches
// whatever the queue allows. Checks the filter's budget while every core is
// held by a frame.
class PaintRecorder {
public:
    explicit PaintRecorder(int expectedAtOnce)
        : expectedAtOnce_(expectedAtOnce)
    {
    }

    void paint(std::unique_ptr<Message> request)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++started_;
        mostAtOnce_ = std::max(mostAtOnce_, ++painting_);
        if (painting_ == usableCores())
            leaseWhileFull_.push_back(CoreLease(1).count());
        changed_.notify_all();
        changed_.wait(lock, [this] { return mostAtOnce_ >= expectedAtOnce_ || started_ == kRequests; });
        painted_.push_back(request->waiter);
        --painting_;
    }

    int mostAtOnce() const { return mostAtOnce_; }
    std::vector<std::uint64_t> painted() const { return painted_; }
    const std::vector<int>& leaseWhileFull() const { return leaseWhileFull_; }

private:
    const int expectedAtOnce_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    int painting_ = 0;
    int mostAtOnce_ = 0;
    std::vector<std::uint64_t> painted_;
    std::vector<int> leaseWhileFull_;
};

class RenderQueueLimit : public ::testing::TestWithParam<int> {};

// Every request is painted once, never more at once than the render threads
// and the cores allow, and a frame painting while every core is taken leaves
// no core for the filter's further threads.
TEST_P(RenderQueueLimit, PaintsEveryRequestWithinTheBudget)
{
    const int maxWorkers = GetParam() > 0 ? GetParam() : usableCores();
    const int expectedAtOnce = std::min({maxWorkers, usableCores(), kRequests});
    PaintRecorder recorder(expectedAtOnce);
    {
        RenderQueue queue([&recorder](std::unique_ptr<Message> request) { recorder.paint(std::move(request)); },
                          maxWorkers);
        for (int i = 0; i < kRequests; ++i) {
            auto request = std::make_unique<Message>();
            request->waiter = std::uint64_t(i + 1);
            queue.push(std::move(request));
        }
    }
    EXPECT_EQ(recorder.mostAtOnce(), expectedAtOnce);
    std::vector<std::uint64_t> painted = recorder.painted();
    std::sort(painted.begin(), painted.end());
    std::vector<std::uint64_t> expected(kRequests);
    for (int i = 0; i < kRequests; ++i)
        expected[std::size_t(i)] = std::uint64_t(i + 1);
    EXPECT_EQ(painted, expected);
    for (int leased : recorder.leaseWhileFull())
        EXPECT_EQ(leased, 0);
    EXPECT_TRUE(waitForRenderThreads(std::chrono::minutes(1)));
}

// 0: one render thread per core, as the application runs it.
INSTANTIATE_TEST_SUITE_P(Workers, RenderQueueLimit, ::testing::Values(0, 1, 3, kRequests + 8));

std::unique_ptr<Message> requestOf(std::uint64_t waiter, std::size_t bytes)
{
    auto request = std::make_unique<Message>();
    request->waiter = waiter;
    request->payload.resize(bytes);
    return request;
}

// While the one render thread paints, requests wait up to the bounds; one
// beyond either is refused and the queue stays as it was.
TEST(RenderQueueBounds, RefusesARequestBeyondTheCountOrTheBytes)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool painting = false;
    bool release = false;
    std::vector<std::uint64_t> painted;
    {
        RenderQueue queue(
            [&](std::unique_ptr<Message> request) {
                std::unique_lock<std::mutex> lock(mutex);
                painting = true;
                changed.notify_all();
                changed.wait(lock, [&] { return release; });
                painted.push_back(request->waiter);
            },
            1, RenderQueue::Bounds {3, 100});
        queue.push(requestOf(1, 1000));  // more than the bytes, but nothing waits
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return painting; });
        }
        queue.push(requestOf(2, 60));
        EXPECT_THROW(queue.push(requestOf(3, 41)), std::runtime_error);
        queue.push(requestOf(4, 40));
        queue.push(requestOf(5, 0));
        EXPECT_THROW(queue.push(requestOf(6, 0)), std::runtime_error);
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
        changed.notify_all();
    }
    EXPECT_EQ(painted, (std::vector<std::uint64_t> {1, 2, 4, 5}));
    EXPECT_TRUE(waitForRenderThreads(std::chrono::minutes(1)));
}

}  // namespace
}  // namespace Pentimor
