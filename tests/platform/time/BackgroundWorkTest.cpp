/*
 * Follows a job through BackgroundWork: the work runs on another thread, its result is held, and a
 * later frame passes it to the completion on the main thread. Waiting for the work and stepping
 * the frame are separate, and delivery here takes both.
 */
#include "platform/time/BackgroundWork.h"
#include "support/Harness.h"

#include <thread>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using BackgroundWorkTest = Harness;

TEST_F(BackgroundWorkTest, WorkRunsAsideAndItsResultArrivesOnTheMainThreadInALaterFrame) {
    auto& work = Service<BackgroundWork>();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn, doneOn;
    std::vector<int> results;
    work.Run(
        [&] {
            ranOn = std::this_thread::get_id();
            return 6 * 7;
        },
        [&](int result) {
            doneOn = std::this_thread::get_id();
            results.push_back(result);
            work.Run([] { return 1; }, [&](int more) { results.push_back(more); });
        });
    // The work may already have finished here, so busy must also cover a result that is still
    // undelivered.
    EXPECT_TRUE(work.IsBusy());
    work.WaitForAll();
    EXPECT_THAT(results, IsEmpty());

    Step();
    EXPECT_THAT(results, ElementsAre(42));
    EXPECT_NE(ranOn, main);
    EXPECT_EQ(doneOn, main);
    EXPECT_TRUE(work.IsBusy()); // What the completion started.

    work.WaitForAll();
    Step();
    EXPECT_THAT(results, ElementsAre(42, 1));
    EXPECT_FALSE(work.IsBusy());
}

} // namespace
} // namespace qv::test
