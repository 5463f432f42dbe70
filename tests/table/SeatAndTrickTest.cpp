/*
 * Builds a card table in code, with three seats, the cards in play, the last-trick view and a
 * status bar, and checks what a player would see as simulated time moves on. The fixture's
 * constructor runs before each test: it wires the scene, fills the card pool, initialises the
 * views and starts a game. Tests then take pooled cards, hand them to the table or call a seat,
 * and move the clock with Advance or Step. Checks made before such a wait cover what a call does
 * at once; those after it cover where the animations lead.
 */
#include "TableFixture.h"
#include "core/art/GameArt.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/builders/Graphics.h"
#include "support/LogCapture.h"
#include "table/cards/Card.h"
#include "table/cards/CardBackBank.h"
#include "table/cards/CardTemplate.h"
#include "table/views/CardsOnTable.h"
#include "table/views/PlayerView.h"
#include "table/views/PrevTable.h"
#include "table/views/PrevTableHelper.h"
#include "table/views/StatusBar.h"

namespace qv::test {
namespace {

using namespace platform;

// A seat view that notes when the hand is asked to light the marriage's partner up.
class LitSeat : public PlayerView {
public:
    // Each entry pairs the clock time of the request with the cards that LightUpCards gave at that
    // moment, so a test can check both the delay and the choice of cards. The overrides record the
    // call without passing it on to the base class.
    std::vector<std::pair<double, CardList>> LitUp;
    int ProfilesShown = 0;

    void LightUpMarriage() override { LitUp.emplace_back(Service<Clock>().Time(), LightUpCards()); }
    void ShowProfile() override { ++ProfilesShown; }
};

// The real controller with real seats, table, trick animators, last-trick view and status bar, and a card pool.
class SeatAndTrickTest : public ClientHarness {
protected:
    // Both arrays are indexed by the Anchor value, in the order bottom, left, top, right:
    // Anchor::Right reads Slots[3], at x = 200. The gather points lie further out in the same
    // directions and 50 nearer in z, so a gathered card cannot be mistaken for one still in its
    // slot.
    static constexpr Vector3 Slots[] = {{0, -100, 0}, {-200, 0, 0}, {0, 100, 0}, {200, 0, 0}};
    static constexpr Vector3 Gathers[] = {{0, -150, -50}, {-300, 0, -50}, {0, 150, -50}, {300, 0, -50}};

    // The order of these steps matters. Build sets the references that the controller and the
    // views work with, and one frame passes before the pool is made from an instantiated card. The
    // table and the seats are initialised next, and the game update comes last because it decides
    // which player each seat shows.
    SeatAndTrickTest() {
        Build([this] {
            auto& bank = GameObject::Create("Bank").AddComponent<CardBackBank>();
            bank.Atlas = Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks);
            GameObject& root = GameObject::Create("Table");
            Table = &root.AddComponent<Quorvane>();
            Canvas& canvas = ui::AddCanvas("Canvas");
            const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
            for (int i = 0; i < 3; ++i)
                Table->Players.push_back(&AddSeat(canvas, anchors[i], i));
            AddStatusBar(canvas);
            AddCardsOnTable(root);
            AddPrevTable(root);
            AddPrevTableHelper(root);
        });
        Step();
        GameObject& sample = *Service<Templates>().Instantiate(CardTemplate::Path);
        sample.SetActive(false);
        // The switched-off sample is what the pool copies; it is not a card in play. These tests
        // hold at most three cards at a time, so twelve leave plenty of room.
        PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = 12}});
        Table->CardsOnTable->Init();
        for (PlayerView* view : Table->Players)
            view->Init();
        Table->UpdateGame(MakeCommand(qv::GameState::Play, 1)); // Seat 1 Bot, 2 Left, 3 Right.
        Step();
    }

    // Index and player number differ by one: Seat(1) is the left seat and shows player 2, Seat(2)
    // is the right seat and shows player 3. The cast holds because AddSeat gives every entry of
    // Players a LitSeat.
    LitSeat& Seat(int index) const { return static_cast<LitSeat&>(*Table->Players[index]); }

    // Sets a pooled card up as if it came from a hand. The reset comes first because a reused
    // object can carry state from its last use, and it must not undo the value set after it. The
    // card starts at y = -300, away from all four slots, so a test that finds it in a slot knows
    // that it moved there. The counter gives each card taken in a test its own id.
    Card& TakeCard(CardRank rank, CardSuit suit, int status) {
        Card& card = *PoolManager::GetObject("Card")->GetComponent<Card>();
        card.SetDefaultState();
        card.SetValue(CardValue{std::to_string(_nextId++), status, rank, suit});
        card.SetIsOpened(true);
        card.GetTransform().SetPosition({0, -300, -20});
        card.GetTransform().SetLocalScale(Vector3::All(0.52f));
        return card;
    }

    Ref<Quorvane> Table;
    // Index 0 is the view's TrickAnimation1 and index 1 its TrickAnimation2, so tests can ask
    // which of the two took a trick.
    std::array<Ref<TrickAnamition>, 2> Animators;
    std::array<Ref<Transform>, 4> SlotPoints;

