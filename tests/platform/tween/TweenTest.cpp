/*
 * Plays tweens and sequences on a dial component and checks its value after each step, together
 * with the order of callbacks. Callbacks add to one trace string: in most tests "C" marks
 * completion and "K" the kill, so a missing, doubled or misplaced call shows as a different
 * string. Frame lengths vary from a sixtieth of a second to 100 seconds, since results must not
 * depend on how time is cut up. Later tests cover what happens when a callback, a destroyed target
 * or a stale handle interferes.
 */
#include "platform/time/Clock.h"
#include "platform/tween/WidgetTweens.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;

struct Dial : Component {
    float Value = 0;
    int Count = 0;
    Tween Running;
};

class TweenTest : public Harness {
protected:
    // Linear motion keeps the expected values simple to work out. A tween left alone eases like
    // OutQuad, giving 0.4375 at a quarter.
    Tween Linear(float to, float duration) {
        return tween::Field(dial, &Dial::Value, to, duration).SetEase(Ease::Linear);
    }
    Tween::Callback Note(std::string text) {
        return [this, text] { trace += text; };
    }
    Tween::Callback NoteValue() {
        return [this] { trace += '[' + std::to_string(std::lround(dial->Value)) + ']'; };
    }
    Tween Traced(Tween tween) { return tween.OnComplete(Note("C")).OnKill(Note("K")); }

    // Checks the dial after each of equal steps.
    void ExpectValues(double step, const std::vector<float>& values) {
        // The dial keeps its time between calls, so successive calls continue the same motion.
        for (std::size_t i = 0; i < values.size(); ++i) {
            Step(1, step);
            EXPECT_NEAR(dial->Value, values[i], 1e-3) << "step " << i;
        }
    }

    Ref<Dial> dial = Spawn<Dial>();
    std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheFrameItIsDue) {
    const Tween tween = Traced(Linear(0.1f, 0.2f).SetDelay(0.3f));
    // The delay ends at frame 18 and the tween at frame 30. A value set after frame 17 is
    // therefore still taken as the start, and frame 24 lies halfway from 1000 to 0.1.
    Step(17);
    dial->Value = 1000;
    EXPECT_TRUE(tween.IsPlaying());
    Step(7);
    EXPECT_NEAR(dial->Value, 500.05, 1e-2);
    Step(5);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(dial->Value, 0.1f);
    EXPECT_EQ(trace, "CK");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, MadeDuringAFrameItShowsItsStartInThatFrame) {
    // The posted function runs inside the first step. The sequence gets none of that frame's time,
    // yet its zero-length jump to 10 is already applied.
    Engine::Current().Post([&] { Sequence::Create(dial).Append(Linear(10, 0)).Append(Linear(20, 1)); });
    ExpectValues(0.5, {10, 15, 20});
}

TEST_F(TweenTest, TakesAnEaseByNameCurveOrFunction) {
    // Half a second of a two-second tween is a quarter. The tween is killed before the next one
    // starts, or both would write the same field.
    const auto atQuarter = [&](const std::function<void(Tween)>& choose) {
        dial->Value = 0;
        const Tween tween = tween::Field(dial, &Dial::Value, 1, 2);
        choose(tween);
        Advance(0.5);
        tween.Kill();
        return dial->Value;
    };
    EXPECT_FLOAT_EQ(atQuarter([](Tween) {}), 0.4375f);
    EXPECT_FLOAT_EQ(atQuarter([](Tween t) { t.SetEase(AnimationCurve::SmoothStep()); }), 0.15625f);
    // A curve 8 long is stretched over the tween, so it gives the same value as the unit curve.
    EXPECT_FLOAT_EQ(atQuarter([](Tween t) { t.SetEase(AnimationCurve{{0, 0}, {8, 1}}); }), 0.15625f);
    // The function receives the elapsed and the total time, and its result is used as the fraction
    // of the way: 0.5 + 2 = 2.5.
    EXPECT_FLOAT_EQ(atQuarter([](Tween t) { t.SetEase([](float time, float total) { return time + total; }); }), 2.5f);
}

TEST_F(TweenTest, FollowsPausesAndBothTimeScales) {
    const Tween tween = Linear(100, 10).SetTimeScale(2);
    ExpectValues(1, {20});
    EXPECT_FALSE(tween.Pause().IsPlaying());
    ExpectValues(1, {20});
    tween.Play();
    Service<Clock>().SetTimeScale(0.25f);
    // Both scales multiply: 1 s * 0.25 * 2 is half a second of ten, which adds 5.
    ExpectValues(1, {25});
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Traced(Linear(4, 1).SetLoops(2, LoopType::Yoyo));
    // After 1.5 s the second pass is halfway back. Two yoyo passes end where the first began, at
    // 0.
    ExpectValues(0.75, {3, 2, 0});
    EXPECT_EQ(trace, "CK");

    const Tween endless = Traced(Linear(4, 1).SetLoops(Tween::Forever));
    ExpectValues(0.75, {3, 2, 1});
    // A hundred whole passes go by in one frame and leave the place within the pass unchanged.
    ExpectValues(100, {1});
    // An endless tween has no end to run to, so it is killed without completing and adds just a
    // "K".
    endless.Kill(true);
    EXPECT_EQ(trace, "CKK");
}

