/*
 * Builds the store's widgets in code and wires them to their components, for the main menu and for
 * the card table. AddToMenu finds its places in the scene by path and adds the full store popup,
 * the reward popup and a button that opens the store. AddToTable puts just the chips cells and a
 * balance line into a panel it is given. Both share AddChipsCells, AddAdsRewardPopup and
 * WireBuyMore. The builders fill the references of StoreAnimations, StoreView and the other
 * components, which then do the work at run time.
 */
#include "store/view/StoreScreen.h"

#include "core/popups/PopupShow.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/selection/SelectionBuilders.h"
#include "core/text/widgets/TimerTranslated.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/scene/GameObject.h"
#include "platform/sprites/Drawing.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Localize.h"
#include "store/ChipsBalance.h"
#include "store/scene/StoreBuilders.h"
#include "store/show/CurrencyCounter.h"
#include "store/show/CurrencyIconsStorage.h"
#include "store/show/CurrencyParticleSpawner.h"
#include "store/view/AdsRewardObtained.h"
#include "store/view/CurrencyPacksRow.h"
#include "store/view/RewardAdsItem.h"
#include "store/view/ShowStorePopup.h"
#include "store/view/StoreView.h"

#include <array>

namespace qv::StoreScreen {

using namespace platform;
using namespace platform::ui;

namespace {

// The sizes depend on each other: a row must hold its cells and fit its pane. Four cells with
// three gaps take 4 * 270 + 3 * 20 = 1140 of the row's 1180.
constexpr Vector2 CardSize{1240, 690};
constexpr Vector2 RowSize{1180, 440};
constexpr Vector2 CellSize{270, 420};
constexpr float CellGap = 20;
constexpr int ChipsPacks = 3;
// As many cells as the chips row has with its video cell, so both rows come out 1140 wide.
constexpr int GemsPacks = 4;
// The video and three packs fit the in-game menu's store panel.
constexpr float TableRowScale = 0.58f;

Text& Line(Parent parent, std::string name, const Place& place, const Caption& caption, float size = 26,
           Color ink = Theme::Text, const char* font = "") {
    return AddLabel(parent, std::move(name), place, caption, {.Size = size, .Ink = ink, .Font = font, .Shrink = true});
}

// A dark full-screen picture; the image's own colour carries only the fade.
SpritePtr ShadeSprite() {
    // One flat colour, so eight by eight pixels are enough to be stretched over the screen. At
    // full fade the screen is dimmed by 0.7, at half fade by 0.35.
    const Drawing shade{{8, 8}, [](Painter& painter) {
                            painter.Fill(Shape::Box(Rect::From({}, {8, 8})), Color::Black().WithAlpha(0.7f));
                        }};
    return shade.ToSprite("store shade");
}

Image& AddCell(Parent row, std::string name) {
    return AddPanel(row, std::move(name), Sized(CellSize.x, CellSize.y), Theme::Raised);
}

// Lays out `count` empty pack cells and registers them with a CurrencyPacksRow on the row object
// itself. The amount, name and description start blank; the component holds the references through
// which they can be filled. The icon depends on the currency alone, so it is set here.
CurrencyPacksRow& AddPacks(Parent row, bool gems, int count) {
    auto& packs = row.Object.AddComponent<CurrencyPacksRow>();
    packs.Gems = gems;
    const VirtualCurrency currency = gems ? VirtualCurrency::gems : VirtualCurrency::chips;
    for (int i = 0; i < count; ++i) {
        Image& cell = AddCell(row, "Pack " + std::to_string(i + 1));
        AddImage(cell, "Icon", At(Align::Top, {0, -40}, {150, 150}))
            .SetSprite(CurrencyIconsStorage::AtlasSprite(currency, VirtualCurrencyIconType::original));
        CurrencyPacksRow::Cell filled{cell.GetGameObject()};
        filled.Amount =
            Line(cell, "Amount", At(Align::Top, {0, -220}, {240, 56}), "", 40, Theme::Gold, Theme::BoldFont);
        filled.Name = Line(cell, "Name", At(Align::Top, {0, -280}, {240, 44}), "", 28);
        // What the pack holds, in a tag where the video cell has its button: packs are shown here, not sold.
        Image& tag =
            AddImage(cell, "Contents", At(Align::Bottom, {0, 22}, {230, 70}), WidgetSprites::Field, Theme::Sunken);
        filled.Description =
            AddLabel(tag, "Description", Fill(Insets::All(6)), "", {.Size = 22, .Ink = Theme::MutedText});
        // The text may shrink from 22 down to this size to fit the tag.
        filled.Description->MinFontSize = 14;
        // Added last, since the list takes a copy of `filled` as it stands at this point.
        packs.Cells.push_back(filled);
    }
    return packs;
}

// Builds the three faces of the rewarded-video cell on top of one another: the offer, the
// unavailable notice and the loading spinner. RewardAdsItem gets a reference to each of them.
void AddVideoCell(Parent row) {
    Image& cell = AddCell(row, "Video");
    auto& item = cell.GetGameObject().AddComponent<RewardAdsItem>();

    GameObject& container = AddBox(cell, "Container");
    item.Container = container;
    item.Icon = AddImage(container, "Icon", At(Align::Top, {0, -40}, {150, 150}));
    item.Icon->SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::glow));
    item.RewardValue =
        Line(container, "Reward", At(Align::Top, {0, -220}, {240, 56}), "", 40, Theme::Gold, Theme::BoldFont);
    Line(container, "Caption", At(Align::Top, {0, -280}, {240, 44}), Term("Store/Video/Caption"), 26);
    Button& watch =
        AddButton(container, "Watch", At(Align::Bottom, {0, 22}, {230, 70}), Term("Store/Video/Watch"), Theme::Primary);
    watch.Clicked.Wire(&item, &RewardAdsItem::ObtainCurrency);
    item.ObtainButton = watch;
    // The button's own caption, kept beside the timer because both lie over the same button.
    item.ObtainLabel = watch.GetGameObject().Find("Label");
    auto& timer = Add<TimerTranslated>(watch, "Timer", Fill(Insets::All(6)));
    timer.lblTimer = Line(timer, "Label", Fill(), "", 28, Theme::Text, Theme::BoldFont);
    timer.TextFromat = "{0}{1}{2}{3}{4}{5}";
    timer.UseMiliseconds = false;
    timer.TranslateTimeLabels = true;
    timer.HourLabel = "Recharge/Hours";
    timer.MinuteLabel = "Recharge/Minutes";
    timer.SecondLabel = "Recharge/Seconds";
    timer.MsecondLabel = "Recharge/Milliseconds";
    // The countdown starts hidden, so that it does not cover the button's caption.
    timer.lblTimer->GetGameObject().SetActive(false);
    item.RewardTimer = timer;