private:
    LitSeat& AddSeat(Canvas& canvas, Anchor anchor, int index) {
        GameObject& object = ui::AddBox(canvas, "Seat" + std::to_string(index));
        auto& view = object.AddComponent<LitSeat>();
        view.Anchor = anchor;
        view.ScreenNameText = &ui::AddLabel(object, "Name", ui::Sized(200, 30));
        view.ScoreText = &ui::AddLabel(object, "Score", ui::Sized(200, 30));
        GameObject& panel = ui::AddBox(object, "Trick");
        panel.AddComponent<Animator>();
        auto& trick = panel.AddComponent<PlayerTrick>();
        trick.OrderedValue = &ui::AddLabel(panel, "Ordered", ui::Sized(60, 30));
        trick.TakenValue = &ui::AddLabel(panel, "Taken", ui::Sized(60, 30));
        trick.TakenLabel = &ui::AddLabel(panel, "TakenLabel", ui::Sized(60, 30));
        trick.TakenBackground = &ui::AddImage(panel, "TakenBack", ui::Sized(60, 30));
        // Green and yellow need separate objects, even without a picture, because the bid test
        // compares the pointers. With two nulls or one shared sprite it would pass for either
        // colour.
        trick.GreenBackground = std::make_shared<Sprite>();
        trick.YellowBackground = std::make_shared<Sprite>();
        view.Trick = &trick;
        auto& marriage = ui::AddBox(object, "Marriage").AddComponent<BalloonMarriageAnimator>();
        marriage.Container = &ui::AddBox(marriage, "Container");
        marriage.BalloonsRect = marriage.Container->GetRectTransform();
        marriage.AlphaGroup = &marriage.Container->AddComponent<CanvasGroup>();
        marriage.EndRectWidths = {55, 80, 80, 80, 80, 90};
        marriage.Container->SetActive(false);
        view.BalloonMarriageAnimator = &marriage;
        auto& trump = ui::AddBox(object, "Trump").AddComponent<PlayerTrump>();
        trump.Container = &ui::AddBox(trump, "Sign");
        trump.Suit = &ui::AddImage(*trump.Container, "Suit", ui::Sized(20, 20));
        // Indexed by suit, with spades, clubs, diamonds and hearts at 1 to 4; the hearts test
        // reads entry 4. Each suit has its own object so that a comparison shows which one was
        // picked.
        trump.SuitSprites = {nullptr,
                             std::make_shared<Sprite>(),
                             std::make_shared<Sprite>(),
                             std::make_shared<Sprite>(),
                             std::make_shared<Sprite>(),
                             nullptr};
        view.PlayerTrump = &trump;
        return view;
    }

    void AddStatusBar(Canvas& canvas) {
        GameObject& root = ui::AddBox(canvas, "Status");
        auto& bar = root.AddComponent<StatusBar>();
        bar.ContainerTransform = root.GetRectTransform();
        GameObject& line = ui::AddBox(root, "Line", ui::Sized(300, 20));
        auto& message = line.AddComponent<StatusBarMessage>();
        message.TextMesh = &line.AddComponent<Text>();
        message.ThisTransform = line.GetRectTransform();
        line.SetActive(false);
        bar.StatusMessageTemplate = &line;
        Table->StatusBar = &bar;
    }

    void AddCardsOnTable(GameObject& root) {
        auto& table = GameObject::Create("CardsOnTable", &root).AddComponent<CardsOnTable>();
        for (int i = 0; i < 4; ++i) {
            SlotPoints[i] = &GameObject::Create("Slot" + std::to_string(i), &table.GetGameObject()).GetTransform();
            SlotPoints[i]->SetPosition(Slots[i]);
        }
        table.BotPosition = SlotPoints[0];
        table.LeftPosition = SlotPoints[1];
        table.TopPosition = SlotPoints[2];
        table.RightPosition = SlotPoints[3];
        Table->CardsOnTable = &table;
    }

    void AddPrevTable(GameObject& root) {
        auto& prev = GameObject::Create("PrevTable", &root).AddComponent<PrevTable>();
        // Each animator has its own container and its own four gather points, so a trick that is
        // still held or moving shares no transform with the next one.
        for (int a = 0; a < 2; ++a) {
            GameObject& object = GameObject::Create("Trick" + std::to_string(a), &prev.GetGameObject());
            auto& animator = object.AddComponent<TrickAnamition>();
            animator.MoveContainer = &GameObject::Create("Container", &object).GetTransform();
            for (int i = 0; i < 4; ++i) {
                animator.Positions[i] = &GameObject::Create("Gather" + std::to_string(i), &object).GetTransform();
                animator.Positions[i]->SetPosition(Gathers[i]);
            }
            Animators[a] = &animator;
        }
        prev.TrickAnimation1 = Animators[0];
        prev.TrickAnimation2 = Animators[1];
        Table->PrevTable = &prev;
    }

    void AddPrevTableHelper(GameObject& root) {
        auto& helper = GameObject::Create("PrevTableHelper", &root).AddComponent<PrevTableHelper>();
        GameObject& mover = GameObject::Create("Mover", &helper.GetGameObject());
        helper.Mover = &mover.GetTransform();
        // The parent decides what a point is for. The three seat points hang under the mover and
        // travel with it, together with any card placed on them. The BotMover, LeftMover and
        // RightMover points hang under the helper instead and stay put, 600 units out, as fixed
        // places for the mover's way in and out.
        const auto point = [&](const char* name, Vector3 at, GameObject* parent) {
            Transform& transform = GameObject::Create(name, parent).GetTransform();
            transform.SetLocalPosition(at);
            return Ref<Transform>(&transform);
        };
        helper.BotPosition = point("Bot", {0, -80, 0}, &mover);
        helper.LeftPosition = point("Left", {-80, 0, 0}, &mover);
        helper.RightPosition = point("Right", {80, 0, 0}, &mover);
        helper.BotMoverPosition = point("BotMover", {0, -600, 0}, &helper.GetGameObject());
        helper.LeftMoverPosition = point("LeftMover", {-600, 0, 0}, &helper.GetGameObject());
        helper.RightMoverPosition = point("RightMover", {600, 0, 0}, &helper.GetGameObject());
        helper.Blackout = &GameObject::Create("Blackout", &helper.GetGameObject()).AddComponent<SpriteRenderer>();
        helper.GamePlayLockCollider = &GameObject::Create("Lock", &helper.GetGameObject());
        Table->PrevTableHelper = &helper;
    }

    int _nextId = 0;
};