TEST_F(TweenTest, ARestartLoopShowsTheSameAtItsBoundaryAtAnyFrameLength) {
    for (const int framesPerSecond : {60, 30, 10, 4, 3}) {
        dial->Value = 0;
        const Tween tween = Linear(10, 1).SetLoops(3);
        // At an inner boundary the next pass already shows its start, 0, and just the last pass
        // shows its end. Sums of thirds or tenths of a second are not exact, so a time that falls
        // a hair short of the boundary must count as reaching it, or 10 would show.
        for (const float atBoundary : {0.0f, 0.0f, 10.0f}) {
            Step(framesPerSecond, 1.0 / framesPerSecond);
            EXPECT_NEAR(dial->Value, atBoundary, 1e-3) << framesPerSecond << " frames a second";
        }
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, TurnsTheShorterWayBetweenOrientationsInTheWorldOrInTheParent) {
    // Beyond360 takes the angles as plain numbers: from 30 in the world to 390 is a full turn, so
    // halfway is 30 + 180 = 210.
    const struct {
        Vector3 Holder, Start, To;
        bool Local;
        tween::RotateMode Mode;
        Vector3 HalfwayInTheWorld;
    } cases[] = {
        // (180, 180, 185) is 5 degrees about z.
        {{}, {}, {180, 180, 185}, false, tween::RotateMode::Shortest, {0, 0, 2.5f}},
        {{0, 0, 30}, {}, {180, 180, 185}, true, tween::RotateMode::Shortest, {0, 0, 32.5f}},
        // Face down in a holder turned about z the card stands at (0, 180, 330) in the world: 30 degrees to go.
        {{0, 0, 30}, {0, 180, 0}, {0, 180, 0}, false, tween::RotateMode::Shortest, {0, 180, 345}},
        {{30, 0, 0}, {}, {}, false, tween::RotateMode::Shortest, {15, 0, 0}},
        {{0, 0, 30}, {}, {0, 0, 390}, false, tween::RotateMode::Beyond360, {0, 0, 210}},
        {{0, 0, 30}, {}, {0, 0, 540}, true, tween::RotateMode::Beyond360, {0, 0, 300}},
    };
    Transform& holder = dial->GetTransform();
    Transform& card = GameObject::Create("card", &dial->GetGameObject()).GetTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.To));
        holder.SetEulerAngles(c.Holder);
        card.SetLocalEulerAngles(c.Start);
        const Tween turn = c.Local ? tween::LocalRotate(card, c.To, 1, c.Mode) : tween::Rotate(card, c.To, 1, c.Mode);
        turn.SetEase(Ease::Linear);
        Step(1, 0.5);
        // Axes are compared because different Euler angles can describe one orientation.
        EXPECT_THAT(AxesOf(card), PointsAs(AxesOf(c.HalfwayInTheWorld)));
        Step(1, 0.5);
        // A local turn must also read back the angles it was given, normalized: 540 becomes 180,
        // while (180, 180, 185) is not rewritten as (0, 0, 5).
        if (c.Local)
            EXPECT_EQ(card.LocalEulerAngles(),
                      (Vector3{NormalizeAngle(c.To.x), NormalizeAngle(c.To.y), NormalizeAngle(c.To.z)}));
        else
            EXPECT_THAT(AxesOf(card), PointsAs(AxesOf(c.To)));
    }
}

TEST_F(TweenTest, RotatesTheShortestWayUnlessToldOtherwise) {
    // A half turn has no shorter way and follows the sign of the difference: 0 to 180 passes 45, 0
    // to -180 passes 315. A target of 780 counts as 60, so from 20 a quarter of the way is 30.
    const struct {
        float From, To;
        tween::RotateMode Mode;
        float AtQuarter;
    } cases[] = {
        {350, 30, tween::RotateMode::Shortest, 0},  {10, -70, tween::RotateMode::Shortest, 350},
        {0, 180, tween::RotateMode::Shortest, 45},  {0, -180, tween::RotateMode::Shortest, 315},
        {20, 780, tween::RotateMode::Shortest, 30}, {20, -340, tween::RotateMode::Beyond360, 290},
    };
    Transform& transform = dial->GetTransform();
    for (const auto& c : cases) {
        transform.SetEulerAngles({0, 180, c.From});
        const Tween turn = tween::Rotate(transform, {0, 180, c.To}, 1, c.Mode).SetEase(Ease::Linear);
        Step(1, 0.25);
        EXPECT_THAT(transform.EulerAngles(), IsAt3(0, 180, c.AtQuarter)) << c.From << " to " << c.To;
        turn.Kill();
    }
}

