/*
 * Builds the free-chips button and the parts it drives: icon, title, amount, countdown, balance
 * counter and the animator that switches between title and amount. Add hands these to the
 * RechargeButton component through its fields, and that component does the work at run time.
 * AddToMenu finds the menu's objects by path and calls Add with them. The title, container and
 * timer are built inactive, for the component to turn on once it has a reply to show.
 */
#include "store/recharge/RechargeBuilder.h"

#include "core/text/widgets/TimerTranslated.h"
#include "menu/scene/MainMenuScene.h"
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

// Below the title when both show.
constexpr float TitledAmountY = -40;

// "show_title" shows the title, and moves the amount below it.
void AddStates(Animator& animator) {
    // Builds a clip that holds constant values, as both ends of its curves are equal. With title 1
    // the title is active and the container sits at y -40; with title 0 the title is inactive and
    // y is 0.
    const auto state = [](const char* name, float title) {
        const float y = title > 0 ? TitledAmountY : 0;
        return AnimationClip(name)
            .AddCurve("Title", animated::Active(), AnimationCurve::Linear(0, title, 0, title))
            .AddCurve("Container", animated::AnchoredPosition(&Vector2::y), AnimationCurve::Linear(0, y, 0, y));
    };
    animator.AddClip(state("Amount", 0));
    animator.AddClip(state("Title", 1));
    // The clips are joined both ways by one bool, which TryShowChips sets through the animator.
    animator.AddTransition({"Amount", "Title", {{RechargeButton::ShowTitle, true}}});
    animator.AddTransition({"Title", "Amount", {{RechargeButton::ShowTitle, false}}});
}

} // namespace

RechargeButton& Add(Parent parent, const Place& place, RectTransform& flightsRoot, Text& balance) {
    // The spawner is looked for by instance and by object name, since AddParticleSpawner gives its
    // object this name; finding either keeps a second one from being added.
    if (!CurrencyParticleSpawner::Instance && !GameObject::FindInScene("Currency Flights"))
        StoreBuilders::AddParticleSpawner(flightsRoot);
    Button& face = AddButton(parent, "Recharge Button", place, "", Theme::Secondary);
    auto& button = face.GetGameObject().AddComponent<RechargeButton>();
    face.Clicked.Wire(&button, &RechargeButton::RechargeChips);
    button.AnimationsRoot = flightsRoot;

    Image& icon = AddImage(face, "Chips Icon", At(Align::Left, {14, 0}, {64, 64}));
    icon.SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::glow));
    button.CurrencySource = icon.GetRectTransform();

    Text& title = AddLabel(face, "Title", At(Align::TopLeft, {88, -8}, {200, 44}), Term("Recharge/Title"),
                           {.Size = 30, .Alignment = Align::Left, .Font = Theme::BoldFont, .Shrink = true});
    title.GetGameObject().SetActive(false);

    GameObject& container = AddBox(face, "Container", At(Align::Left, {88, 0}, {200, 90}));
    // TryShowChips turns the container on when there are chips to collect.
    container.SetActive(false);
    button.Container = container;
    button.RefillLabel = AddLabel(container, "Refill", At(Align::TopLeft, {0, -4}, {200, 46}), "",
                                  {.Size = 36, .Ink = Theme::Gold, .Alignment = Align::Left, .Font = Theme::BoldFont});
    auto& timer = Add<TimerTranslated>(container, "Timer", At(Align::BottomLeft, {0, 4}, {200, 36}));
    timer.lblTimer =
        AddLabel(timer, "Label", Fill(), "", {.Size = 24, .Ink = Theme::MutedText, .Alignment = Align::Left});
    // Hours, minutes and seconds, each with its translated unit.
    timer.TextFromat = "{0}{1}{2}{3}{4}{5}";
    timer.UseMiliseconds = false;
    timer.TranslateTimeLabels = true;
    timer.HourLabel = "Recharge/Hours";
    timer.MinuteLabel = "Recharge/Minutes";
    timer.SecondLabel = "Recharge/Seconds";
    timer.MsecondLabel = "Recharge/Milliseconds";
    timer.GetGameObject().SetActive(false);
    button.Timer = timer;

    // The counter sits on the balance's own label and is given that label to write to, so the
    // running number replaces the text already on screen.
    auto& counter = balance.GetGameObject().AddComponent<CurrencyCounter>();
    counter.CounterText = balance;
    button.CurrencyCounter = counter;
    button.CurrencyDestination = balance.GetRectTransform();

    auto& animator = face.GetGameObject().AddComponent<Animator>();
    AddStates(animator);
    button.Animator = animator;
    return button;
}

RechargeButton* AddToMenu() {
    GameObject* home = GameObject::FindInScene("Canvas/Home");
    GameObject* balance = GameObject::FindInScene("Canvas/User Profile/Strip/Chips");
    GameObject* canvas = GameObject::FindInScene("Canvas");
    // Nothing is built unless all parts are found; the text check also covers the dereference of
    // the same component below.
    if (!home || !balance || !canvas || !balance->GetComponent<Text>())
        return nullptr;
    // Beside the mini profile's strip, clear of the toasts on the right.
    return &Add(*home, At(Align::TopLeft, {MainMenuScene::MiniProfileWidth + 20, -20}, {300, 100}),
                *canvas->GetRectTransform(), *balance->GetComponent<Text>());
}

} // namespace qv::RechargeBuilder