// Depth shrinks by 2 with each card played, starting from 10: left lies at its slot's z + 10,
// right at + 8 and bottom at + 6, where smaller is nearer. The seats play in another order than
// that of the Anchor values, so a depth taken from the seat would fail here. All three cards have
// status 21, so it is the anchor passed in that picks the slot.
TEST_F(SeatAndTrickTest, TheCardsOfATrickLieEachNearerThanTheOneBefore) {
    CardsOnTable& table = *Table->CardsOnTable;
    const Anchor anchors[] = {Anchor::Left, Anchor::Right, Anchor::Bot};
    std::vector<Ref<Card>> cards;
    for (const Anchor anchor : anchors) {
        cards.push_back(&TakeCard(CardRank::rank_9, CardSuit::suit_S, 21));
        table.ReceiveHitCard(*cards.back(), anchor);
    }
    EXPECT_EQ(table.CardsCount(), 3);
    Advance(2);
    const float expected[] = {10, 8, 6};
    for (int i = 0; i < 3; ++i) {
        const Vector3 slot = Slots[static_cast<int>(anchors[i])];
        EXPECT_NEAR(cards[i]->GetTransform().Position().z, slot.z + expected[i], 1e-3) << i;
        EXPECT_NEAR(cards[i]->GetTransform().Position().x, slot.x, 1e-3) << i;
        EXPECT_EQ(cards[i]->GetGameObject().Parent(), &SlotPoints[int(anchors[i])]->GetGameObject());
    }
}