    GameObject& disabled = AddBox(cell, "Disabled");
    AddImage(disabled, "Icon", At(Align::Top, {0, -40}, {150, 150}))
        .SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::shadow));
    AddLabel(disabled, "Message", At(Align::Bottom, {0, 60}, {240, 140}), Term("Store/Video/Unavailable"),
             {.Size = 24, .Ink = Theme::MutedText});
    item.ContainerDisabled = disabled;

    GameObject& loading = AddBox(cell, "Loading");
    AddImage(loading, "Spinner", At({0, 40}, {90, 90}), WidgetSprites::Spinner, Theme::MutedText);
    AddLabel(loading, "Message", At(Align::Bottom, {0, 60}, {240, 100}), Term("Store/Video/Loading"),
             {.Size = 24, .Ink = Theme::MutedText});
    item.ContainerLoading = loading;
    // With the offer and the spinner off, the cell starts out on its unavailable face until
    // RewardAdsItem changes it.
    container.SetActive(false);
    loading.SetActive(false);
}

// A cell that opens another popup for a signed-in user.
void AddOpener(Parent row, std::string name, PopupType type, const std::string& key, std::string_view sprite) {
    // Wider than a pack, as its row holds two of them: 2 * 420 + 20 = 860 of 1180.
    Image& cell = AddPanel(row, name, Sized(420, CellSize.y), Theme::Raised);
    AddImage(cell, "Icon", At(Align::Top, {0, -50}, {150, 150}), sprite, Color::White());
    Line(cell, "Name", At(Align::Top, {0, -230}, {380, 50}), Term("Store/" + key + "/Title"), 34, Theme::Text,
         Theme::BoldFont);
    AddLabel(cell, "Description", At(Align::Top, {0, -300}, {380, 80}), Term("Store/" + key + "/Description"),
             {.Size = 24, .Ink = Theme::MutedText});
    // The whole cell is the button. When ShowError returns true the popup is not opened. The
    // controller is looked up at the click, and `type` is captured by value because the handler
    // outlives this call.
    MakeButton(cell).Clicked.Wire(&cell, [type](Image&) {
        if (!PopupShow::ShowError() && PopupController::Instance)
            PopupController::Instance->ShowPopup(type);
    });
}

