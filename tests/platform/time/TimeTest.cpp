/*
 * Drives delayed calls and coroutine routines frame by frame and checks in which frame, in what
 * order and how often they run. Calls append letters to the worker's Trace, while routines write
 * to the fixture's trace through a pointer, so a string comparison shows both order and count.
 * Default frames last a sixtieth of a second, which is why the expected numbers are multiples of
 * 60. Further tests end the owner in different ways, even from inside its own routine, and check
 * what still runs.
 */
#include "platform/time/Clock.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

struct Worker : Component {
    std::string Trace;

    void A() { Trace += "a"; }
    void B() { Trace += "b"; }
    // Asks for itself again while it is being run, so a scheduler that took new zero-delay calls
    // in the same frame would never finish that frame.
    void Again() {
        Trace += "r";
        Invoke("Again", 0);
    }
    void CancelAll() { CancelInvoke(); }

    void DeclareMethods(MethodTable& methods) const override {
        methods.Add("A", &Worker::A);
        methods.Add("B", &Worker::B);
        methods.Add("Again", &Worker::Again);
        methods.Add("CancelAll", &Worker::CancelAll);
    }
};

// The wait is taken by value so that it lives in the coroutine's own frame across the suspension.
// The trace is only pointed to and must outlive the routine.
Routine After(Wait wait, std::string* trace) {
    *trace += "<";
    co_await std::move(wait);
    *trace += ">";
}

class TimeTest : public Harness {
protected:
    Ref<Worker> worker = Spawn<Worker>();
    std::string trace;
};

TEST_F(TimeTest, ScaleSlowsGameTimeButNotTheCalendar) {
    auto& clock = Service<Clock>();
    const DateTime start = std::chrono::sys_days{2030y / 5 / 1};
    Advance(1);
    // The calendar is set after one second has passed, so two real seconds count towards it, plus
    // the 180 minutes of local offset. Game time is 1 + 2 * 0.5 = 2.
    clock.SetUtcNow(start, 180min);
    clock.SetTimeScale(0.5f);
    Advance(2);
    EXPECT_NEAR(clock.Time(), 2, 1e-9);
    EXPECT_NEAR(clock.UnscaledTime(), 3, 1e-9);
    EXPECT_EQ(clock.FrameCount(), 180);
    EXPECT_EQ(clock.LocalNow(), start + 3h + 2s);
}

TEST_F(TimeTest, ZeroDelayRunsOnTheNextFrame) {
    worker->Invoke("Again", 0);
    EXPECT_EQ(worker->Trace, "");
    Step(3);
    EXPECT_EQ(worker->Trace, "rrr");
}

TEST_F(TimeTest, DelayedCallsRunInDueOrder) {
    const struct {
        std::vector<std::pair<const char*, float>> Calls;
        const char* Trace;
    } cases[] = {
        {{{"A", 0.3f}, {"B", 0.1f}}, "ba"},
        {{{"B", 0.2f}, {"A", 0.2f}, {"B", 0.2f}}, "bab"},
        {{{"Missing", 0.1f}, {"A", 0.2f}}, "a"},
        {{{"A", 0.1f}, {"CancelAll", 0.2f}, {"B", 0.3f}}, "a"},
    };
    for (const auto& c : cases) {
        worker->Trace.clear();
        for (const auto& [method, delay] : c.Calls)
            worker->Invoke(method, delay);
        // One frame of a whole second makes every call due at once, so the order must come from
        // the due times and, where these are equal, from the order of the Invoke calls. CancelAll
        // at 0.2 must still stop B at 0.3, although both are due in this frame.
        Step(1, 1.0);
        EXPECT_EQ(worker->Trace, c.Trace);
        EXPECT_FALSE(worker->IsInvoking());
    }
}

TEST_F(TimeTest, CancellingTouchesOnlyItsOwnNameAndOwner) {
    auto& other = Spawn<Worker>();
    other.Invoke("A", 0.5f);
    worker->Invoke("A", 0.5f);
    worker->InvokeRepeating("B", 0.5f, 0.25f);
    worker->CancelInvoke("A");
    // 29 frames are just short of 0.5 s. The next 31 reach exactly 1 s, where B is due for the
    // third time after 0.5 and 0.75.
    Step(29);
    EXPECT_EQ(worker->Trace, "");
    Step(31);
    EXPECT_EQ(worker->Trace, "bbb");
    EXPECT_EQ(other.Trace, "a");
    EXPECT_TRUE(worker->IsInvoking("B"));
    EXPECT_FALSE(worker->IsInvoking("A"));
}

