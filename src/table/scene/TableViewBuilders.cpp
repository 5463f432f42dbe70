/*
 * Assembles the table's views from code: each builder creates the game objects, adds the view
 * components and stores references to the parts in the components' fields. AddSeat is the largest
 * and joins several components under one PlayerView, which is the handle the caller gets back. The
 * seat and status bar are laid out on a canvas, while the card slots, trick animators and
 * last-trick view are plain transforms under a root object. Parts that appear only on some event
 * are created hidden, so a freshly built view shows its resting state.
 */
#include "table/scene/TableViewBuilders.h"

#include "core/art/GameArt.h"
#include "core/images/SpriteNormalizer.h"
#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "table/views/CardsOnTable.h"
#include "table/views/FilledTimer.h"
#include "table/views/PlayerBacklight.h"
#include "table/views/PlayerTrick.h"
#include "table/views/PlayerTrump.h"
#include "table/views/PlayerView.h"
#include "table/views/PrevTable.h"
#include "table/views/PrevTableHelper.h"
#include "table/views/SeatBalloons.h"
#include "table/views/StatusBar.h"
#include "table/views/StatusBarMessage.h"
#include "table/views/TrickAnamition.h"

namespace qv::TableViewBuilders {

using namespace platform;

namespace {

constexpr Color Ink{1, 1, 1, 1};
constexpr Color Dim{0, 0, 0, 0.55f};

// The atlas is dereferenced straight away here and in GameSprite, so it has to be available before
// a view is built. The sprite itself may be null, which the builders check before they read its
// fields.
SpritePtr WidgetSprite(std::string_view name) {
    return Service<SpriteLibrary>().GetAtlas(WidgetSprites::Atlas)->GetSprite(name);
}

constexpr const char* DefaultAvatar = "Quorvane/Images Loader/default_texture";
constexpr float RingSize = 140;
constexpr float AvatarSize = 82;
constexpr float FrameSize = 96; // The league frames' native size at the seats' scale of 0.75.

SpritePtr GameSprite(const char* atlas, std::string_view name) {
    return Service<SpriteLibrary>().GetAtlas(atlas)->GetSprite(name);
}

// A radial fill starting at the top lets a timer show the remaining share of a turn by changing
// the fill alone, without resizing the image.
Image& Ring(GameObject& parent, std::string name, float size, Color color) {
    Image& ring = ui::AddImage(parent, std::move(name), ui::Sized(size, size), WidgetSprites::Ring, color);
    ring.Type = ImageType::Filled;
    ring.Fill = FillMethod::Radial;
    ring.Origin = FillOrigin::Top;
    return ring;
}

// It grows away from the avatar: rightwards for `side` 1, leftwards for -1.
template <class T>
T& AddBalloon(GameObject& seat, std::string name, Vector2 at, float height, float side) {
    // The balloon component goes on this outer box and the visible part on the "Container" child,
    // so the component stays active while the container is hidden.
    GameObject& object = ui::AddBox(seat, name, ui::At(at, {1, height}));
    T& balloon = object.AddComponent<T>();
    Image& back =
        ui::AddImage(object, "Container", ui::At({0, 0}, {55, height}), WidgetSprites::Panel, Color{1, 1, 1, 0.95f});
    // The pivot lies on the edge nearest the avatar, so a change of width moves only the far edge.
    // With side 1, widening from 55 to 100 pushes the right edge out by 45 and leaves the left one
    // in place.
    back.GetRectTransform()->Pivot = {side > 0 ? 0.0f : 1.0f, 0.5f};
    balloon.Container = &back.GetGameObject();
    balloon.BalloonsRect = back.GetRectTransform();
    balloon.AlphaGroup = &back.GetGameObject().AddComponent<CanvasGroup>();
    back.GetGameObject().SetActive(false);
    return balloon;
}

Text& Label(GameObject& parent, std::string name, Vector2 at, Vector2 size, float fontSize, Color ink = Ink) {
    Text& text = ui::AddLabel(parent, std::move(name), ui::At(at, size), "", {.Size = fontSize, .Ink = ink});
    // Labels can hold names chosen by players, so markup in them has to print as typed.
    text.RichText = false;
    return text;
}

// An empty child that serves only as a marker. The position is local, so it follows the parent's
// position and scale.
Transform& Point(GameObject& parent, std::string name, Vector3 at) {
    Transform& point = GameObject::Create(std::move(name), &parent).GetTransform();
    point.SetLocalPosition(at);
    return point;
}

} // namespace

// One seat: avatar in its ring, name, score, bid panel, trump sign and balloons. `side` is 1 when the balloons and
// the panel go to the right of the avatar, -1 to the left.
PlayerView& AddSeat(Canvas& canvas, std::string name, Anchor anchor, Vector2 at, float side, float scale,
                    UserPhotoViewer* photoViewer) {
    GameObject& object = ui::AddBox(canvas, std::move(name), ui::At(at, {150, 150}));
    // The scale is on the seat's root, so all offsets below are in unscaled seat units: at scale
    // 0.5 the plate's -74 ends up 37 under the avatar's centre.
    object.GetTransform().SetLocalScale({scale, scale, 1});
    PlayerView& view = object.AddComponent<PlayerView>();
    view.Anchor = anchor;

    auto& light = object.AddComponent<PlayerBacklight>();
    Image& glow = ui::AddImage(object, "Backlight", ui::Sized(160, 160), WidgetSprites::Circle);
    light.Backlight = &glow;
    light.BacklightGO = &glow.GetGameObject();
    view.Backlight = &light;

    auto& timer = object.AddComponent<FilledTimer>();
    // Three rings of one size lie on the same spot, each with its own colour; the green one also
    // serves the view as TimerCircle, so timer and view work on the same image.
    timer.ZeroFilledImage = &Ring(object, "Penalty", RingSize, {1, 1, 1, 1});
    timer.FirstFilledImage = &Ring(object, "Ring", RingSize, {0.45f, 0.95f, 0.5f, 1});
    timer.SecondFilledImage = &Ring(object, "Warning", RingSize, {1, 0.35f, 0.3f, 1});
    view.Timer = &timer;
    view.TimerCircle = timer.FirstFilledImage;
    // Green and gold share one sprite, so switching between them does not change the ring's shape.
    view.TimerCircleGreen = view.TimerCircleGold = WidgetSprite(WidgetSprites::Ring);

    // The avatar's box takes the presses: its picture, offline sign and frame lie in it.
    GameObject& avatarBox = ui::AddBox(object, "Avatar", ui::Sized(AvatarSize, AvatarSize));
    Image& avatar = ui::AddImage(avatarBox, "Picture", ui::Sized(AvatarSize, AvatarSize));
    avatar.Round = true; // Within the league frame's ring.
    const SpritePtr defaultAvatar = GameSprite(GameArt::Pictures, DefaultAvatar);
    avatar.SetSprite(defaultAvatar); // Until the player's own picture comes.
    // The normalizer gets both the picture and the 82 by 82 box it has to fit, since players'
    // pictures come in other sizes than the default one.
    view.Avatar = &avatarBox.AddComponent<SpriteNormalizer>();
    view.Avatar->Image = &avatar;
    view.Avatar->BoundingBox = avatarBox.GetRectTransform();
    light.AvatarRect = avatarBox.GetRectTransform();
    // Without the default sprite there is no texture to take, and the view's field stays as it
    // was.
    if (defaultAvatar)
        view.DefaultAvatarTexture = defaultAvatar->Source;
    view.PhotoViewer = photoViewer;
    avatar.RaycastTarget = true;
    auto& presses = avatarBox.AddComponent<EventTrigger>();
    // Press and release are both needed: the view tells a short press, which opens the profile,
    // from a long one, which opens the photo.
    presses.PointerDown.Wire(&view, &PlayerView::AvatarPointerDown);
    presses.PointerUp.Wire(&view, &PlayerView::AvatarPointerUp);

    Image& lock = ui::AddImage(avatarBox, "Offline", ui::Fill(), WidgetSprites::Panel, Color{0, 0, 0, 0.6f});
    ui::AddLabel(lock, "Label", ui::Fill(), ui::Term("GamePlay/Seat/Offline"),
                 {.Size = 16, .Ink = Ink, .Shrink = true});
    // The label is a child of the cover, so switching this one object shows or hides both.
    lock.GetGameObject().SetActive(false);
    view.OfflineLock = &lock.GetGameObject();

    // The league's frame until the seated player's own is known; the scene's frame painter sizes it.
    Image& frame = ui::AddImage(avatarBox, "Frame", ui::Sized(FrameSize, FrameSize));
    frame.SetSprite(GameSprite(GameArt::Leagues, "league frame newbie"));
    // The frame is 96 wide over a picture of 82, so without this a press on the 7 units that stick
    // out on each side would miss. Frame and picture share the parent that holds the trigger.
    frame.RaycastTarget = true;
    view.LeagueFrame = &frame;
    // The mark goes on the balloons' side and the trump sign on the other: with side 1 they are
    // centred at x = 40 and x = -58.
    Image& mark = ui::AddImage(object, "League Mark", ui::At({side * 40, 40}, {34, 34}));
    mark.GetGameObject().SetActive(false);
    view.LeagueMark = &mark;
    view.UserGiftPoint = &Point(object, "Gift Point", {0, 0, 0});

    Image& plate = ui::AddImage(object, "Plate", ui::At({0, -74}, {150, 52}), WidgetSprites::Panel, Dim);
    view.ScreenNameText = &Label(plate.GetGameObject(), "Name", {0, 11}, {146, 26}, 20);
    view.ScreenNameText->Ellipsis = true; // A wide name of eleven letters loses more of them.
    view.ScoreText = &Label(plate.GetGameObject(), "Score", {0, -12}, {146, 24}, 20);
    // Bolts, barrel attempts and surrender bolts, each after its mark.
    Image& marks = ui::AddImage(object, "Marks", ui::At({0, -111}, {150, 22}), WidgetSprites::Panel, Dim);
    // Each art name is paired with the view's field that receives its text, so one loop builds all
    // three counters. The name must match a sprite in the score marks atlas.
    const std::pair<const char*, Ref<Text>*> counters[] = {
        {"bolt", &view.BoltsText}, {"barrel", &view.BarrelsText}, {"surrender bolt", &view.SurrenderBoltsText}};
    for (int i = 0; i < 3; ++i) {
        // The columns are centred at -50, 0 and 50. In the first, the mark sits at -61 and the
        // count at -40, left-aligned so that longer numbers grow away from the mark.
        const float x = -50.0f + 50.0f * static_cast<float>(i);
        ui::AddImage(marks, counters[i].first, ui::At({x - 11, 0}, {18, 18}))
            .SetSprite(GameSprite(GameArt::ScoreMarks, counters[i].first));
        Text& value =
            Label(marks.GetGameObject(), std::string(counters[i].first) + " count", {x + 10, 0}, {26, 20}, 16);
        value.Alignment = Align::Left;
        value.SetText("0");
        *counters[i].second = &value;
    }

    // At side 1 the panel spans x from 78 to 158, which clears the plate's right edge at 75 by 3
    // units. Its 52 units of height are split into two rows of 26: ordered above, taken below.
    GameObject& panel = ui::AddBox(object, "Trick", ui::At({side * 118, -74}, {80, 52}));
    panel.AddComponent<Animator>();
    auto& trick = panel.AddComponent<PlayerTrick>();
    ui::AddImage(panel, "Ordered", ui::At({0, 13}, {80, 26}), WidgetSprites::Panel, Dim);
    trick.OrderedValue = &Label(panel, "OrderedValue", {0, 13}, {76, 24}, 18);
    // One sprite stands for all three backgrounds, so a switch between them does not show in the
    // picture.
    trick.GreenBackground = trick.YellowBackground = trick.RedBackground = WidgetSprite(WidgetSprites::Panel);
    trick.TakenBackground = &ui::AddImage(panel, "Taken", ui::At({0, -13}, {80, 26}), WidgetSprites::Panel, Dim);
    trick.TakenValue = &Label(panel, "TakenValue", {0, -13}, {76, 24}, 18);
    view.Trick = &trick;

    auto& trump = ui::AddBox(object, "Trump", ui::At({-side * 58, 52}, {40, 40})).AddComponent<PlayerTrump>();
    // Container is the sign inside the box, not the box itself, so the PlayerTrump component stays
    // active when the sign is hidden.
    trump.Container =
        &ui::AddImage(trump, "Sign", ui::Sized(40, 40), WidgetSprites::Circle, {1, 1, 1, 0.95f}).GetGameObject();
    trump.Suit = &ui::AddImage(*trump.Container, "Suit", ui::Sized(28, 28));
    // The marriage balloon below lists the suits in the same order, so an index means the same
    // suit in both. Index 1, used next for the size, is suit_S.
    for (const char* suit : {"suit_I", "suit_S", "suit_C", "suit_D", "suit_H", "suit_A"})
        trump.SuitSprites.push_back(GameSprite(GameArt::Suits, suit));
    if (const SpritePtr& sprite = trump.SuitSprites[1])
        trump.Suit->PixelsPerUnit = sprite->Region.Size().y / 26; // Its native size then fits the sign.
    view.PlayerTrump = &trump;

    // The bid and phrase balloons share one spot at y = 30, while the marriage balloon sits at
    // -20. With heights of 40 they span 10 to 50 and -40 to 0, so a marriage can show beside
    // either without overlap.
    const float balloonX = side > 0 ? 58 : -58;
    auto& bid = AddBalloon<BalloonOrderAnimator>(object, "BidBalloon", {balloonX, 30}, 40, side);
    bid.TextMesh = &Label(*bid.Container, "Bid", {45, 0}, {80, 36}, 24, {0.1f, 0.1f, 0.1f, 1});
    // Anchored to the container's left edge, the text keeps its place from 5 to 85 units inside it
    // whatever width the balloon has at the moment.
    bid.TextMesh->GetRectTransform()->AnchorMin = bid.TextMesh->GetRectTransform()->AnchorMax = {0, 0.5f};
    view.BalloonOrderAnimator = &bid;

    auto& phrase = AddBalloon<BalloonPhraseAnimator>(object, "PhraseBalloon", {balloonX, 30}, 40, side);
    GameObject& row = ui::AddRow(*phrase.Container, "Row", ui::Fill()).GetGameObject();
    // Both labels start 1 unit wide and are fitted to their text below, so the row can put the
    // message right after a name of any length.
    phrase.TextMesh1 = &ui::AddLabel(row, "Name", ui::Sized(1, 36), "", {.Size = 20, .Ink = {0.2f, 0.4f, 0.8f, 1}});
    phrase.TextMesh2 = &ui::AddLabel(row, "Message", ui::Sized(1, 36), "", {.Size = 20, .Ink = {0.1f, 0.1f, 0.1f, 1}});
    ui::FitContent(*phrase.TextMesh1, Axis::Horizontal);
    ui::FitContent(*phrase.TextMesh2, Axis::Horizontal);
    phrase.AdditionalEndRectWidth = 24;
    view.BalloonPhraseAnimator = &phrase;

    auto& marriage = AddBalloon<BalloonMarriageAnimator>(object, "MarriageBalloon", {balloonX, -20}, 40, side);
    for (const char* suit : {"suit_I", "suit_S", "suit_C", "suit_D", "suit_H", "suit_A"}) {
        // All six signs lie on the same spot, hidden, so only one should be shown at a time.
        // Centred 30 units from the left edge, a sign is in the middle of the final width of 60.
        Image& sign = ui::AddImage(*marriage.Container, suit, ui::At({0, 0.5f}, {30, 0}, {28, 28}));
        sign.SetSprite(GameSprite(GameArt::Suits, suit));
        sign.GetGameObject().SetActive(false);
        marriage.Containers.push_back(&sign.GetGameObject());
        // One width per container, added in the same step, so that both lists keep equal length
        // and matching indices.
        marriage.EndRectWidths.push_back(60);
    }
    view.BalloonMarriageAnimator = &marriage;
    return view;
}

StatusBar& AddStatusBar(Canvas& canvas, Vector2 at, float width) {
    // The box is placed by its centre, so half the width is added to keep `at` on the left edge:
    // with x = -500 and width 400 the centre is at -300.
    GameObject& root = ui::AddBox(canvas, "StatusBar", ui::At(at + Vector2{width / 2, 0}, {width, 24}));
    auto& bar = root.AddComponent<StatusBar>();
    bar.ContainerTransform = root.GetRectTransform();
    bar.LinesFitText = true;
    // Standing on its lower edge, as high as its wrapped text: the lines above move up by the new line's height.
    GameObject& line = ui::AddBox(root, "Line", {Align::Center, Align::Center, Align::Bottom, {}, {width, 22}});
    auto& message = line.AddComponent<StatusBarMessage>();
    Text& text = line.AddComponent<Text>();
    text.FontSize = 18;
    text.RichText = false;
    text.Alignment = Align::Left;
    message.TextMesh = &text;
    message.ThisTransform = line.GetRectTransform();
    // This line is the pattern for the messages and not a message itself, so it stays hidden.
    line.SetActive(false);
    bar.StatusMessageTemplate = &line;
    return bar;
}

CardsOnTable& AddCardsOnTable(GameObject& root, const std::array<Vector3, 4>& slots) {
    auto& table = GameObject::Create("CardsOnTable", &root).AddComponent<CardsOnTable>();
    GameObject& object = table.GetGameObject();
    // The array order is Bot, Left, Top, Right; a caller that passes another order puts cards in
    // front of the wrong players.
    table.BotPosition = &Point(object, "Bot", slots[0]);
    table.LeftPosition = &Point(object, "Left", slots[1]);
    table.TopPosition = &Point(object, "Top", slots[2]);
    table.RightPosition = &Point(object, "Right", slots[3]);
    return table;
}

PrevTable& AddPrevTable(GameObject& root, const std::array<Vector3, 4>& gathers) {
    auto& prev = GameObject::Create("PrevTable", &root).AddComponent<PrevTable>();
    for (int a = 0; a < 2; ++a) {
        GameObject& object = GameObject::Create("TrickAnimation" + std::to_string(a + 1), &prev.GetGameObject());
        auto& animator = object.AddComponent<TrickAnamition>();
        animator.MoveContainer = &Point(object, "Container", {});
        // The gather points hang on the animation object, not on its Container, so they stay put
        // while the container moves towards one of them. Both animators get the same points.
        for (int i = 0; i < 4; ++i)
            animator.Positions[i] = &Point(object, "Gather" + std::to_string(i), gathers[i]);
        (a == 0 ? prev.TrickAnimation1 : prev.TrickAnimation2) = &animator;
    }
    return prev;
}

PrevTableHelper& AddPrevTableHelper(GameObject& root, Vector3 at, float scale, float moverDistance) {
    GameObject& object = GameObject::Create("PrevTableHelper", &root);
    // A world position, unlike the local ones that Point sets, so `at` holds wherever the root
    // stands.
    object.GetTransform().SetPosition(at);
    auto& helper = object.AddComponent<PrevTableHelper>();
    GameObject& mover = GameObject::Create("Mover", &object);
    // The scale affects only what lies under the mover: at 0.5 the left point is 41 units out
    // instead of 82. The three start points below are children of the unscaled object, so
    // `moverDistance` stays in full units.
    mover.GetTransform().SetLocalScale(Vector3::All(scale));
    helper.Mover = &mover.GetTransform();
    helper.BotPosition = &Point(mover, "Bot", {0, -12, 0});
    helper.LeftPosition = &Point(mover, "Left", {-82, 6, 0});
    helper.RightPosition = &Point(mover, "Right", {82, 6, 0});
    helper.BotMoverPosition = &Point(object, "BotMover", {0, -moverDistance, 0});
    helper.LeftMoverPosition = &Point(object, "LeftMover", {-moverDistance, 100, 0});
    helper.RightMoverPosition = &Point(object, "RightMover", {moverDistance, 100, 0});
    GameObject& blackout = GameObject::Create("Blackout", &object);
    // Set in world space, which cancels the helper's own offset and keeps the blackout centred on
    // the frame.
    blackout.GetTransform().SetPosition({0, 0, -400}); // Between the table's cards and the copies.
    auto& dim = blackout.AddComponent<SpriteRenderer>();
    dim.SetSprite(GameSprite(GameArt::Tables, "table_standard")); // Drawn black over the whole frame.
    // An empty rectangle would mean dividing by zero, so the scale is then left alone. Otherwise
    // each axis is stretched separately: a sprite 569 wide on a screen of 1138 gets a factor of 2.
    if (const Rect drawn = dim.LocalRect(); drawn.width > 0 && drawn.height > 0)
        blackout.GetTransform().SetLocalScale(
            {CameraScaler::ScreenWidth640() / drawn.width, CameraScaler::ScreenHeight640() / drawn.height, 1});
    helper.Blackout = &dim;
    helper.GamePlayLockCollider = &GameObject::Create("GamePlayLockCollider", &object);
    return helper;
}

} // namespace qv::TableViewBuilders
