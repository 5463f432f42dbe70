/*
 * Builds the waiting screen's object tree and hands its parts to the components that drive them.
 * BuildAutoRoom makes the canvas, places three slots from AddSlot in a row, adds the hint lines
 * and lets AddLoading put the strip at the bottom. Slot views go to WaitingItem, while the rects
 * and groups that move or fade go to PrepareGameAnimations. The code only sets up the starting
 * state; later changes come through the references stored here.
 */
#include "menu/waiting/WaitingScreens.h"

#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "core/images/SpriteNormalizer.h"
#include "core/screen/TextSizer.h"
#include "core/text/widgets/ScrollingTextManger.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/loading/LoadingScreenTemplate.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

namespace qv::WaitingScreens {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 SlotSize{260, 330};
// Measured from centre to centre: with slots 260 wide it leaves gaps of 40, and three slots span 2
// * 300 + 260 = 860, inside the 900 of the players row.
constexpr float SlotSpacing = 300;
constexpr float LoadingHeight = 128;
constexpr Color BarColor = Color::FromRgb(0x2f9e57);

TexturePtr TransparentPixel() {
    // Made on the first call and then shared by the slots; it is const, so sharing it carries no
    // state from one slot to another.
    static const TexturePtr pixel = std::make_shared<const Texture>(Texture{"transparent", 1, 1, {0, 0, 0, 0}});
    return pixel;
}

Text& AddValue(Parent parent, std::string name, float y, float size, Color ink) {
    // The label hangs from the parent's top edge, so `y` is negative to go down. Its text stays
    // empty until WaitingItem::Draw writes it.
    return AddLabel(parent, std::move(name), At(Align::Top, {0, y}, {240, 34}), {},
                    {.Size = size, .Ink = ink, .Shrink = true});
}

ScrollingTextManger& AddTicker(Parent parent, std::string name, float y) {
    Image& window =
        AddImage(parent, std::move(name), At({0, y}, {980, 40}), WidgetSprites::Field, Theme::Sunken.WithAlpha(0.6f));
    // The mask cuts the text off at the window's edges, and with wrapping off a long line runs
    // past them instead of breaking into a second row.
    window.GetGameObject().AddComponent<Mask>();
    Text& text = AddLabel(window, "Text", At(Align::Left, {}, {980, 40}), {}, {.Size = 26, .Alignment = Align::Left});
    text.Wrap = false;
    auto& ticker = window.GetGameObject().AddComponent<ScrollingTextManger>();
    // The ticker gets its label and sizer before SetText, so the first text already finds both in
    // place.
    ticker.TextComponent = text;
    ticker.TextSizer = text.GetGameObject().AddComponent<TextSizer>();
    ticker.TextSizer->text = text;
    ticker.ScrollSpeed = 4;
    ticker.SetText("    ");
    // The names come in and go out softly at the window's ends.
    for (const bool right : {false, true}) {
        Image& fade =
            AddImage(window, right ? "Fade Right" : "Fade Left", At(right ? Align::Right : Align::Left, {}, {70, 40}),
                     WidgetSprites::Fade, Theme::Background);
        fade.PreserveAspect = false;
        // Turned about its own middle for the right end.
        RectTransform& rect = *fade.GetRectTransform();
        // With the pivot in the middle, an offset of 35, half the width of 70, keeps each fade
        // flush with its end of the window. Mirroring about a pivot on the edge would instead
        // throw the right fade outside the window.
        rect.Pivot = {0.5f, 0.5f};
        rect.AnchoredPosition = {right ? -35.0f : 35.0f, 0};
        if (right)
            rect.SetLocalScale({-1, 1, 1});
    }
    return ticker;
}

} // namespace

