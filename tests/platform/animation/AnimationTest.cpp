/*
 * Plays clips on a single object through `Animation`, which is told what to play, and through
 * `Animator`, which picks clips by transitions and parameters. A `Listener` on that object is both
 * ends of the check: curves write its `Level`, and events add to its `Trace`. `Ramp` makes clips
 * whose level tells the time reached and whose last event tells that the end was passed. Large
 * steps are used on purpose, so that one frame crosses several events.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/animation/Animator.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;

struct Listener : Component {
    std::string Trace;
    float Level = 0;

    void Note(const std::string& text) { Trace += text; }
    void PlayClip(const std::string& name) { GetComponent<ClipPlayer>()->Play(name); }
    void Vanish() { GetGameObject().DestroyImmediate(); }

    // Clip events name their method as text, so a method has to be added here under that name
    // before an event can call it.
    void DeclareMethods(MethodTable& methods) const override {
        methods.Add("Note", &Listener::Note);
        methods.Add("PlayClip", &Listener::PlayClip);
        methods.Add("Vanish", &Listener::Vanish);
    }
};

// Takes the level from `from` to `to` in a second and notes its name at the end.
AnimationClip Ramp(const std::string& name, float from, float to, bool loops = false) {
    return AnimationClip(name, loops)
        .AddCurve("", animated::Field(&Listener::Level), AnimationCurve::Linear(0, from, 1, to))
        .AddEvent(1, "Note", name + ";");
}

class AnimationTest : public Harness {
protected:
    Ref<Listener> listener = Spawn<Listener>();
    // Members are initialised in the order of their declaration, so `listener` must stay above
    // this line.
    Ref<GameObject> object = listener->GetGameObject();
};

TEST_F(AnimationTest, AClipDrivesDescendantsByPathAndHoldsItsEnd) {
    Transform& card = GameObject::Create("Card", &GameObject::Create("Bot", object)).GetTransform();
    auto& animation = object->AddComponent<Animation>();
    // The keys run to second 3, which makes the clip outlast the one-second ramp. No object
    // answers to "Top/Card", so that curve is skipped and the others still play.
    animation.AddClip(Ramp("a", 0, 1)
                          .AddCurve("Bot/Card", animated::LocalPosition(&Vector3::y), {{1, 10}, {3, 42}})
                          .AddCurve("Top/Card", animated::Scale(), {{0, 2}}));
    EXPECT_FALSE(animation.Play("b"));
    animation.Play("a");
    Advance(1.5);
    // Movement between keys is eased. At 1.5 a quarter of the way from 10 to 42 is done, which
    // eases to 0.15625 of 32, or 5, giving 15 where a straight line would give 18.
    EXPECT_THAT(card.LocalPosition(), IsAt3(0, 15, 0));
    EXPECT_TRUE(animation.IsPlaying());
    Advance(1.5);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(card.LocalPosition(), IsAt3(0, 42, 0));
    EXPECT_EQ(listener->Trace, "a;");
}

TEST_F(AnimationTest, ALongFrameSkipsNoEventOfALoopAndStopEndsThem) {
    auto& animation = object->AddComponent<Animation>();
    animation.AddClip(Ramp("a", 0, 8, true).AddEvent(0, "Note", "<"));
    animation.Play("a");
    // One frame of 2.25 seconds crosses two full rounds. The start event fires at 0, 1 and 2 and
    // the end event at 1 and 2, in that order; the level then stands at a quarter of 8. The five
    // seconds after `Stop` add nothing.
    Step(1, 2.25);
    animation.Stop();
    Step(1, 5);
    EXPECT_EQ(listener->Trace, "<a;<a;<");
    EXPECT_FLOAT_EQ(listener->Level, 2);
}

TEST_F(AnimationTest, AnEventMayReplaceTheClipOrDestroyTheObject) {
    auto& animation = object->AddComponent<Animation>();
    animation.AddClip(Ramp("a", 0, 1).AddEvent(0.5f, "PlayClip", "b"));
    animation.AddClip(Ramp("b", 0, 1).AddEvent(0.5f, "Vanish"));
    animation.Play("a");
    // The frame is long enough to finish "a", but its event at 0.5 replaces the clip. The end
    // event of "a" must then be dropped, and "b" does not use up the rest of the frame.
    Step(1, 2);
    EXPECT_EQ(animation.CurrentClip(), "b");
    EXPECT_EQ(listener->Trace, "");
    // "b" destroys its own object from within an event, so the player must not touch itself or the
    // rest of the clip afterwards.
    Step(2, 2);
    EXPECT_FALSE(object);
}

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        // The clip added first is the state the animator starts in and returns to. An empty `From`
        // lets "flash" interrupt any state, even itself, and `AfterClip` holds "closing" until it
        // has played out.
        animator->AddClip(AnimationClip("closed"));
        animator->AddClip(Ramp("opening", 0, 10));
        animator->AddClip(Ramp("closing", 10, 0));
        animator->AddClip(Ramp("flash", 50, 60));
        animator->AddTransition({"", "flash", {{"show"}}});
        animator->AddTransition({"closed", "opening", {{"open"}}});
        animator->AddTransition({"opening", "closing", {{"open", false}}});
        animator->AddTransition({.From = "closing", .To = "closed", .AfterClip = true});
    }

    Ref<Animator> animator = object->AddComponent<Animator>();
};

TEST_F(AnimatorTest, ABoolOpensAndClosesAndTheClosingClipPlaysThrough) {
    animator->SetBool("open", true);
    // The frame that takes a transition shows the new clip at time 0, so two frames of 0.5 reach
    // 0.5 and the level is 5.
    Step(2, 0.5);
    EXPECT_FLOAT_EQ(listener->Level, 5);
    animator->SetBool("open", false);
    Step(2, 0.25);
    EXPECT_EQ(animator->CurrentClip(), "closing");
    // "closing" stands at 0.25, and three more quarters bring it to its end. Its last event still
    // fires on leaving, whereas "opening" was cut off at half and noted nothing.
    Step(3, 0.25);
    EXPECT_EQ(animator->CurrentClip(), "closed");
    EXPECT_EQ(listener->Trace, "closing;");
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndCanRestartItsState) {
    animator->SetTrigger("show");
    Step(2, 0.5);
    EXPECT_FLOAT_EQ(listener->Level, 55);
    // The same trigger restarts the running state, taking the level from 55 back to 50. It is used
    // up by that, so the three seconds below finish "flash" once.
    animator->SetTrigger("show");
    Step();
    EXPECT_FLOAT_EQ(listener->Level, 50);
    Advance(3);
    EXPECT_EQ(listener->Trace, "flash;");
}

TEST_F(AnimatorTest, SwitchingOffStartsOverAndPlaybackModeFreezes) {
    animator->SetTrigger("show");
    Step();
    // This trigger is still waiting when the object is switched off. It must be dropped along with
    // the state, or the next frame would enter "flash" again.
    animator->SetTrigger("show");
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentClip(), "closed");

    animator->SetBool("open", true);
    // The copy takes the value of "open" with it and is made before playback mode begins, so it
    // opens while the original stays frozen.
    const auto* copy = object->Clone().GetComponent<Animator>();
    animator->StartPlayback();
    Step();
    EXPECT_EQ(animator->CurrentClip(), "closed");
    EXPECT_EQ(copy->CurrentClip(), "opening");
}

} // namespace
} // namespace qv::test