TEST_F(TimeTest, ARepeatRunsAtEachDueTimeButOnceAFrameWhenItsIntervalIsShorter) {
    const struct {
        float Delay, Interval;
        int FramesPerSecond;
        int Frames, Calls;
    } cases[] = {
        {0, 0.1f, 10, 100, 101}, // Due at 0, 0.1, ... 10: the first on the next frame, with the second.
        {0.1f, 0.1f, 10, 100, 100}, {0.3f, 0.1f, 10, 3, 1},   {0.5f, 0.25f, 60, 60, 3},
        {0, 1 / 60.0f, 60, 60, 61}, {0.1f, 0.1f, 30, 30, 10}, {0, 0.05f, 10, 100, 100}, // Shorter than a frame.
        {0, 0, 60, 30, 30},         {0.2f, 0.3f, 1, 3, 3}, // A long frame runs a late repeat once.
    };
    for (const auto& c : cases) {
        // A repeat does not end by itself, so the one from the previous case would add to this
        // count.
        worker->CancelInvoke();
        worker->Trace.clear();
        worker->InvokeRepeating("A", c.Delay, c.Interval);
        Step(c.Frames, 1.0 / c.FramesPerSecond);
        EXPECT_EQ(worker->Trace.size(), c.Calls)
            << c.Delay << " then every " << c.Interval << " at " << c.FramesPerSecond << " frames a second";
    }
}

TEST_F(TimeTest, DelayedCallRunsWhileOffButNotAfterDestruction) {
    worker->InvokeRepeating("A", 0, 0);
    // Switching the object off does not hold back delayed calls, unlike routines, which end with
    // it.
    worker->GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(worker->Trace, "a");
    worker->DestroyImmediate();
    Step(2); // The sanitizer would catch a call on the freed component.
}

TEST_F(TimeTest, RoutineWaits) {
    auto& clock = Service<Clock>();
    clock.SetTimeScale(0.5f);
    const struct {
        // A factory, because a wait must be made when its case starts: the last one counts four
        // frames from the moment it is built.
        std::function<Wait()> Make;
        int Frames;
    } cases[] = {
        {[] { return WaitForSeconds(0); }, 1},
        {[] { return WaitForSeconds(0.25f); }, 30},
        {[] { return WaitForSecondsRealtime(0.25f); }, 15},
        {[] { return WaitForFrames(3); }, 3},
        {[] { return WaitForEndOfFrame(); }, 1},
        {[] { return WaitUntil([] { return true; }); }, 0},
        {[&] { return WaitUntil([&, due = clock.FrameCount() + 4] { return clock.FrameCount() == due; }); }, 4},
    };
    for (const auto& c : cases) {
        trace.clear();
        const auto start = clock.FrameCount();
        // Runs the routine up to its first wait before returning. With a condition that already
        // holds it runs to the end here, which gives the case of 0 frames.
        const RoutineHandle routine = worker->StartRoutine(After(c.Make(), &trace));
        EXPECT_EQ(trace.front(), '<');
        ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
        EXPECT_EQ(clock.FrameCount() - start, c.Frames);
        EXPECT_EQ(trace, "<>");
    }
}

Routine Twice(std::string* trace) {
    co_await After(WaitForFrames(), trace);
    *trace += "|";
    co_await After(WaitForFrames(), trace);
}

// When the inner routine ends, the outer one goes on in that same frame and enters its next wait,
// so two one-frame waits take two frames, not three or four.
TEST_F(TimeTest, NestedRoutinesLoseNoFrame) {
    worker->StartRoutine(Twice(&trace));
    Step();
    EXPECT_EQ(trace, "<>|<");
    Step();
    EXPECT_EQ(trace, "<>|<>");
}

TEST_F(TimeTest, RoutineEndsWithItsOwner) {
    const struct {
        const char* What;
        std::function<void(Worker&, RoutineHandle)> Do;
        const char* Trace;
    } cases[] = {
        {"stop", [](Worker&, RoutineHandle routine) { routine.Stop(); }, "<"},
        {"stop all", [](Worker& w, RoutineHandle) { w.StopAllRoutines(); }, "<"},
        {"destroy", [](Worker& w, RoutineHandle) { w.DestroyImmediate(); }, "<"},
        {"parent off and on",
         [](Worker& w, RoutineHandle) {
             // Switching the parent back on does not revive the routine.
             w.GetGameObject().Parent()->SetActive(false);
             w.GetGameObject().Parent()->SetActive(true);
         },
         "<"},
        {"only the component off", [](Worker& w, RoutineHandle) { w.SetEnabled(false); }, "<>|<>"},
    };
    for (const auto& c : cases) {
        trace.clear();
        auto& owner = GameObject::Create("owner", &GameObject::Create("parent")).AddComponent<Worker>();
        c.Do(owner, owner.StartRoutine(Twice(&trace)));
        // One frame more than Twice needs, so a routine that was still alive would have finished
        // its trace.
        Step(3);
        EXPECT_EQ(trace, c.Trace) << c.What;
    }

    worker->GetGameObject().SetActive(false);
    trace.clear();
    // On an inactive object the body does not run even as far as its first wait, so there is no
    // "<".
    EXPECT_FALSE(worker->StartRoutine(Twice(&trace)).IsRunning());
    EXPECT_EQ(trace, "");
}

// Runs on to its next suspension after its owner is gone, so it may use just its own parameters
// from there. The awaited routine is not entered, or the trace would be "x<".
Routine DestroyOwner(Worker* owner, std::string* trace) {
    owner->GetGameObject().DestroyImmediate();
    *trace += "x";
    co_await After(WaitForFrames(), trace);
}

TEST_F(TimeTest, RoutineMayDestroyItsOwnerMidStep) {
    worker->StartRoutine(DestroyOwner(worker, &trace));
    Step(2);
    EXPECT_EQ(trace, "x");
}

} // namespace
} // namespace qv::test