// The list names the bottom card first, yet the right card gets depth 10 and the bottom one 8:
// SetCards lays cards by play order, while GetCards keeps the order of the list. CardDepth is the
// depth the next card will take, 10 - 2 * 2 = 6 here. If a rebuild left it at 10, the next card
// would share a depth with the one that led.
TEST_F(SeatAndTrickTest, ARebuiltTableLeavesTheNextCardItsPlaceInPlayOrder) {
    CardsOnTable& table = *Table->CardsOnTable;
    // Seat 3 (Right) led, seat 1 (Bot) followed.
    table.SetCards({CardValue{"a", 21, CardRank::rank_K, CardSuit::suit_H},
                    CardValue{"b", 23, CardRank::rank_9, CardSuit::suit_H}});
    ASSERT_EQ(table.CardsCount(), 2);
    EXPECT_FLOAT_EQ(table.CardDepth(), 6);
    const Card& bot = *table.GetCards()[0];
    const Card& right = *table.GetCards()[1];
    // Read without an Advance, because a rebuilt table puts its cards straight into place. The
    // card received further down travels, so its check waits two seconds.
    EXPECT_NEAR(right.GetTransform().Position().z, Slots[3].z + 10, 1e-3);
    EXPECT_NEAR(bot.GetTransform().Position().z, Slots[0].z + 8, 1e-3);
    EXPECT_TRUE(bot.IsOpened());
    EXPECT_FALSE(bot.IsValid());

    Card& next = TakeCard(CardRank::rank_A, CardSuit::suit_H, 22);
    table.ReceiveHitCard(next, Anchor::Left);
    Advance(2);
    EXPECT_NEAR(next.GetTransform().Position().z, Slots[1].z + 6, 1e-3);

    // An empty list clears the table and puts the depth back to 10, so the next trick starts at
    // the back again.
    table.SetCards({});
    EXPECT_EQ(table.CardsCount(), 0);
    EXPECT_FLOAT_EQ(table.CardDepth(), 10);
}

TEST_F(SeatAndTrickTest, ATrickWonByLeftEndsTurnedOverOffTheTableAfterItsTime) {
    CardsOnTable& table = *Table->CardsOnTable;
    std::vector<Ref<Card>> cards;
    for (const Anchor anchor : {Anchor::Bot, Anchor::Left, Anchor::Right}) {
        cards.push_back(&TakeCard(CardRank::rank_9, CardSuit::suit_C, 21));
        table.ReceiveHitCard(*cards.back(), anchor);
    }
    Advance(1.5);
    table.GrabFromTable(Anchor::Left);
    // The table gives up its cards within the call, before anything has moved, so its count is
    // ready for the next trick while this one is still on its way.
    EXPECT_EQ(table.CardsCount(), 0);
    EXPECT_EQ(Animators[1]->GetCards().size(), 3u); // The first trick goes to the second animator.
    const Transform& container = *Animators[1]->MoveContainer;
    // The goal is the left gather point plus the way off the table: (-300, 0, -50) + (-326, 500,
    // 0) = (-626, 500, -50). At 2.4 s after the grab the container is still more than one unit
    // away and at 2.5 s it has arrived, which pins the length of the whole move to within 0.1 s.
    const Vector3 end = Gathers[1] + Vector3{-326, 500, 0};

    Advance(1 + 1.4);
    EXPECT_GT((container.Position() - end).Magnitude(), 1);
    Advance(0.1);
    EXPECT_NEAR((container.Position() - end).Magnitude(), 0, 1e-3);
    // A half turn may be reported as 180 or -180, hence the absolute value. The cards are children
    // of the container, so they turn over with it.
    EXPECT_NEAR(std::abs(container.EulerAngles().y), 180, 0.01);
    for (const Ref<Card>& card : cards) {
        EXPECT_EQ(card->GetGameObject().Parent(), &container.GetGameObject());
        EXPECT_NEAR(card->CardAnimation->Bend->Angle, 0, 1e-4);
    }
}

