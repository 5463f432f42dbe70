/*
 * Builds the loading screen's objects in code and gives them the clips that run them. `Register`
 * hands `Build` to the template service under the screen's name, and `Instantiate` later makes a
 * screen from it and returns its logic component. From then on the clips carry control: their
 * events call methods by name, and the bools "show" and "hide" let the animator move on. The
 * flying phrase has its own `Animation` beside that animator.
 */
#include "menu/loading/LoadingScreenTemplate.h"

#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/loading/TipsAndAdviceLabel.h"
#include "platform/Engine.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// From 900 to -900 in 5 seconds the phrase covers 1800 units, which is 360 units a second.
constexpr float FlightSeconds = 5;
// From wholly beyond the right edge to wholly beyond the left one, for a phrase of up to 460 units.
constexpr float FlightFrom = 900;

AnimationCurve Keys(std::initializer_list<Keyframe> keys) {
    return AnimationCurve(keys);
}

void AddClips(Animator& animator) {
    using namespace LoadingScreenTemplate;
    animator.AddClip(AnimationClip("closed").AddCurve("", animated::Alpha(), Keys({{0, 0}})));
    animator.AddClip(AnimationClip("show")
                         .AddCurve("", animated::Alpha(), AnimationCurve::Linear(0, 0, FadeSeconds, 1))
                         .AddEvent(0, "Run")
                         .AddEvent(FadeSeconds, "LoadScene"));
    // Two keys of the same value hold the cover opaque and stretch the clip to `CoveredSeconds`,
    // where its event asks for the screen to be hidden.
    animator.AddClip(AnimationClip("covered")
                         .AddCurve("", animated::Alpha(), Keys({{0, 1}, {CoveredSeconds, 1}}))
                         .AddEvent(CoveredSeconds, "HideLoadingScreen"));
    animator.AddClip(AnimationClip("hide")
                         .AddCurve("", animated::Alpha(), AnimationCurve::Linear(0, 1, FadeSeconds, 0))
                         .AddEvent(FadeSeconds, "OnHideLoadingScreenComplete"));
    // The first and last steps wait for a bool; the step from "show" to "covered" has no
    // condition. No transition added here leaves "hide".
    animator.AddTransition({"closed", "show", {{"show", true}}});
    animator.AddTransition({"show", "covered", {}, true});
    animator.AddTransition({"covered", "hide", {{"hide", true}}});
}

// The curve finds its label by the name "Flying Phrase", so that name must match the one used in
// `AddFlyingText`. The text changes at time 0, while the label is still beyond the right edge.
void AddFlight(Animation& animation) {
    // Across the screen from right to left, a new phrase at each pass.
    animation.AddClip(AnimationClip(LoadingScreenFlyingText::FlightClip, true)
                          .AddCurve("Flying Phrase", animated::AnchoredPosition(&Vector2::x),
                                    AnimationCurve::Linear(0, FlightFrom, FlightSeconds, -FlightFrom))
                          .AddEvent(0, "ChangeText"));
}

GameObject& Build(GameObject& parent) {
    GameObject& root = GameObject::CreateRect(std::string(LoadingScreenTemplate::Name), &parent);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SortingOrder = LoadingScreenTemplate::SortingOrder;
    // Half of 1334 is 667, and half of a 460-unit phrase is 230. Together they make 897, so a
    // flight starting at 900 begins just out of sight.
    canvas.ReferenceSize = Vector2{1334, 750};
    root.AddComponent<CanvasGroup>().SetAlpha(0);

    AddBackdrop(root, "Cover", Theme::Background);
    AddImage(root, "Card", At({0, 110}, {120, 176}), "rank_A suit_H");
    AddLabel(root, "Title", At({0, -40}, {900, 70}), Term("HintsAndPhrases/LoadingScreen/Title"), TitleStyle());

    Text& hint = AddLabel(root, "Hint", At(Align::Bottom, {0, 90}, {1000, 90}), {}, {.Ink = Theme::MutedText});
    hint.GetGameObject().AddComponent<TipsAndAdviceLabel>().AdviceLabel = hint;

    LoadingScreenTemplate::AddFlyingText(root, 200);

    auto& logic = root.AddComponent<LoadingScreenLogic>();
    logic.Animator = root.AddComponent<Animator>();
    AddClips(*logic.Animator);
    // The finished object stays switched off, with its alpha at 0 as in the "closed" clip.
    root.SetActive(false);
    return root;
}

} // namespace

LoadingScreenFlyingText& LoadingScreenTemplate::AddFlyingText(GameObject& root, float y) {
    Text& phrase = AddLabel(root, "Flying Phrase", At({FlightFrom, y}, {460, 60}), {},
                            {.Size = Theme::TitleSize, .Ink = Theme::Gold, .Shrink = true});
    phrase.GetGameObject().SetActive(false);
    auto& flying = root.AddComponent<LoadingScreenFlyingText>();
    flying.Label = phrase;
    flying.Animation = root.AddComponent<Animation>();
    AddFlight(*flying.Animation);
    return flying;
}

void LoadingScreenTemplate::Register() {
    Service<Templates>().Register(std::string(Name), Build);
}

// Null also when the template's object carries no `LoadingScreenLogic`.
LoadingScreenLogic* LoadingScreenTemplate::Instantiate() {
    GameObject* screen = Service<Templates>().Instantiate(Name);
    return screen ? screen->GetComponent<LoadingScreenLogic>() : nullptr;
}

} // namespace qv