// The slot holds two faces of equal size, "Empty" and "Full", and WaitingItem shows one of them at
// a time. `x` is the offset of the slot's centre from that of its parent.
WaitingItem& AddSlot(Parent parent, std::string name, float x) {
    auto& slot = Add<WaitingItem>(parent, std::move(name), At({x, 0}, SlotSize));
    slot.Transparent = TransparentPixel();
    // Draw leaves the flag alone when there is no atlas, so it has to be set for flags to appear.
    slot.FlagAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Flags);

    Image& empty = AddPanel(slot, "Empty", Fill(), Theme::Panel.WithAlpha(0.5f));
    AddImage(empty, "Spinner", At({0, 40}, {110, 110}), WidgetSprites::Spinner, Theme::MutedText);
    AddLabel(empty, "Label", At({0, -70}, {240, 40}), Term("Menu/PrepareGame/Searching"),
             {.Size = 24, .Ink = Theme::MutedText, .Shrink = true});
    slot.EmptyState = empty.GetGameObject();

    Image& full = AddPanel(slot, "Full", Fill(), Theme::Panel);
    slot.FullState = full.GetGameObject();
    Image& border = AddImage(full, "Main Player Border", Fill(), WidgetSprites::Outline, Theme::Gold);
    slot.MainPlayerBorder = border.GetGameObject();
    // The frame keeps its centre when the league or a skin resizes it.
    GameObject& picture = AddBox(full, "Picture", At(Align::Top, {0, -24}, {150, 150}));
    // A picture of 98 centred in a frame of 104 leaves a rim of 3 on each side.
    slot.Avatar = AvatarPicture::Add(picture, "Avatar", At({0, 0}, {98, 98}));
    slot.LeagueFrame =
        AddImage(picture, "Frame", At({0, 0}, {104, 104}), WidgetSprites::Ring, Color::FromRgb(0x2c4a6b));
    slot.LeagueMark = AddImage(picture, "League", At({48, -44}, {44, 44}));
    slot.ScreenName = AddValue(full, "Name", -182, 28, Theme::Text);
    slot.Flag = AddImage(full, "Flag", At(Align::Top, {-80, -232}, {42, 28}));
    slot.Points = AddValue(full, "Points", -216, 26, Theme::Gold);
    // AddValue makes labels 240 wide, which would reach from -120 to 120 and cover the flag
    // centred at -80, so this one is narrowed afterwards.
    slot.Points->GetRectTransform()->SizeDelta = {140, 34};
    slot.Chips = AddValue(full, "Chips", -256, 24, Theme::MutedText);
    slot.Wins = AddValue(full, "Wins", -290, 24, Theme::MutedText);
    Image& ready =
        AddImage(full, "Ready", At(Align::TopRight, {-14, -14}, {40, 40}), WidgetSprites::Check, Theme::Primary);
    slot.ReadyIconGO = ready.GetGameObject();
    Image& admin = AddImage(full, "Admin", At(Align::TopLeft, {14, -14}, {40, 40}), WidgetSprites::Knob, Theme::Gold);
    slot.AdminIconGO = admin.GetGameObject();
    // The button sits in the same corner as "Admin", so the two would overlap if both were shown.
    Button& kick =
        AddIconButton(full, "Kick", At(Align::TopLeft, {14, -14}, {44, 44}), WidgetSprites::Close, Theme::Danger);
    kick.Clicked.Wire(&slot, &WaitingItem::Kick);
    slot.KickButton = kick.GetGameObject();
    // These start hidden because the UserRating overload of SetFullState touches none of the
    // three: in a rating game's slot the kick button would otherwise stay visible.
    kick.GetGameObject().SetActive(false);
    ready.GetGameObject().SetActive(false);
    admin.GetGameObject().SetActive(false);
    return slot;
}

