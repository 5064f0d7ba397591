/*
 * Checks how a thread waiting in waitForGuiDialog hands a dialog to the main thread through
 * GuiRequest, and how LiveRenderThread objects keep a count of live render threads. The GuiRequest
 * tests poll the posted flag first, so each serve call comes after the receiver has asked.
 */
#include "service/GuiRequest.h"
#include "service/RenderThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Pentimor {
namespace {

bool pending(GuiRequest& request)
{
    // Reads the flag under the request's own mutex so that the poll does not race with the
    // receiving thread.
    std::lock_guard<std::mutex> lock(request.mutex);
    return request.requested;
}

void waitUntilPending(GuiRequest& request)
{
    while (!pending(request))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(ServiceGuiRequest, TheMainThreadShowsTheBoxAndReleasesTheWaiter)
{
    GuiRequest request;
    std::atomic<int> shown {0};
    // With nothing posted, serving runs no callback and returns false.
    EXPECT_FALSE(serveGuiRequest(request, [&] { ++shown; }));

    std::thread receiver([&] { waitForGuiDialog(request); });
    waitUntilPending(request);
    EXPECT_TRUE(serveGuiRequest(request, [&] { ++shown; }));
    receiver.join();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(serveGuiRequest(request, [&] { ++shown; }));
}

TEST(ServiceGuiRequest, TheEndOfTheMainLoopReleasesPendingAndLaterRequests)
{
    GuiRequest request;
    std::thread receiver([&] { waitForGuiDialog(request); });
    waitUntilPending(request);
    releasePendingGuiRequest(request);
    receiver.join();

    waitForGuiDialog(request);  // returns at once: nobody serves requests any more
    EXPECT_FALSE(serveGuiRequest(request, [] { FAIL() << "no box after the end"; }));
}

TEST(ServiceRenderThreads, CountsLiveThreadsUntilTheyEnd)
{
    ASSERT_EQ(liveRenderThreads(), 0);
    EXPECT_TRUE(waitForRenderThreads(std::chrono::milliseconds(0)));
    {
        LiveRenderThread first;
        // The moved-from object no longer counts, so three objects here give a count of two.
        LiveRenderThread second(std::move(first));
        LiveRenderThread third;
        EXPECT_EQ(liveRenderThreads(), 2);
        EXPECT_FALSE(waitForRenderThreads(std::chrono::milliseconds(0)));
    }
    EXPECT_EQ(liveRenderThreads(), 0);

    std::atomic<bool> release {false};
    std::thread worker([live = LiveRenderThread(), &release] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_EQ(liveRenderThreads(), 1);
    release = true;
    // The wait returns true once the count falls to zero within the deadline; here that has to
    // happen when the worker's captured LiveRenderThread is destroyed, before join is called.
    EXPECT_TRUE(waitForRenderThreads(std::chrono::minutes(1)));
    worker.join();
}

}  // namespace
}  // namespace Pentimor