// Adds a balance component to the text at `path` and points its ValueText at that same text. A
// path that is not in the scene, or an object without a Text, is passed over.
template <class Balance>
void FollowBalance(const char* path) {
    GameObject* label = GameObject::FindInScene(path);
    if (Text* text = label ? label->GetComponent<Text>() : nullptr)
        label->AddComponent<Balance>().ValueText = text;
}

// What AddPane hands back: the group that the tab switch fades and the layout that takes the
// cells. Both pointers refer to components in the scene and own nothing.
struct Pane {
    CanvasGroup* Group;
    HorizontalLayoutGroup* Row;
};

// Builds one tab's pane and adds its row to the animation lists. The pane and the row have a
// CanvasGroup each, so that a tab switch and the opening do not drive the same alpha. The calls
// must come in tab order, since a row's place in the lists sets its delay: the chips row starts at
// 0.1333, the skins at 0.1, the gems at 0.0667.
Pane AddPane(Parent card, int index, StoreAnimations& animations) {
    // The insets leave 690 - 160 - 20 = 510 of the card's height, enough for the row's 440, with
    // the title and the tabs above it.
    GameObject& pane = AddBox(card, "Pane" + std::to_string(index), Fill({.Bottom = 20, .Top = 160}));
    auto& group = pane.AddComponent<CanvasGroup>();
    // The row must rest at y 0, because StoreAnimations::Show tweens it to exactly that.
    GameObject& row = AddBox(pane, "Row", At({}, RowSize));
    animations.RowsContainers.push_back(row.GetRectTransform());
    animations.RowsGroups.push_back(row.AddComponent<CanvasGroup>());
    auto& cells = AddRow(row, "Cells", Fill(), CellGap);
    return {&group, &cells};
}

} // namespace

