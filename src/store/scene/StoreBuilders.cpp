/*
 * Builds the store's scene objects in code and wires their references: the icon storage, the
 * currency particle spawner, the currency bar and the no-gems popup. The components do the moving
 * and showing later; here they receive the rects, labels and sprites they work on. The bar needs
 * an icon storage to exist first, while the spawner and the popup take their sprites straight from
 * the atlas.
 */
#include "store/scene/StoreBuilders.h"

#include "core/popups/PopupShow.h"
#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/scene/GameObject.h"
#include "store/show/CurrencyIconStatic.h"

namespace qv::StoreBuilders {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float BarHeight = 48;
constexpr Vector2 PopupSize{620, 380};

UiParticleEmitter& AddEmitter(Parent parent, const char* name, SpritePtr sprite, RectTransform& attractor) {
    auto& emitter = Add<UiParticleEmitter>(parent, name, Sized(10, 10));
    emitter.Sprite = std::move(sprite);
    emitter.Attractor = attractor;
    return emitter;
}

// Returns the value label and also sets `landing` to the icon's rect, which is where the bar's
// flights of this currency end.
Text& AddBalance(Parent bar, CurrencyIconsStorage& icons, const char* name, VirtualCurrency currency, float x,
                 Ref<RectTransform>& landing) {
    GameObject& cell = AddBox(bar, name, At(Align::Right, {x, 0}, {170, BarHeight}));
    Image& icon = AddImage(cell, "Icon", At(Align::Left, {6, 0}, {36, 36}));
    auto& staticIcon = icon.GetGameObject().AddComponent<CurrencyIconStatic>();
    staticIcon.Storage = icons;
    staticIcon.Icon = icon;
    staticIcon.VirtualCurrency = currency;
    staticIcon.VirtualCurrencyIconType = VirtualCurrencyIconType::shadow;
    staticIcon.Scale = 0.56f;
    landing = icon.GetRectTransform();
    return AddLabel(cell, "Value", At(Align::Left, {50, 0}, {116, BarHeight}), "0",
                    {.Ink = Theme::Gold, .Alignment = Align::Left, .Font = Theme::BoldFont});
}

} // namespace

CurrencyIconsStorage& AddIconsStorage(Parent parent) {
    auto& storage = Add<CurrencyIconsStorage>(parent, "Currency Icons", Sized(0, 0));
    storage.UseAtlas();
    return storage;
}

CurrencyParticleSpawner& AddParticleSpawner(Parent parent) {
    auto& spawner = Add<CurrencyParticleSpawner>(parent, "Currency Flights");
    spawner.ThisRect = spawner.GetRectTransform();
    GameObject& field = AddBox(spawner, "Force Field", Sized(20, 20));
    spawner.ForceFieldRect = field.GetRectTransform();
    // One rect serves as the force field and as the attractor of all three emitters, so they share
    // a single target.
    RectTransform& attractor = *field.GetRectTransform();
    using enum VirtualCurrencyIconType;
    UiParticleEmitter& chips =
        AddEmitter(spawner, "Chips", CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, glow), attractor);
    UiParticleEmitter& recharge = AddEmitter(
        spawner, "Recharge Chips", CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, shadow), attractor);
    recharge.Scatter = 160;
    UiParticleEmitter& gems =
        AddEmitter(spawner, "Gems", CurrencyIconsStorage::AtlasSprite(VirtualCurrency::gems, glow), attractor);
    // Emitter and rect are handed over in pairs, and both of a pair must come from the same
    // object.
    spawner.ChipParticle = chips;
    spawner.ChipRect = chips.GetRectTransform();
    spawner.ChipRechageParticle = recharge;
    spawner.ChipRechageRect = recharge.GetRectTransform();
    spawner.GemParticle = gems;
    spawner.GemRect = gems.GetRectTransform();
    return spawner;
}

CurrencyBar& AddCurrencyBar(Parent parent, CurrencyIconsStorage& icons, RectTransform& flightsRoot) {
    auto& bar = Add<CurrencyBar>(parent, "Currency Bar", Strip(Align::Top, BarHeight, 0, 0));
    // Placed at the hidden height and switched off below, so nothing shows until the bar's
    // animations bring it in.
    Image& strip =
        AddPanel(bar, "Container", At(Align::TopRight, {-20, CurrencyBarAnimations::HiddenY}, {380, BarHeight}));
    // The animation component goes on the bar's object, not on the strip, which is the part that
    // gets switched off.
    auto& animations = bar.GetGameObject().AddComponent<CurrencyBarAnimations>();
    animations.ContainerRect = strip.GetRectTransform();
    strip.GetGameObject().SetActive(false);
    bar.Animations = animations;
    bar.FlyAnimationsRoot = flightsRoot;
    // Cells are 170 wide and their offsets, -10 and -190, differ by 180, which leaves a gap of 10.
    bar.GemsValue = AddBalance(strip, icons, "Gems", VirtualCurrency::gems, -10, bar.FlyGemsDest);
    bar.ChipsValue = AddBalance(strip, icons, "Chips", VirtualCurrency::chips, -190, bar.FlyChipDest);
    // The counter is given the same label that holds the balance, so a running count and a plain
    // update share one text.
    auto& chipsCounter = bar.ChipsValue->GetGameObject().AddComponent<CurrencyCounter>();
    chipsCounter.CounterText = bar.ChipsValue;
    bar.ChipsCounter = chipsCounter;
    auto& gemsCounter = bar.GemsValue->GetGameObject().AddComponent<CurrencyCounter>();
    gemsCounter.CounterText = bar.GemsValue;
    bar.GemsCounter = gemsCounter;
    return bar;
}

Popup& AddNoGemsPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "No Gems").AddComponent<Popup>(PopupType::NoGems);
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, PopupSize));
    // The card is switched off while the popup's own object is left as it is; Container tells the
    // popup which part is its content.
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetGameObject().GetRectTransform();
    auto& animation = popup.GetGameObject().AddComponent<WarningPopupAnimation>();
    animation.ContentRect = face.GetGameObject().GetRectTransform();
    // The group lets the animation fade the card as a whole.
    animation.ContentGroup = face.GetGameObject().AddComponent<CanvasGroup>();
    popup.Animation = animation;
    AddLabel(face, "Title", At({0, 130}, {560, 60}), Term("Popup/NoGems/Title"), TitleStyle());
    Image& gem = AddImage(face, "Gem", At({0, 40}, {84, 84}));
    gem.SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::gems, VirtualCurrencyIconType::original));
    AddLabel(face, "Message", At({0, -45}, {560, 80}), Term("Popup/NoGems/Message"));
    AddButton(face, "Close", At({-135, -130}, {240, 70}), Term("Popup/NoGems/Close"), Theme::Secondary)
        .Clicked.Wire(&popup, &Popup::Hide);
    Button& store = AddButton(face, "Store", At({135, -130}, {240, 70}), Term("Popup/NoGems/Store"));
    auto& opener = store.GetGameObject().AddComponent<PopupShow>(PopupType::Shop);
    // Two handlers on one click: the popup hides and the opener shows the gems tab, so this popup
    // does not stay over the store.
    store.Clicked.Wire(&popup, &Popup::Hide);
    store.Clicked.Wire(&opener, &PopupShow::ShowStoreGemsTab);
    return popup;
}

} // namespace qv::StoreBuilders