TEST_F(TweenTest, AxesMoveIndependentlyInWorldOrParentSpace) {
    // Moves the parent off the origin so that world and local coordinates differ. The child's x
    // goes from 100 to 0 in the world, and its y from 0 to 40 within the parent, which is 110 in
    // the world after a quarter.
    dial->GetTransform().SetPosition({100, 100, 0});
    Transform& child = GameObject::Create("Child", &dial->GetGameObject()).GetTransform();
    tween::MoveX(child, 0, 1).SetEase(Ease::Linear);
    tween::LocalMoveY(child, 40, 2).SetEase(Ease::Linear);
    tween::Field(dial, &Dial::Count, 7, 2).SetEase(Ease::Linear);
    Step(1, 0.5);
    EXPECT_THAT(child.Position(), IsAt3(50, 110, 0));
    // A quarter of 7 is 1.75, which an integer field rounds rather than cuts.
    EXPECT_EQ(dial->Count, 2);
}

TEST_F(TweenTest, AFadeLeavesTheColourToOthers) {
    const Ref<Image> image = GameObject::CreateRect("Image").AddComponent<Image>();
    const Ref<CanvasGroup> group = image->GetGameObject().AddComponent<CanvasGroup>();
    tween::Tint(image, Color::Black(), 1).SetEase(Ease::Linear);
    tween::Fade(image, 0, 2).SetEase(Ease::Linear);
    tween::Fade(group, 0, 4).SetEase(Ease::Linear);
    Step(1, 0.5);
    // Tint reaches half of its way in red, green and blue and leaves alpha to Fade, which is at a
    // quarter.
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(group->Alpha(), 0.875f);
}

TEST_F(TweenTest, ASequenceGivesTheSameStoryAtAnyFrameLength) {
    for (const double frame : {Frame, 0.7, 10.0}) {
        dial->Value = 0;
        trace.clear();
        const Sequence track = Sequence::Create(dial);
        // On the track's own time: up to 10 by 1, a rest until 1.5, a jump to 50, a delay until 2,
        // then 70 at 3.
        track.Append(Linear(10, 1)).AppendInterval(0.5f).Append(Linear(50, 0)).Append(Linear(70, 1).SetDelay(0.5f));
        const Sequence whole = Sequence::Create(dial);
        // Callbacks may be added in any order and run by their time; at equal times, as at 1.5,
        // the one added first goes first. Even when one 10-second frame covers everything, each
        // must see the value of its own moment, such as 5 at 0.5.
        whole.InsertCallback(2.5f, NoteValue()).Insert(0, track).AppendCallback(NoteValue());
        whole.InsertCallback(0.5f, NoteValue()).InsertCallback(1.5f, NoteValue()).InsertCallback(1.5f, Note("!"));
        Traced(whole).SetDelay(1);
        while (whole.IsPlaying())
            Step(1, frame);
        EXPECT_EQ(trace, "[5][50]![60][70]CK") << frame;
    }
}

TEST_F(TweenTest, JoinStartsWithTheLastAppendedAndTheLongerSetsTheEnd) {
    const Sequence sequence = Sequence::Create(dial).AppendInterval(1);
    // The joined tween starts at 1 with the move and lasts 4 / 2 = 2, so the last one starts at 3,
    // not at 2. At double speed each step covers half a second of the sequence.
    sequence.Append(tween::MoveX(dial->GetTransform(), 1, 1)).Join(Linear(8, 4).SetTimeScale(2)).Append(Linear(0, 1));
    sequence.SetTimeScale(2);
    ExpectValues(0.25, {0, 0, 2, 4, 6, 8, 4, 0});
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksOnForwardPasses) {
    const auto make = [&] {
        dial->Value = 0;
        return Sequence::Create(dial).Append(Linear(4, 1)).AppendCallback(Note("x")).Append(Linear(12, 1));
    };
    make().SetLoops(3, LoopType::Yoyo);
    // One pass lasts 2 s. The callback at 1 s runs in the first and third passes but not in the
    // second, which goes backwards.
    ExpectValues(0.75, {3, 8, 10, 4, 1, 2, 6, 12});
    EXPECT_EQ(std::exchange(trace, ""), "xx");

    make().SetLoops(4);
    // The first frame covers three whole passes and half a second of the fourth, and must run the
    // callback once for each pass it skips.
    ExpectValues(6.5, {2, 12});
    EXPECT_EQ(trace, "xxxx");
}