void AddLoading(RectTransform& screen, PrepareGameAnimations& animations) {
    // Anchored along the bottom edge at full width, the strip starts one height too low, from -128
    // to 0, so it is out of sight until LoadingRect is moved up.
    GameObject& loading =
        AddBox(screen, "Loading", {{0, 0}, {1, 0}, {0.5f, 0}, {0, -LoadingHeight}, {0, LoadingHeight}});
    animations.LoadingRect = loading.GetRectTransform();
    AddPanel(loading, "Strip", Fill(), Theme::Sunken);
    Image& bar = AddImage(loading, "Bar", Fill(Insets{0, 56, 0, 56}), WidgetSprites::Fill, BarColor);
    // A filled image reveals its sprite from the left as the amount grows from 0 to 1, while its
    // rect keeps the full width.
    bar.Type = ImageType::Filled;
    bar.Fill = FillMethod::Linear;
    bar.Origin = FillOrigin::Left;
    bar.PreserveAspect = false;
    bar.SetFillAmount(0);
    animations.Progressbar = bar;
    // The glow starts at the left edge with a width of 0, in step with the empty bar, and grows
    // through its rect rather than a fill amount.
    Image& glow = AddImage(loading, "Glow", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, LoadingHeight}},
                           WidgetSprites::Shadow, BarColor.WithAlpha(0.35f));
    glow.PreserveAspect = false;
    animations.ProgressbarGradient = glow.GetRectTransform();
    AddLabel(loading, "Label", At({0, 34}, {600, 40}), Term("HintsAndPhrases/LoadingScreen/Title"),
             {.Size = 24, .Ink = Theme::MutedText, .Shrink = true});

    // The phrase is attached to the screen and not to the strip, so it does not move along with
    // LoadingRect.
    animations.FlyingText = LoadingScreenTemplate::AddFlyingText(screen.GetGameObject(), -150);
}

AutoRoomPrepare& BuildAutoRoom(Parent parent, qv::MenuAnimator& animator) {
    GameObject& object = AddBox(parent, "Prepare Game", Fill());
    Canvas& canvas = object.AddComponent<Canvas>();
    // Sizes and positions below are measured against this area, which is wide enough for the 900
    // row and the 1000 hint lines.
    canvas.ReferenceSize = Vector2{1334, 750};
    auto& prepare = object.AddComponent<AutoRoomPrepare>();
    auto& animations = object.AddComponent<AutoRoomPrepareAnimations>();
    prepare.MenuAnimator = animator;
    prepare.Animations = animations;
    prepare.RootCanvas = canvas;
    // The canvas fills the screen once it stands alone, so what slides away is its content.
    RectTransform& screen = *AddBox(object, "Root", Fill()).GetRectTransform();
    AddBackdrop(screen, "Background", Theme::Background);
    animations.RootRect = screen;

    GameObject& top = AddBox(screen, "Top", Fill());
    // One group over the title and the Leave button lets a single alpha fade them together.
    animations.TopGroup = top.AddComponent<CanvasGroup>();
    AddLabel(top, "Title", At(Align::Top, {0, -60}, {800, 70}), Term("Menu/PrepareGame/Title"), TitleStyle());
    AddButton(top, "Leave", At(Align::TopLeft, {30, -24}, {220, 72}), Term("Menu/PrepareGame/Leave"), Theme::Secondary)
        .Clicked.Wire(&prepare, &AutoRoomPrepare::Leave);

    GameObject& players = AddBox(screen, "Players", At({0, 20}, {900, SlotSize.y}));
    animations.PlayersRect = players.GetRectTransform();
    // The offsets come out as -300, 0 and 300. The order matters: entries 0 and 2 are taken below
    // as the outer players the transition handles by themselves, so they can be read only after
    // the loop.
    for (int i = 0; i < 3; ++i)
        prepare.UserItemViews.push_back(
            AddSlot(players, "Player" + std::to_string(i + 1), (static_cast<float>(i) - 1) * SlotSpacing));
    animations.Player1Rect = prepare.UserItemViews[0]->GetRectTransform();
    animations.Player3Rect = prepare.UserItemViews[2]->GetRectTransform();

    GameObject& hints = AddBox(screen, "Hints", At(Align::Bottom, {0, 40}, {1000, 150}));
    animations.HintsGroup = hints.AddComponent<CanvasGroup>();
    prepare.PlayersHint1 = AddTicker(hints, "Line1", 50);
    prepare.PlayersHint2 = AddTicker(hints, "Line2", 0);
    prepare.PlayersHint3 = AddTicker(hints, "Line3", -50);

    AddLoading(screen, animations);
    // The animator gets the outer object with the canvas, while the transition works on the inner
    // "Root".
    animator.PrepareGame = object.GetRectTransform();
    return prepare;
}

} // namespace qv::WaitingScreens
