#include "core/timing/AnimationKiller.h"
#include "core/timing/BehaviourExtensions.h"
#include "core/timing/CurveTimeline.h"
#include "platform/tween/Tweens.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;

class TimingTest : public Harness {
protected:
    RoutineHandle NoteAfter(float delay, std::string text) {
        const auto note = [this, text] { trace += text; };
        return BehaviourExtensions::RunDelayed(*owner, note, delay);
    }

    Ref<AnimationKiller> owner = Spawn<AnimationKiller>();
    Ref<Transform> transform = owner->GetTransform();
    std::string trace;
};

TEST_F(TimingTest, ADelayedActionRunsOnceUnlessStoppedOrSwitchedOff) {
    NoteAfter(0, "a");
    NoteAfter(0.5f, "b");
    NoteAfter(0.5f, "stopped").Stop();
    NoteAfter(1, "off");
    EXPECT_EQ(trace, "");
    Step(29);
    EXPECT_EQ(trace, "a");
    Step();
    owner->GetGameObject().SetActive(false);
    owner->GetGameObject().SetActive(true);
    Advance(1);
    EXPECT_EQ(trace, "ab");
}

TEST_F(TimingTest, OnlyPlayingTweensCountAsAnimation) {
    EXPECT_FALSE(owner->IsAnimated());
    owner->AddTween({});
    owner->AddTween(tween::MoveY(transform, 1, 5).Pause());
    owner->AddTween(tween::MoveX(transform, 1, 1));
    EXPECT_TRUE(owner->IsAnimated());
    Advance(1);
    EXPECT_FALSE(owner->IsAnimated());
}

TEST_F(TimingTest, KillingStopsEveryTweenWhereItIsButNotOneThatAKillStarts) {
    owner->AddTween(tween::MoveX(transform, 10, 1).SetEase(Ease::Linear).OnKill([&] {
        trace += "x";
        owner->AddTween(tween::Scale(transform, 2, 5));
    }));
    owner->AddTween(tween::MoveY(transform, 20, 1).SetEase(Ease::Linear).OnKill([&] { trace += "y"; }));
    Advance(0.5);
    owner->KillAllAnimations();
    Advance(1);
    EXPECT_THAT(transform->Position(), IsAt(5, 10));
    EXPECT_TRUE(owner->IsAnimated());
    owner->KillAllAnimations();
    EXPECT_FALSE(owner->IsAnimated());
    EXPECT_EQ(trace, "xy");
}

TEST_F(TimingTest, ABezierCurveEasesATween) {
    tween::MoveX(transform, 100, 2).SetEase(CurveTimeline::MakeEase(0.25f, 0, 0.75f, 1));
    Advance(0.5);
    EXPECT_NEAR(transform->Position().x, 18.447, 1e-3);
}

TEST(CurveTimelineTest, SamplesNinePointsAndInterpolatesBetweenThem) {
    CurveTimeline curve(3);
    curve.SetCurve(1, 0.25f, 0, 0.75f, 1);
    std::vector<float> expected(CurveTimeline::BEZIER_SIZE);
    expected.insert(expected.end(), {2, 0.082f, 0.028f, 0.176f, 0.104f, 0.279f, 0.216f, 0.388f, 0.352f, 0.5f, 0.5f,
                                     0.612f, 0.648f, 0.721f, 0.784f, 0.824f, 0.896f, 0.918f, 0.972f});
    EXPECT_THAT(curve.Curves(), testing::Pointwise(testing::FloatNear(1e-6f), expected));

    const std::pair<float, float> cases[] = {{-0.5f, 0},        {0.041f, 0.014f}, {0.25f, 0.18447f}, {0.5f, 0.5f},
                                             {0.75f, 0.81553f}, {0.959f, 0.986f}, {1.5f, 1}};
    for (const auto& [percent, eased] : cases)
        EXPECT_NEAR(curve.GetCurvePercent(1, percent), eased, 1e-5) << percent;
    EXPECT_EQ(curve.GetCurvePercent(0, 0), 0) << "a frame that was never set";
}

TEST(CurveTimelineTest, MayLeaveTheUnitRangeBetweenItsEnds) {
    EXPECT_LT(CurveTimeline::MakeEase(0.537f, -0.2f, 0.58f, 0.58f)(0.2f, 1), 0);
    EXPECT_GT(CurveTimeline::MakeEase(0.002f, 0, 0.154f, 1.2f)(0.8f, 1), 1);
}

} // namespace
} // namespace qv::test