// Builds the store popup, hidden, and registers it with the controller. The clicks on the tabs go
// to StoreView, which passes them on to StoreAnimations.
Popup& AddStorePopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Shop").AddComponent<Popup>(PopupType::Shop);
    controller.popups.push_back(popup);
    popup.BlackoutType = 0; // It has its own.
    auto& animations = popup.GetGameObject().AddComponent<StoreAnimations>();
    auto& view = popup.GetGameObject().AddComponent<StoreView>();
    view.Animations = animations;
    // The same component serves the popup, for opening and closing, and the view, for the tabs, so
    // both work on one sequence.
    popup.Animation = animations;
    popup.OnShow.Wire(&view, &StoreView::Show);

    // Tinted white as it fades in, so its picture carries the dimming.
    Image& blackout = AddImage(popup, "Blackout", Fill(), "dimming", Color::White().WithAlpha(0));
    // The square shade has to stretch to the shape of the screen.
    blackout.PreserveAspect = false;
    // Takes the pointer, so that what lies behind the open store cannot be pressed.
    blackout.RaycastTarget = true;
    blackout.SetSprite(ShadeSprite());
    // Inactive and at zero alpha, the same state that HideImmediately leaves behind.
    blackout.GetGameObject().SetActive(false);
    animations.Blackout = blackout;

    GameObject& content = AddBox(popup, "Content");
    content.SetActive(false);
    animations.Content = content;
    popup.Container = content.GetRectTransform();
    Image& card = AddPanel(content, "Background", At({}, CardSize));
    // One group on the card fades its title, tabs and panes together with it.
    animations.Background = card.GetGameObject().AddComponent<CanvasGroup>();
    AddLabel(card, "Title", At(Align::Top, {0, -46}, {700, 64}), Term("Store/Title"), TitleStyle());
    AddIconButton(card, "Close", At(Align::TopRight, {-24, -24}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);

    auto& tabs = AddRow(card, "Tabs", At(Align::Top, {0, -118}, {900, 60}), 30);
    // In the order of the labels: entry i is the action of the tab numbered i + 1.
    const std::array<void (StoreView::*)(), 3> actions{&StoreView::ShowTab1, &StoreView::ShowTab2,
                                                       &StoreView::ShowTab3};
    std::array<Button*, 3> labels{};
    std::array<Localize*, 3> fonts{};
    for (int i = 0; i < 3; ++i) {
        Button& tab = AddButton(tabs, "Tab" + std::to_string(i + 1), Sized(280, 56),
                                Term("Store/Tab" + std::to_string(i + 1)), Theme::Panel);
        tab.Clicked.Wire(&view, actions[i]);
        // StoreAnimations::UpdateTabs locks the selected tab, and this gives the locked state its
        // colour.
        MarkChosenWhenLocked(tab, Theme::Secondary);
        labels[i] = &tab;
        fonts[i] = tab.GetGameObject().Find("Label")->GetComponent<Localize>();
    }
    // The order is what ties a tab to its pane, as UpdateTabs and ShowTab compare i + 1 with the
    // index.
    animations.Tab1 = *labels[0], animations.Tab2 = *labels[1], animations.Tab3 = *labels[2];
    animations.Tab1Loc = *fonts[0], animations.Tab2Loc = *fonts[1], animations.Tab3Loc = *fonts[2];

    const Pane chips = AddPane(card, 1, animations);
    AddChipsCells(*chips.Row);
    const Pane skins = AddPane(card, 2, animations);
    AddOpener(*skins.Row, "Skins", PopupType::SkinsStore, "Skins", "store skins");
    AddOpener(*skins.Row, "Boosters", PopupType::Boosters, "Boosters", "store boosters");
    const Pane gems = AddPane(card, 3, animations);
    AddPacks(*gems.Row, true, GemsPacks);
    animations.Tab1Group = *chips.Group, animations.Tab2Group = *skins.Group, animations.Tab3Group = *gems.Group;
    return popup;
}

// Builds the reward popup around an AdsRewardObtained and gives it the two ends of the flight: the
// icon on the card as the source and the `balance` text as the destination. Both `balance` and
// `flightsRoot` belong to the caller and are kept by reference.
Popup& AddAdsRewardPopup(PopupController& controller, Text& balance, RectTransform& flightsRoot) {
    auto& popup = AddBox(controller, "Ads Reward Obtained").AddComponent<Popup>(PopupType::AdsRewardObtained);
    controller.popups.push_back(popup);
    Image& card = AddPanel(popup, "Card", At({}, {620, 420}));
    card.GetGameObject().SetActive(false);
    popup.Container = card.GetRectTransform();
    auto& reward = popup.GetGameObject().AddComponent<AdsRewardObtained>();
    popup.OnShow.Wire(&reward, &AdsRewardObtained::Show);
    // However it closes, the chips fly once.
    popup.OnHide.Wire(&reward, &AdsRewardObtained::Hide);
    AddLabel(card, "Title", At(Align::Top, {0, -50}, {560, 60}), Term("Store/AdsReward/Title"), TitleStyle());
    Image& icon = AddImage(card, "Icon", At({0, 40}, {120, 120}));
    icon.SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::glow));
    reward.FlyCurrencySource = icon.GetRectTransform();
    reward.Amount = Line(card, "Amount", At({0, -60}, {300, 64}), "", 48, Theme::Gold, Theme::BoldFont);
    // A counter already on the balance is used again, so that two of them do not write to the same
    // text.
    auto* counter = balance.GetComponent<CurrencyCounter>();
    if (!counter) {
        counter = &balance.GetGameObject().AddComponent<CurrencyCounter>();
        counter->CounterText = balance;
    }
    reward.CurrencyCounter = *counter;
    reward.FlyCurrencyDestination = balance.GetRectTransform();
    reward.FlyAnimationsRoot = flightsRoot;
    // Wired to the same handler as the popup's hide event, so Take and any other way of closing
    // end in one place.
    AddButton(card, "Take", At(Align::Bottom, {0, 40}, {260, 76}), Term("Store/AdsReward/Take"))
        .Clicked.Wire(&reward, &AdsRewardObtained::Hide);
    return popup;
}

