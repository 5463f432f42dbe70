#include "table/demo/TableDemoSeats.h"

#include "core/art/GameArt.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/cards/CardTemplate.h"
#include "table/views/CardsOnTable.h"
#include "table/views/PlayerView.h"
#include "table/views/PrevTable.h"
#include "table/views/PrevTableHelper.h"
#include "table/views/StatusBar.h"

namespace qv {

using namespace platform;

namespace {

constexpr Color Ink{1, 1, 1, 1};
constexpr Color Dim{0, 0, 0, 0.55f};

SpritePtr WidgetSprite(std::string_view name) {
    return Service<SpriteLibrary>().GetAtlas(WidgetSprites::Atlas)->GetSprite(name);
}

SpritePtr GameSprite(const char* atlas, std::string_view name) {
    return Service<SpriteLibrary>().GetAtlas(atlas)->GetSprite(name);
}

Image& Ring(GameObject& parent, std::string name, float size, Color color) {
    Image& ring = ui::AddImage(parent, std::move(name), ui::Sized(size, size), WidgetSprites::Ring, color);
    ring.Type = ImageType::Filled;
    ring.Fill = FillMethod::Radial;
    ring.Origin = FillOrigin::Top;
    return ring;
}

template <class T>
T& AddBalloon(GameObject& seat, std::string name, Vector2 at, float height) {
    GameObject& object = ui::AddBox(seat, name, ui::At(at, {1, height}));
    T& balloon = object.AddComponent<T>();
    Image& back = ui::AddImage(object, "Container", ui::At({0, 0}, {55, height}), WidgetSprites::Panel,
                               Color{1, 1, 1, 0.95f});
    back.GetRectTransform()->Pivot = {0, 0.5f};
    balloon.Container = &back.GetGameObject();
    balloon.BalloonsRect = back.GetRectTransform();
    balloon.AlphaGroup = &back.GetGameObject().AddComponent<CanvasGroup>();
    back.GetGameObject().SetActive(false);
    return balloon;
}

Text& Label(GameObject& parent, std::string name, Vector2 at, Vector2 size, float fontSize, Color ink = Ink) {
    Text& text = ui::AddLabel(parent, std::move(name), ui::At(at, size), "", {.Size = fontSize, .Ink = ink});
    text.RichText = false;
    return text;
}

// One seat: avatar in its ring, name, score, bid panel, trump sign and balloons. `side` is 1 when the balloons and
// the panel go to the right of the avatar, -1 to the left.
PlayerView& AddSeat(Canvas& canvas, std::string name, Anchor anchor, Vector2 at, float side) {
    GameObject& object = ui::AddBox(canvas, std::move(name), ui::At(at, {150, 150}));
    PlayerView& view = object.AddComponent<PlayerView>();
    view.Anchor = anchor;

    auto& light = object.AddComponent<PlayerBacklight>();
    Image& glow = ui::AddImage(object, "Backlight", ui::Sized(150, 150), WidgetSprites::Circle);
    light.Backlight = &glow;
    light.BacklightGO = &glow.GetGameObject();
    view.Backlight = &light;

    auto& timer = object.AddComponent<FilledTimer>();
    timer.ZeroFilledImage = &Ring(object, "Penalty", 120, {1, 1, 1, 1});
    timer.FirstFilledImage = &Ring(object, "Ring", 120, {0.45f, 0.95f, 0.5f, 1});
    timer.SecondFilledImage = &Ring(object, "Warning", 120, {1, 0.35f, 0.3f, 1});
    view.Timer = &timer;
    view.TimerCircle = timer.FirstFilledImage;
    view.TimerCircleGreen = view.TimerCircleGold = WidgetSprite(WidgetSprites::Ring);

    Image& frame = ui::AddImage(object, "Frame", ui::Sized(104, 104), WidgetSprites::Circle, {0.1f, 0.2f, 0.15f, 1});
    view.LeagueFrame = &frame;
    Image& avatar = ui::AddImage(object, "Avatar", ui::Sized(96, 96));
    view.Avatar = &avatar.GetGameObject().AddComponent<SpriteNormalizer>();
    view.Avatar->Image = &avatar;
    light.AvatarRect = avatar.GetRectTransform();

    Image& plate = ui::AddImage(object, "Plate", ui::At({0, -74}, {150, 52}), WidgetSprites::Panel, Dim);
    view.ScreenNameText = &Label(plate.GetGameObject(), "Name", {0, 11}, {146, 26}, 20);
    view.ScoreText = &Label(plate.GetGameObject(), "Score", {0, -12}, {146, 24}, 20);

    GameObject& panel = ui::AddBox(object, "Trick", ui::At({side * 118, -74}, {80, 52}));
    panel.AddComponent<Animator>();
    auto& trick = panel.AddComponent<PlayerTrick>();
    ui::AddImage(panel, "Ordered", ui::At({0, 13}, {80, 26}), WidgetSprites::Panel, Dim);
    trick.OrderedValue = &Label(panel, "OrderedValue", {0, 13}, {76, 24}, 18);
    trick.GreenBackground = trick.YellowBackground = trick.RedBackground = WidgetSprite(WidgetSprites::Panel);
    trick.TakenBackground = &ui::AddImage(panel, "Taken", ui::At({0, -13}, {80, 26}), WidgetSprites::Panel, Dim);
    trick.TakenValue = &Label(panel, "TakenValue", {0, -13}, {76, 24}, 18);
    view.Trick = &trick;

    auto& trump = ui::AddBox(object, "Trump", ui::At({-side * 58, 52}, {40, 40})).AddComponent<PlayerTrump>();
    trump.Container = &ui::AddImage(trump, "Sign", ui::Sized(40, 40), WidgetSprites::Circle, {1, 1, 1, 0.95f})
                           .GetGameObject();
    trump.Suit = &ui::AddImage(*trump.Container, "Suit", ui::Sized(28, 28));
    for (const char* suit : {"suit_I", "suit_S", "suit_C", "suit_D", "suit_H", "suit_A"})
        trump.SuitSprites.push_back(GameSprite(GameArt::Suits, suit));
    if (const SpritePtr& sprite = trump.SuitSprites[1])
        trump.Suit->PixelsPerUnit = sprite->Region.Size().y / 26; // Its native size then fits the sign.
    view.PlayerTrump = &trump;

    const float balloonX = side > 0 ? 58 : -58;
    auto& bid = AddBalloon<BalloonOrderAnimator>(object, "BidBalloon", {balloonX, 30}, 40);
    bid.TextMesh = &Label(*bid.Container, "Bid", {45, 0}, {80, 36}, 24, {0.1f, 0.1f, 0.1f, 1});
    bid.TextMesh->GetRectTransform()->AnchorMin = bid.TextMesh->GetRectTransform()->AnchorMax = {0, 0.5f};
    view.BalloonOrderAnimator = &bid;

    auto& phrase = AddBalloon<BalloonPhraseAnimator>(object, "PhraseBalloon", {balloonX, 30}, 40);
    GameObject& row = ui::AddRow(*phrase.Container, "Row", ui::Fill()).GetGameObject();
    phrase.TextMesh1 = &ui::AddLabel(row, "Name", ui::Sized(1, 36), "", {.Size = 20, .Ink = {0.2f, 0.4f, 0.8f, 1}});
    phrase.TextMesh2 = &ui::AddLabel(row, "Message", ui::Sized(1, 36), "", {.Size = 20, .Ink = {0.1f, 0.1f, 0.1f, 1}});
    ui::FitContent(*phrase.TextMesh1, Axis::Horizontal);
    ui::FitContent(*phrase.TextMesh2, Axis::Horizontal);
    phrase.AdditionalEndRectWidth = 24;
    view.BalloonPhraseAnimator = &phrase;

    auto& marriage = AddBalloon<BalloonMarriageAnimator>(object, "MarriageBalloon", {balloonX, -20}, 40);
    for (const char* suit : {"suit_I", "suit_S", "suit_C", "suit_D", "suit_H", "suit_A"}) {
        Image& sign = ui::AddImage(*marriage.Container, suit, ui::At({0, 0.5f}, {30, 0}, {28, 28}));
        sign.SetSprite(GameSprite(GameArt::Suits, suit));
        sign.GetGameObject().SetActive(false);
        marriage.Containers.push_back(&sign.GetGameObject());
        marriage.EndRectWidths.push_back(60);
    }
    view.BalloonMarriageAnimator = &marriage;
    return view;
}

StatusBar& AddStatusBar(Canvas& canvas) {
    GameObject& root = ui::AddBox(canvas, "StatusBar", ui::At({-500, -110}, {330, 24}));
    auto& bar = root.AddComponent<StatusBar>();
    bar.ContainerTransform = root.GetRectTransform();
    GameObject& line = ui::AddBox(root, "Line", ui::Sized(330, 22));
    auto& message = line.AddComponent<StatusBarMessage>();
    Text& text = line.AddComponent<Text>();
    text.FontSize = 18;
    text.RichText = false;
    text.Wrap = false;
    text.Alignment = Align::Left;
    message.TextMesh = &text;
    message.ThisTransform = line.GetRectTransform();
    line.SetActive(false);
    bar.StatusMessageTemplate = &line;
    return bar;
}

Transform& Point(GameObject& parent, std::string name, Vector3 at) {
    Transform& point = GameObject::Create(std::move(name), &parent).GetTransform();
    point.SetLocalPosition(at);
    return point;
}

CardsOnTable& AddCardsOnTable(GameObject& root) {
    auto& table = GameObject::Create("CardsOnTable", &root).AddComponent<CardsOnTable>();
    GameObject& object = table.GetGameObject();
    table.BotPosition = &Point(object, "Bot", {385, -45, -40});
    table.LeftPosition = &Point(object, "Left", {335, 25, -40});
    table.TopPosition = &Point(object, "Top", {385, 60, -40});
    table.RightPosition = &Point(object, "Right", {440, 20, -40});
    return table;
}

PrevTable& AddPrevTable(GameObject& root) {
    auto& prev = GameObject::Create("PrevTable", &root).AddComponent<PrevTable>();
    const Vector3 gathers[] = {{0, -250, -60}, {-400, 100, -60}, {0, 250, -60}, {400, 100, -60}};
    for (int a = 0; a < 2; ++a) {
        GameObject& object = GameObject::Create("TrickAnimation" + std::to_string(a + 1), &prev.GetGameObject());
        auto& animator = object.AddComponent<TrickAnamition>();
        animator.MoveContainer = &Point(object, "Container", {});
        for (int i = 0; i < 4; ++i)
            animator.Positions[i] = &Point(object, "Gather" + std::to_string(i), gathers[i]);
        (a == 0 ? prev.TrickAnimation1 : prev.TrickAnimation2) = &animator;
    }
    return prev;
}

PrevTableHelper& AddPrevTableHelper(GameObject& root) {
    GameObject& object = GameObject::Create("PrevTableHelper", &root);
    object.GetTransform().SetPosition({-250, 55, 0});
    auto& helper = object.AddComponent<PrevTableHelper>();
    GameObject& mover = GameObject::Create("Mover", &object);
    mover.GetTransform().SetLocalScale(Vector3::All(0.75f));
    helper.Mover = &mover.GetTransform();
    helper.BotPosition = &Point(mover, "Bot", {0, -12, 0});
    helper.LeftPosition = &Point(mover, "Left", {-82, 6, 0});
    helper.RightPosition = &Point(mover, "Right", {82, 6, 0});
    helper.BotMoverPosition = &Point(object, "BotMover", {0, -520, 0});
    helper.LeftMoverPosition = &Point(object, "LeftMover", {-520, 100, 0});
    helper.RightMoverPosition = &Point(object, "RightMover", {520, 100, 0});
    GameObject& blackout = GameObject::Create("Blackout", &object);
    blackout.GetTransform().SetPosition({0, 0, -400}); // Between the table's cards and the copies.
    auto& dim = blackout.AddComponent<SpriteRenderer>();
    dim.SetSprite(GameSprite(GameArt::Tables, "table_standard")); // The whole frame; drawn black.
    blackout.GetTransform().SetLocalScale(Vector3::All(1.0f));
    helper.Blackout = &dim;
    helper.GamePlayLockCollider = &GameObject::Create("GamePlayLockCollider", &object);
    return helper;
}

CardValue Value(const char* id, int status, CardRank rank, CardSuit suit) {
    return {id, status, rank, suit};
}

// Once every part is awake: a full state in play, then what the table's events add to it.
class SeatsDemo : public Component {
protected:
    void Start() override {
        Quorvane* table = Quorvane::Instance;
        if (!table)
            return;
        table->CardsOnTable->Init();
        for (PlayerView* view : table->Players)
            view->Init();
        GameCommand command;
        command.CommandType = "update_game";
        command.TableSize = 3;
        command.GameState = qv::GameState::Play;
        command.Position = 1;
        const char* names[] = {"Ann", "Beatrix Longname", "Cid"};
        for (int seat = 1; seat <= 3; ++seat) {
            auto user = std::make_shared<UserItem>();
            user->Id = "bot-" + std::to_string(seat);
            user->Username = names[seat - 1];
            user->Position = seat;
            user->Online = true;
            command.Players.push_back(user);
        }
        command.Bids = {{1, 0}, {2, 0}, {3, 120}};
        command.Takens = {{1, 0}, {3, 40}};
        command.Table = {Value("t1", 22, CardRank::rank_K, CardSuit::suit_H),
                         Value("t2", 23, CardRank::rank_Q, CardSuit::suit_H)};
        command.PrevTable = {Value("p1", 31, CardRank::rank_10, CardSuit::suit_C),
                             Value("p2", 32, CardRank::rank_A, CardSuit::suit_C),
                             Value("p3", 33, CardRank::rank_9, CardSuit::suit_C)};
        command.WonList = {3};
        command.TrumpSuit = CardSuit::suit_H;
        command.TrumpMaster = 3;
        command.WaitFor = 1;
        command.MoveTime = 20000;
        command.MoveTimeLeft = 14000;
        command.MoveTimePenalty = 4000;
        table->UpdateGame(command);

        const int scores[] = {310, -45, 880};
        for (int seat = 1; seat <= 3; ++seat) {
            PlayerView* view = table->GetPlayer(seat);
            if (!view)
                continue;
            view->SetScore(scores[seat - 1], 0, 0, 0);
            if (auto* image = view->Avatar ? view->Avatar->Image.Get() : nullptr)
                image->SetSprite(GameSprite(GameArt::Pictures, "Quorvane/Bots/" + std::to_string(seat)));
        }
        if (PlayerView* right = table->GetPlayer(3)) {
            right->ShowBalloonBid(120, true);
            right->SetTrumpSuit(CardSuit::suit_H);
        }
        if (PlayerView* left = table->GetPlayer(2))
            left->ShowBalloonPhrase("Beatrix", "Good luck!");
        if (table->StatusBar)
            table->StatusBar->AddMessage("Cid plays for 120");
        if (table->PrevTableHelper)
            table->PrevTableHelper->Show();
    }
};

} // namespace

void AddTableDemoSeats() {
    GameObject& root = GameObject::Create("Seats");
    Quorvane& table = root.AddComponent<Quorvane>();
    Canvas& canvas = ui::AddCanvas("Seats Canvas", 1);
    table.Players = {&AddSeat(canvas, "Seat Bot", Anchor::Bot, {548, -262}, -1),
                     &AddSeat(canvas, "Seat Left", Anchor::Left, {-590, 250}, 1),
                     &AddSeat(canvas, "Seat Right", Anchor::Right, {590, 250}, -1)};
    table.StatusBar = &AddStatusBar(canvas);
    table.CardsOnTable = &AddCardsOnTable(root);
    table.PrevTable = &AddPrevTable(root);
    table.PrevTableHelper = &AddPrevTableHelper(root);

    GameObject& sample = *Service<Templates>().Instantiate(CardTemplate::Path);
    sample.SetActive(false);
    PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = 8}});
    root.AddComponent<SeatsDemo>();
}

} // namespace qv