TEST_F(TweenTest, KillStopsDeadOrRunsToTheEnd) {
    for (const bool complete : {false, true}) {
        dial->Value = 0;
        trace.clear();
        const Tween leg = Linear(10, 1).OnKill(Note("k"));
        const Tween sequence = Traced(Sequence::Create(dial).Append(leg).AppendCallback(Note("x")));
        Step(1, 0.5);
        EXPECT_TRUE(leg.IsPlaying());
        sequence.Kill(complete);
        sequence.Kill(true);
        Step(1, 1);
        EXPECT_EQ(dial->Value, complete ? 10 : 5);
        // On completion the rest of the sequence plays first, then the sequence reports, then the
        // leg is killed before its parent. The second Kill finds nothing left to do.
        EXPECT_EQ(trace, complete ? "xCkK" : "kK");
        EXPECT_FALSE(leg.IsPlaying());
    }
}

TEST_F(TweenTest, WithoutAutoKillItCompletesOnceAndStays) {
    const Tween tween = Traced(Linear(1, 1)).SetAutoKill(false);
    Step(3, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // It has completed already, so asking for completion again adds just the kill.
    tween.Kill(true);
    EXPECT_EQ(trace, "CK");
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceAndStartOthers) {
    Sequence sequence = Sequence::Create(dial);
    sequence.Append(Linear(10, 1)).InsertCallback(0.75f, Note("late")).InsertCallback(0.5f, [&] {
        // The kill must come before the loop gives the variable a new sequence. "late" is due
        // within the same frame but must no longer run.
        sequence.Kill();
        // New handles overwrite old ones, yet all fifty sequences run: dropping a handle does not
        // stop its tween. They were made during an update and wait for the next frame.
        for (int i = 0; i < 50; ++i)
            sequence = Sequence::Create(dial).AppendCallback([&] { ++dial->Count; });
    });
    Traced(sequence);
    ExpectValues(1, {5});
    EXPECT_EQ(dial->Count, 0);
    Step();
    EXPECT_EQ(dial->Count, 50);
    EXPECT_EQ(trace, "K");
}

TEST_F(TweenTest, CompletingFromInsideRunsEachCallbackOnce) {
    const Tween tween = Linear(10, 1);
    tween.OnUpdate([=] { tween.Kill(true); }).OnKill(Note("K")).OnComplete([=, this] {
        // Replaces the callback that is running, which then still uses its captures. The nested
        // kill must not report before this function returns, or "K" would precede "C".
        tween.OnComplete(nullptr).Kill(true);
        trace += "C";
    });
    ExpectValues(0.1, {10, 10});
    EXPECT_EQ(trace, "CK");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
    Ref<GameObject> other = GameObject::Create("Other");
    const Tween alone = Traced(tween::Scale(other->GetTransform(), 2, 1));
    // Its owner goes at 0.5 s, before the delay is over, so the dial never moves towards -99.
    Traced(Sequence::Create(other).Append(Traced(Linear(-99, 1)).SetDelay(0.75f)));
    Sequence::Create(dial)
        .Append(Traced(tween::MoveX(other->GetTransform(), 5, 1)))
        .Append(Traced(tween::MoveX(nullptr, 5, 1)))
        .Append(Linear(10, 1))
        .InsertCallback(0.5f, [&] { other->DestroyImmediate(); });
    // A leg whose target is destroyed or null keeps its second of the sequence, so the last leg
    // still starts at 2 s.
    ExpectValues(0.5, {0, 0, 0, 0, 5, 10});
    alone.Kill(true);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, EmptyStaleAndClonedHandlesDoNothing) {
    const Sequence stale = Sequence::Create(dial);
    // An empty sequence is over after one frame, which makes the handle stale.
    Step();
    dial->Running = Linear(10, 1);
    for (const Sequence& handle : {Sequence(), stale}) {
        // The appended tween must not play by itself either, or it would pull the dial away from
        // 10.
        EXPECT_FALSE(handle.Append(Linear(-99, 1)).AppendCallback(Note("x")).Play().IsPlaying());
        handle.Kill(true);
    }
    // The clone's copied handle has no power over the original's tween.
    dial->GetGameObject().Clone().GetComponent<Dial>()->Running.Kill();
    ExpectValues(1, {10});
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, ASequenceRefusesLoopsOfItselfAndLateAdditions) {
    const Sequence inner = Sequence::Create(dial).Append(Linear(10, 1));
    const Sequence outer = Sequence::Create(dial).Append(inner);
    // This append, the next one and the one after the sequence has started are each refused with a
    // logged error, which makes three.
    inner.Append(outer);
    outer.Append(inner);
    ExpectValues(0.5, {5});
    outer.Append(Linear(-99, 1));
    ExpectValues(1, {10, 10});
    EXPECT_EQ(Logs.Lines(LogLevel::Error).size(), 3u);
}

} // namespace
} // namespace qv::test