// The cards of a trick go back to the pool when its animator takes another trick, not when its own
// animation ends. The first card is therefore still active after the second trick is grabbed and
// inactive after the third. Code that keeps a reference to a gathered card must expect the card to
// be reused from then on.
TEST_F(SeatAndTrickTest, TricksTakeTurnsOnTheTwoAnimatorsAndStayUntilTheTrickAfterNext) {
    PrevTable& prev = *Table->PrevTable;
    std::vector<int> used;
    std::vector<Ref<Card>> first;
    for (int trick = 0; trick < 3; ++trick) {
        TrickAnamition::Cards cards{&TakeCard(CardRank::rank_J, CardSuit::suit_D, 21)};
        if (trick == 0)
            first = cards;
        prev.GrabPrevTable(cards, Anchor::Bot);
        // Records 1 or 2 for the animator whose cards equal this trick's, and 0 if neither took
        // it.
        used.push_back(Animators[0]->GetCards() == cards ? 1 : Animators[1]->GetCards() == cards ? 2 : 0);
        if (trick == 1) {
            EXPECT_TRUE(first[0]->GetGameObject().ActiveSelf()); // Still held.
        }
        Advance(0.5);
    }
    EXPECT_EQ(used, (std::vector<int>{2, 1, 2}));
    EXPECT_FALSE(first[0]->GetGameObject().ActiveSelf()); // Back in the pool.
}

// The last digit of each status matches a seat number: 31 goes to Bot, 32 to Left and 33 to Right.
// The depths 8, 6 and 4 are local to the seat's point, so they hold wherever the mover is.
TEST_F(SeatAndTrickTest, TheLastTrickStacksUnderItsSeatsPoints) {
    PrevTableHelper& helper = *Table->PrevTableHelper;
    helper.SetCards({CardValue{"a", 31, CardRank::rank_9, CardSuit::suit_S},
                     CardValue{"b", 32, CardRank::rank_10, CardSuit::suit_S},
                     CardValue{"c", 33, CardRank::rank_A, CardSuit::suit_S}},
                    Anchor::Left);
    ASSERT_EQ(helper.GetCards().size(), 3u);
    const char* points[] = {"Bot", "Left", "Right"};
    const float depths[] = {8, 6, 4};
    for (int i = 0; i < 3; ++i) {
        const Card& card = *helper.GetCards()[i];
        EXPECT_EQ(card.GetGameObject().Parent()->Name(), points[i]);
        EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().z, depths[i]);
        EXPECT_TRUE(card.IsOpened());
    }

    // An empty list is refused with a log line, and the three cards already there stay.
    helper.SetCards({}, Anchor::Bot);
    EXPECT_EQ(helper.GetCards().size(), 3u);
    EXPECT_TRUE(Logs.Contains("SetCards zero"));
}

TEST_F(SeatAndTrickTest, TheLastTrickComesInOverTheDimmedTableAndAnInterruptedHideTakesItsShare) {
    PrevTableHelper& helper = *Table->PrevTableHelper;
    helper.Show(); // Empty: only closes.
    EXPECT_FALSE(helper.GamePlayLockCollider->ActiveSelf());

    helper.SetCards({CardValue{"a", 31, CardRank::rank_9, CardSuit::suit_S}}, Anchor::Left);
    // With a card set, the collider and the blackout are on as soon as Show returns, while the
    // mover and the dimming take up to 0.25 s to reach z = -500 and an alpha of 0.5.
    helper.Show();
    EXPECT_TRUE(helper.GamePlayLockCollider->ActiveSelf());
    EXPECT_TRUE(helper.Blackout->GetGameObject().ActiveSelf());
    Advance(0.25);
    EXPECT_NEAR(helper.Mover->LocalPosition().z, -500, 1e-3);
    EXPECT_NEAR(helper.Blackout->Alpha(), 0.5, 1e-4);

    helper.Hide();
    Advance(0.06);
    // A quarter of the way out; coming back takes the share that matches the distance covered.
    const float covered = helper.Mover->Position().Magnitude() / 600;
    // The mover is still on its way out, so this call has to pick it up from where it is and bring
    // it to the same end position as an undisturbed Show.
    helper.Show();
    EXPECT_TRUE(helper.IsPlaying());
    Advance(covered * 0.24 + 0.02);
    EXPECT_NEAR(helper.Mover->LocalPosition().z, -500, 1e-3);

    helper.Hide();
    Advance(0.25);
    EXPECT_FALSE(helper.GamePlayLockCollider->ActiveSelf());
    EXPECT_FALSE(helper.Blackout->GetGameObject().ActiveSelf());
    EXPECT_FALSE(helper.Mover->GetGameObject().ActiveSelf());
}

