#include "store/recharge/RechargeBuilder.h"

#include "core/text/widgets/TimerTranslated.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "store/recharge/RechargeButton.h"
#include "store/scene/StoreBuilders.h"
#include "store/show/CurrencyCounter.h"
#include "store/show/CurrencyIconsStorage.h"
#include "store/show/CurrencyParticleSpawner.h"

namespace qv::RechargeBuilder {

using namespace platform;
using namespace platform::ui;

namespace {

// "show_title" shows the title in place of the amount.
void AddStates(Animator& animator) {
    const auto state = [](const char* name, float title) {
        return AnimationClip(name).AddCurve("Title", animated::Active(), AnimationCurve::Linear(0, title, 0, title));
    };
    animator.AddClip(state("Amount", 0));
    animator.AddClip(state("Title", 1));
    animator.AddTransition({"Amount", "Title", {{RechargeButton::ShowTitle, true}}});
    animator.AddTransition({"Title", "Amount", {{RechargeButton::ShowTitle, false}}});
}

} // namespace

RechargeButton& Add(Parent parent, const Place& place, RectTransform& flightsRoot, Text& balance) {
    if (!CurrencyParticleSpawner::Instance && !GameObject::FindInScene("Currency Flights"))
        StoreBuilders::AddParticleSpawner(flightsRoot);
    Button& face = AddButton(parent, "Recharge Button", place, "", Theme::Secondary);
    auto& button = face.GetGameObject().AddComponent<RechargeButton>();
    face.Clicked.Wire(&button, &RechargeButton::RechargeChips);
    button.AnimationsRoot = flightsRoot;

    Image& icon = AddImage(face, "Chips Icon", At(Align::Left, {14, 0}, {64, 64}));
    icon.SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::glow));
    button.CurrencySource = icon.GetRectTransform();

    Text& title = AddLabel(face, "Title", At(Align::Left, {90, 0}, {220, 60}), Term("Recharge/Title"),
                           {.Size = 30, .Alignment = Align::Left, .Font = Theme::BoldFont, .Shrink = true});
    title.GetGameObject().SetActive(false);

    GameObject& container = AddBox(face, "Container", At(Align::Left, {90, 0}, {220, 100}));
    container.SetActive(false);
    button.Container = container;
    button.RefillLabel = AddLabel(container, "Refill", At(Align::TopLeft, {0, -8}, {220, 46}), "",
                                  {.Size = 36, .Ink = Theme::Gold, .Alignment = Align::Left, .Font = Theme::BoldFont});
    auto& timer = Add<TimerTranslated>(container, "Timer", At(Align::BottomLeft, {0, 8}, {220, 36}));
    timer.lblTimer = AddLabel(timer, "Label", Fill(), "", {.Size = 24, .Ink = Theme::MutedText, .Alignment = Align::Left});
    timer.ConcatinateTimeParts = true;
    timer.UseMiliseconds = false;
    timer.GetGameObject().SetActive(false);
    button.Timer = timer;

    auto& counter = balance.GetGameObject().AddComponent<CurrencyCounter>();
    counter.CounterText = balance;
    button.CurrencyCounter = counter;
    button.CurrencyDestination = balance.GetRectTransform();

    auto& animator = face.GetGameObject().AddComponent<Animator>();
    AddStates(animator);
    button.Animator = animator;
    return button;
}

} // namespace qv::RechargeBuilder