// The order of the calls is the order in the row: the video first, then the packs.
void AddChipsCells(Parent row) {
    AddVideoCell(row);
    AddPacks(row, false, ChipsPacks);
}

// Does nothing when the popup, its "Card/Buy More" object or the Button on it is not there. Each
// call adds another opener to the button, so one call per controller is enough.
void WireBuyMore(PopupController& controller) {
    Popup* noChips = controller.GetPopup(PopupType::NoChips);
    GameObject* more = noChips ? noChips->GetGameObject().Find("Card/Buy More") : nullptr;
    Button* button = more ? more->GetComponent<Button>() : nullptr;
    if (!button)
        return;
    auto& opener = more->AddComponent<ShowStorePopup>();
    opener.Tab = PopupStoreArgs::ChipsTab;
    button->Clicked.Wire(&opener, &ShowStorePopup::ShowStore);
}

// Each part is left out by itself when its place in the scene is not found. Without the popup
// controller nothing is added; without the home screen just the store button is missing.
void AddToMenu() {
    GameObject* popups = GameObject::FindInScene("Canvas/Popups");
    PopupController* controller = popups ? popups->GetComponent<PopupController>() : nullptr;
    if (!controller)
        return;
    AddStorePopup(*controller);
    WireBuyMore(*controller);
    // The mini profile's balances follow the currency manager, so that they show what a purchase left.
    FollowBalance<ChipsBalance>("Canvas/User Profile/Strip/Chips");
    FollowBalance<GemsBalance>("Canvas/User Profile/Strip/Gems");
    GameObject* balance = GameObject::FindInScene("Canvas/User Profile/Strip/Chips");
    GameObject* canvas = GameObject::FindInScene("Canvas");
    // The whole canvas is the root for the flights, since the chips cross from the popup to the
    // profile strip.
    if (balance && balance->GetComponent<Text>() && canvas)
        AddAdsRewardPopup(*controller, *balance->GetComponent<Text>(), *canvas->GetRectTransform());
    GameObject* home = GameObject::FindInScene("Canvas/Home");
    if (!home)
        return;
    // Under the free-chips button: clear of the title and of the toasts on the right.
    Button& store =
        AddButton(*home, "Store", At(Align::TopLeft, {MainMenuScene::MiniProfileWidth + 20, -136}, {200, 72}),
                  Term("Store/Open"), Theme::Gold);
    auto& opener = store.GetGameObject().AddComponent<PopupShow>(PopupType::Shop);
    store.Clicked.Wire(&opener, &PopupShow::Show);
}

// Builds the store's short form for the table: no tabs, panes or store popup, just the balance and
// the chips row.
void AddToTable(PopupController& controller, Parent content, RectTransform& flightsRoot) {
    GameObject& balance = AddBox(content, "Balance", At(Align::Top, {0, -112}, {420, 44}));
    AddImage(balance, "Icon", At(Align::Left, {100, 0}, {40, 40}))
        .SetSprite(CurrencyIconsStorage::AtlasSprite(VirtualCurrency::chips, VirtualCurrencyIconType::original));
    // Starts 152 from the left, clear of the icon that is placed at 100 and is 40 wide.
    Text& chips = Line(balance, "Chips", Fill({.Left = 152}), "", 32, Theme::Gold, Theme::BoldFont);
    chips.Alignment = Align::Left;
    chips.GetGameObject().AddComponent<ChipsBalance>().ValueText = chips;

    GameObject& row = AddBox(content, "Row", At({0, -14}, RowSize));
    // The row is built at full size and scaled as a whole, so its cells keep their layout: 1180 by
    // 440 becomes about 684 by 255.
    row.GetTransform().SetLocalScale({TableRowScale, TableRowScale, 1});
    AddChipsCells(AddRow(row, "Cells", Fill(), CellGap));

    // Either a live instance or an object of that name counts as a spawner, so that the scene does
    // not get a second one.
    if (!CurrencyParticleSpawner::Instance && !GameObject::FindInScene("Currency Flights"))
        StoreBuilders::AddParticleSpawner(flightsRoot);
    AddAdsRewardPopup(controller, chips, flightsRoot);
    WireBuyMore(controller);
}

} // namespace qv::StoreScreen