TEST_F(SeatAndTrickTest, TheBidPanelShowsDashesAndItsColourByTheTakenPoints) {
    PlayerTrick& trick = *Seat(1).Trick;
    struct Case {
        int Bid, Taken;
        const char* Ordered;
        const char* TakenText;
        bool Yellow;
    };
    // The four cases are the branches of the panel. A bid of 0 shows dashes for both numbers, and
    // -1 shows dots for both. With a bid of 120, 40 points taken give yellow because the bid is
    // not reached yet, and 130 give green. The two special bids are green as well.
    for (const Case c : {Case{0, 0, "—", "—", false}, Case{120, 40, "120", "40", true},
                         Case{120, 130, "120", "130", false}, Case{-1, 0, "...", "...", false}}) {
        Seat(1).SetBid(c.Bid, c.Taken);
        EXPECT_TRUE(trick.IsOpen()) << c.Bid;
        EXPECT_EQ(trick.OrderedValue->GetText(), c.Ordered) << c.Bid;
        EXPECT_EQ(trick.TakenValue->GetText(), c.TakenText) << c.Bid;
        EXPECT_EQ(trick.TakenBackground->GetSprite(), c.Yellow ? trick.YellowBackground : trick.GreenBackground);
        EXPECT_EQ(trick.TakenValue->GetColor(), c.Yellow ? trick.YellowValueColor : trick.GreenValueColor);
        EXPECT_EQ(trick.TakenLabel->GetColor(), c.Yellow ? trick.YellowLabelColor : trick.GreenLabelColor);
    }
    Seat(1).Surrender();
    EXPECT_FALSE(trick.IsOpen());
}

// The limit counts characters, not bytes: eleven letters of two bytes each survive, where a cut
// after 11 bytes would split the sixth one. Markup counts as ordinary characters, so
// "<b>Tenletter" with its 12 loses one letter, and with RichText off the tag is shown as typed.
TEST_F(SeatAndTrickTest, TheNameShowsElevenCharactersAndTheScoreItsColour) {
    UserItem user;
    user.Id = "u";
    user.Position = 2;
    user.Username = "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"; // 14 characters of two bytes each.
    Seat(1).SetUserInfo(user, false, false);
    EXPECT_EQ(Seat(1).ScreenNameText->GetText(), "ЖЖЖЖЖЖЖЖЖЖЖ…") << "cut, with an ellipsis";
    user.Username = "<b>Tenletter";
    Seat(1).SetUserInfo(user, false, false);
    EXPECT_EQ(Seat(1).ScreenNameText->GetText(), "<b>Tenlette…");
    EXPECT_FALSE(Seat(1).ScreenNameText->RichText);
    user.Username = "Elevenchars";
    Seat(1).SetUserInfo(user, false, false);
    EXPECT_EQ(Seat(1).ScreenNameText->GetText(), "Elevenchars") << "a name that fits is not cut";

    struct Case {
        int Score;
        Color Ink;
    };
    const Color red{255 / 255.0f, 186 / 255.0f, 167 / 255.0f, 1};
    const Color gold{243 / 255.0f, 214 / 255.0f, 136 / 255.0f, 1};
    const Color green{177 / 255.0f, 255 / 255.0f, 167 / 255.0f, 1};
    // Red is for scores below zero, gold from 880 upwards and green for what lies between. 879 and
    // 880 sit on either side of the limit, and 0 shows that zero is not treated as negative.
    for (const Case c : {Case{-5, red}, Case{880, gold}, Case{879, green}, Case{0, green}}) {
        Seat(1).SetScore(c.Score, 0, 0, 0);
        EXPECT_EQ(Seat(1).ScoreText->GetText(), std::to_string(c.Score));
        EXPECT_EQ(Seat(1).ScoreText->GetColor(), c.Ink) << c.Score;
    }
}

