/*
 * Shows a table in the middle of play without a game running behind it. AddTableDemoSeats builds
 * the views, hands them to a Quorvane controller and fills the card pool; seats and status bar go
 * on a canvas, while the cards' places hang under the scene root. SeatsDemo then finds the
 * controller through Quorvane::Instance, sends it one made-up state through UpdateGame, and calls
 * the views directly for scores, pictures, balloons and messages.
 */
#include "table/demo/TableDemoSeats.h"

#include "core/art/GameArt.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/cards/CardTemplate.h"
#include "table/scene/TableViewBuilders.h"
#include "table/views/CardsOnTable.h"
#include "table/views/PlayerView.h"
#include "table/views/PrevTable.h"
#include "table/views/PrevTableHelper.h"
#include "table/views/StatusBar.h"

namespace qv {

using namespace platform;

namespace {

SpritePtr GameSprite(const char* atlas, std::string_view name) {
    return Service<SpriteLibrary>().GetAtlas(atlas)->GetSprite(name);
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
        // The card places and the seats are initialised before UpdateGame, which has to show the
        // state on them.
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
        // The first number of each pair is the seat. Seat 3's 120 is the highest bid, so it has to
        // agree with TrumpMaster, the bid balloon and the status message below; the trump suit is
        // likewise given twice, here in the state and on the seat.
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
        // The move is already under way: 14000 of 20000 is left, or 70 percent, so the timer is
        // caught partly run down.
        command.MoveTimeLeft = 14000;
        command.MoveTimePenalty = 4000;
        table->UpdateGame(command);

        // Indexed by seat - 1; the negative score lets the minus sign be seen too.
        const int scores[] = {310, -45, 880};
        for (int seat = 1; seat <= 3; ++seat) {
            PlayerView* view = table->GetPlayer(seat);
            if (!view)
                continue;
            view->SetScore(scores[seat - 1], 0, 0, 0);
            // A seat without an avatar, or an avatar without an image, keeps its score and just
            // gets no picture. Seat 2 would take "Quorvane/Bots/2".
            if (auto* image = view->Avatar ? view->Avatar->Image.Get() : nullptr)
                image->SetSprite(GameSprite(GameArt::Pictures, "Quorvane/Bots/" + std::to_string(seat)));
        }
        if (PlayerView* right = table->GetPlayer(3)) {
            right->ShowBalloonBid(120, true);
            right->SetTrumpSuit(CardSuit::suit_H);
        }
        if (PlayerView* left = table->GetPlayer(2))
            left->ShowBalloonPhrase("Beatrix", Translate("Chat/good_luck"));
        if (table->StatusBar)
            table->StatusBar->AddMessage(Translate("StatusBar/CallBid", "Cid", 120));
        if (table->PrevTableHelper)
            table->PrevTableHelper->Show();
    }
};

} // namespace

void AddTableDemoSeats() {
    GameObject& root = GameObject::Create("Seats");
    Quorvane& table = root.AddComponent<Quorvane>();
    Canvas& canvas = ui::AddCanvas("Seats Canvas", 1);
    table.Players = {&TableViewBuilders::AddSeat(canvas, "Seat Bot", Anchor::Bot, {548, -248}, -1),
                     &TableViewBuilders::AddSeat(canvas, "Seat Left", Anchor::Left, {-590, 250}, 1),
                     &TableViewBuilders::AddSeat(canvas, "Seat Right", Anchor::Right, {590, 250}, -1)};
    table.StatusBar = &TableViewBuilders::AddStatusBar(canvas, {330, -120}, 330);
    // Both views take four places, running bottom, left, top, right by their coordinates, though
    // only three seats are built. Keep that order when moving one.
    table.CardsOnTable =
        &TableViewBuilders::AddCardsOnTable(root, {{{385, -45, -40}, {335, 25, -40}, {385, 60, -40}, {440, 20, -40}}});
    table.PrevTable =
        &TableViewBuilders::AddPrevTable(root, {{{0, -250, -60}, {-400, 100, -60}, {0, 250, -60}, {400, 100, -60}}});
    table.PrevTableHelper = &TableViewBuilders::AddPrevTableHelper(root, {-250, 55, 0}, 0.75f, 520);

    GameObject& sample = *Service<Templates>().Instantiate(CardTemplate::Path);
    sample.SetActive(false);
    // Eight cards cover the two on the table and the three of the previous trick, with three to
    // spare.
    PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = 8}});
    // Added last, when the controller has its views and the pool exists, since SeatsDemo relies on
    // both when it starts.
    root.AddComponent<SeatsDemo>();
}

} // namespace qv