TEST_F(SeatAndTrickTest, AKingLedWithAHeartsMarriageAnnouncesAndLightsTheQueenOfTheOpponent) {
    Card& king = TakeCard(CardRank::rank_K, CardSuit::suit_H, 22);
    Table->CardsOnTable->ReceiveHitCard(king, Anchor::Left);
    LitSeat& seat = Seat(1);
    const double start = Service<Clock>().Time();
    seat.SetTrumpSuit(CardSuit::suit_H);
    EXPECT_TRUE(seat.PlayerTrump->Container->ActiveSelf());
    EXPECT_EQ(seat.PlayerTrump->Suit->GetSprite(), seat.PlayerTrump->SuitSprites[4]);

    Advance(0.34);
    EXPECT_FALSE(seat.BalloonMarriageAnimator->IsShown());
    Advance(0.02);
    EXPECT_TRUE(seat.BalloonMarriageAnimator->IsShown());
    Step(2);
    const auto& lines = *Table->StatusBar->Messages;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Text(), "Bea announces a marriage of hearts: 100");
    EXPECT_EQ(lines[1]->Text(), "Trump: ♥ hearts");

    Advance(0.3);
    ASSERT_EQ(seat.LitUp.size(), 1u);
    EXPECT_NEAR(seat.LitUp[0].first - start, 0.55, 1.0 / 60 + 1e-6);
    ASSERT_EQ(seat.LitUp[0].second.size(), 1u);
    EXPECT_TRUE(seat.LitUp[0].second[0].Is(CardRank::rank_Q, CardSuit::suit_H));

    // The same suit again for this seat announces nothing.
    seat.SetTrumpSuit(CardSuit::suit_H);
    Advance(1);
    EXPECT_EQ(Table->StatusBar->Messages->size(), 2u);
    EXPECT_EQ(seat.LitUp.size(), 1u);
}

// An ace marriage differs in three ways: no trump sign, one status line instead of two, and three
// partner cards. They are the aces of the suits other than the led diamond, in the order spades,
// clubs, hearts.
TEST_F(SeatAndTrickTest, AnAceMarriageLightsTheOtherAcesAndShowsNoTrumpSign) {
    Card& ace = TakeCard(CardRank::rank_A, CardSuit::suit_D, 23);
    Table->CardsOnTable->ReceiveHitCard(ace, Anchor::Right);
    LitSeat& seat = Seat(2);
    seat.SetTrumpSuit(CardSuit::suit_A);
    EXPECT_FALSE(seat.PlayerTrump->Container->ActiveSelf());
    Advance(0.6);
    ASSERT_EQ(seat.LitUp.size(), 1u);
    const CardList& lit = seat.LitUp[0].second;
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_TRUE(lit[0].Is(CardRank::rank_A, CardSuit::suit_S));
    EXPECT_TRUE(lit[1].Is(CardRank::rank_A, CardSuit::suit_C));
    EXPECT_TRUE(lit[2].Is(CardRank::rank_A, CardSuit::suit_H));
    ASSERT_EQ(Table->StatusBar->Messages->size(), 1u);
    EXPECT_EQ((*Table->StatusBar->Messages)[0]->Text(), "Cid announces an ace marriage: 200");
}

TEST_F(SeatAndTrickTest, WithoutALedCardNothingLightsUpAndAResetCancelsTheAnnouncement) {
    LitSeat& seat = Seat(1);
    seat.SetTrumpSuit(CardSuit::suit_S);
    // The reset comes in the same frame as the trump call, well before the balloon is due at about
    // 0.35 s. One second later the whole sequence would have run, so the empty lists show that its
    // pending steps were dropped and the sign was switched off again.
    seat.SetDefaultState();
    Advance(1);
    EXPECT_TRUE(seat.LitUp.empty());
    EXPECT_TRUE(Table->StatusBar->Messages->empty());
    EXPECT_FALSE(seat.PlayerTrump->Container->ActiveSelf());
}

TEST_F(SeatAndTrickTest, AShortPressOnAnAvatarOpensTheProfileAndALongOneDoesNot) {
    LitSeat& seat = Seat(1);
    const struct {
        double Held;
        int Shown;
    } presses[] = {{0.2, 1}, {0.5, 0}};
    for (const auto& press : presses) {
        // The same seat serves both presses, so the count starts afresh for each. A press of 0.2 s
        // opens the profile and one of 0.5 s does not; the limit lies somewhere between them.
        seat.ProfilesShown = 0;
        seat.AvatarPointerDown({});
        Advance(press.Held);
        seat.AvatarPointerUp({});
        EXPECT_EQ(seat.ProfilesShown, press.Shown) << press.Held;
    }
}

} // namespace
} // namespace qv::test
