/*
 * Runs one card game at a table and shows it to the seated users. Tick drives it: it runs the
 * timed steps that After has armed, then acts for a seat whose turn has run out. The WaitFor steps
 * ask for the next move, and SendTurn announces it and sets its deadline. A move such as Bid or
 * Play checks that it is awaited, clears the deadline, changes the game and leads to the next
 * step. Users get their own copies of the shared game state through ViewFor, without the cards
 * they may not see.
 */
#include "server/GameTable.h"

#include "engine/bots/Stupid2Bot.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <utility>

namespace qv::server {

namespace {

// The offline server's pauses, which the tables' animations need.
constexpr double NewGameUpdateDelay = 0.25;
// This and the next are counted from the making of the table, not from the step before: the game
// starts at 2.5 seconds and the first deal follows 2 seconds later.
constexpr double NewGameStartDelay = 2.5;
constexpr double NewGameDealDelay = 4.5;
constexpr double AfterDeal = 6.5;
constexpr double AfterGoldenDeal = 8;
constexpr double AfterWidow = 1;
constexpr double AfterDiscard = 2;
constexpr double AfterResults = 4;
constexpr double AfterLastResults = 3;
constexpr double AfterSurrender = 2.5;
constexpr double AfterRetake = 5;

const Stupid2Strategy& Bot() {
    // Made at the first call and shared by the tables, so it must keep no state of a game.
    static const Stupid2Strategy strategy;
    return strategy;
}

// Seconds before a bot answers, as long as an offline bot takes.
double BotThinking(GameState state) {
    const TimedBot::Pauses& pace = Stupid2Bot::Pace;
    const TimedBot::Pause pause = state == GameState::Bidding     ? pace.Bid
                                  : state == GameState::TakeWidow ? pace.Widow
                                                                  : pace.Other;
    return platform::Random::Range(pause.Min, pause.Max);
}

bool Contains(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

GameTable::GameTable(std::string id, std::vector<Seat> seats, const GameRules& rules, Deliver deliver, double now)
    : _id(std::move(id)), _seats(std::move(seats)), _deliver(std::move(deliver)), _now(now) {
    // Gives exactly SeatCount seats: missing ones are filled with a default Seat, extra ones are
    // dropped.
    _seats.resize(SeatCount);
    std::vector<UserItem> players;
    for (const Seat& seat : _seats) {
        UserItem player;
        player.Id = seat.UserId;
        player.Username = seat.Username;
        player.Position = static_cast<int>(players.size()) + 1;
        // Seated and connected; every player takes phrases, smiles and gifts.
        player.Online = true;
        player.ChatSettings = qv::ChatSettings{};
        players.push_back(player);
    }
    _game.Initialize(players, 1, platform::Random::Range(1, SeatCount + 1), rules);
    GameCommand& state = _game.State;
    state.GameId = state.CreatedGameId = _id;
    state.Server = "gameplay";
    state.RoomType = 1;
    // Arming sends nothing; the steps run when Tick is called with a later time, so `now` and Tick
    // must use the same clock.
    After(NewGameUpdateDelay, &GameTable::UpdateGame);
    After(NewGameStartDelay, &GameTable::GameStart);
    After(NewGameDealDelay, &GameTable::ReadyCards);
}

void GameTable::SetRoom(int roomType, int chipsBet) {
    _game.State.RoomType = roomType;
    _game.State.ChipsBet = chipsBet;
}

void GameTable::SetChatSettings(int seat, const ChatSettings& settings) {
    for (const auto& player : _game.State.Players)
        if (player && player->Position == seat)
            player->ChatSettings = settings;
}

std::optional<int> GameTable::SeatOf(std::string_view userId) const {
    // An away user still holds the seat, while a bot's id is not matched.
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!SeatAt(seat).IsBot && SeatAt(seat).UserId == userId)
            return seat;
    return std::nullopt;
}

void GameTable::After(double seconds, Step step) {
    // Counted from the time of the last Tick, or from the constructor's, not from a clock read
    // here.
    _timers.push_back({_now + seconds, step});
}

void GameTable::Tick(double now) {
    _now = now;
    // A step may arm new timers: run what is due one at a time, in the order due.
    for (;;) {
        auto due = std::ranges::min_element(_timers, {}, &Timer::Due);
        if (due == _timers.end() || due->Due > _now)
            break;
        // The step is copied and its timer erased before it runs, because it may add to or clear
        // _timers and so make `due` invalid.
        const Step step = due->Run;
        _timers.erase(due);
        (this->*step)();
    }
    if (_turnDue && *_turnDue <= _now) {
        // Cleared first, since the move made below may set the deadline of the next turn, which a
        // later reset would wipe.
        _turnDue.reset();
        // A user's expired turn marks the user as away; for a bot or an away seat the move is
        // simply made. One turn is played in a Tick, however late it comes.
        const int seat = State().WaitFor;
        if (seat >= 1 && seat <= SeatCount && !SeatAt(seat).IsBot && !IsAway(seat))
            TakeOver();
        else
            PlayForBot();
    }
}

GameCommand GameTable::ViewFor(int seat, std::string_view commandType) const {
    // Cards are hidden in a copy, as the game itself needs their faces.
    GameCommand view = State().DeepCopy();
    view.CommandType = std::string(commandType);
    view.Position = seat;
    // Relies on the order of GameState: from TakeWidow on, widow cards are open to everybody.
    const bool widowTurned = _widowShown || view.GameState >= GameState::TakeWidow;
    for (CardValue& card : view.Cards) {
        const int status = card.Status();
        // A hand card's status is the number of its seat. If seat 2 has just taken the widow, seat
        // 1 sees those cards in that hand until WaitForDiscard ends the showing, while the rest of
        // the hand stays hidden.
        const bool othersHand = CardStatus::IsHand(status) && status != seat;
        const bool turnedWidow = _widowShown && std::ranges::find(_widowIds, card.Id()) != _widowIds.end();
        if ((othersHand && !turnedWidow) || (CardStatus::IsWidow(status) && !widowTurned))
            card = card.CloneHidden();
    }
    view.FillStatusLists();
    // The playable cards would give away the hand of the seat to move, so the others get an empty
    // list.
    if (view.WaitFor != seat)
        view.ValidPlayCards.clear();
    // The scale stretches the turns of present users alone, as in SendTurn: with a scale of 2, a
    // MoveTime of 30 is shown as 60.
    if (const int turn = view.WaitFor; turn >= 1 && turn <= SeatCount && !SeatAt(turn).IsBot && !IsAway(turn)) {
        view.MoveTime *= _turnScale;
        view.MoveTimeLeft *= _turnScale;
    }
    return view;
}

GameCommand GameTable::TurnFor(int seat, std::string_view updateType) const {
    return ViewFor(seat, updateType);
}

void GameTable::Announce(int seat, std::string_view commandType, const std::string& codename, int receiver) {
    if (!_deliver || seat < 1 || seat > SeatCount)
        return;
    // The sender gets the message as well, and `receiver` is just a field: it does not limit who
    // is told.
    for (int to = 1; to <= SeatCount; ++to) {
        if (SeatAt(to).IsBot)
            continue;
        GameCommand command = ViewFor(to, commandType);
        command.Player = command.Sender = seat;
        command.SenderId = SeatAt(seat).UserId;
        command.ChatCodename = codename;
        command.Receiver = receiver;
        _deliver(to, command);
    }
}

void GameTable::Broadcast(std::string_view commandType) {
    if (!_deliver)
        return;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!SeatAt(seat).IsBot)
            _deliver(seat, ViewFor(seat, commandType));
}

bool GameTable::Awaits(int seat, GameState state) const {
    if (_finished || State().GameState != state || State().WaitFor != seat || seat < 1 || seat > SeatCount)
        return false;
    // A bot's seat, or one a bot plays for, moves only by the bot.
    return _botMoving || (!SeatAt(seat).IsBot && !IsAway(seat));
}

void GameTable::Note(int seat, std::string_view event, std::string_view value) {
    _journal.push_back(std::to_string(seat) + " " + std::string(event) + " " + std::string(value));
}

void GameTable::WatchBefore(const BotMove& move) const {
    if (_watcher)
        _watcher->BeforeMove(State(), move);
}

void GameTable::WatchAfter(bool scored) const {
    if (!_watcher)
        return;
    _watcher->AfterMove(State());
    if (scored)
        _watcher->DealScored(State());
}

void GameTable::SendTurn() {
    Broadcast("wait_for");
    const int seat = State().WaitFor;
    const bool bot = SeatAt(seat).IsBot || IsAway(seat);
    // A bot's or an away user's seat moves after a short thinking pause; a present user gets the
    // full time, after which Tick takes over.
    _turnDue = _now + (bot ? BotThinking(State().GameState) : TakeOverAfter * _turnScale);
}

void GameTable::UpdateGame() {
    Broadcast("update_game");
}

void GameTable::GameStart() {
    _game.GameStart();
}

void GameTable::ReadyCards() {
    if (State().GamePhase + 1 >= MaxDeals)
        return GameDone();
    // A limit of 0 means none. Otherwise the highest total wins, and as the comparison is strict,
    // a tie goes to the lowest seat: totals of 300, 300 and 250 make seat 1 the winner.
    if (_dealLimit > 0 && _dealsScored >= _dealLimit) {
        int leader = 1;
        for (int seat = 2; seat <= SeatCount; ++seat)
            if (SeatValue(State().ScoreList.TotalScore(), seat) > SeatValue(State().ScoreList.TotalScore(), leader))
                leader = seat;
        FinishGame(leader);
        return;
    }
    SendDeal(_game.ReadyCards());
}

void GameTable::ReadyCardsRetake() {
    SendDeal(_game.ReadyCardsRetake());
}

void GameTable::SendDeal(GameCommand& command) {
    // Retake clears the timers, a pending WaitForDiscard among them, so the showing of the widow
    // is ended here too.
    _widowShown = false;
    Broadcast("readycards");
    // A golden round has no bidding and goes straight to the widow.
    if (command.GoldenRound)
        After(AfterGoldenDeal, &GameTable::WaitForTakeWidow);
    else
        After(AfterDeal, &GameTable::WaitForBid);
}

void GameTable::WaitForBid() {
    _game.WaitForBid();
    SendTurn();
}

void GameTable::WaitForTakeWidow() {
    _game.WaitForTakeWidow();
    SendTurn();
}

void GameTable::WaitForDiscard() {
    // Comes before SendTurn, whose broadcast must already hide the taken cards from the opponents.
    _widowShown = false;
    _game.WaitForDiscard();
    SendTurn();
}

void GameTable::WaitForFinalBid() {
    _game.WaitForFinalBid();
    SendTurn();
    // Taken out of the field before use, so it is tried once. If it is not among the bids
    // available, FinalBid refuses it and the turn just announced stays open.
    if (const auto bid = std::exchange(_pendingFinalBid, std::nullopt))
        FinalBid(State().WaitFor, *bid);
}

void GameTable::WaitForPlay() {
    _game.WaitForPlay();
    SendTurn();
}

void GameTable::SendResults() {
    ++_dealsScored;
    Broadcast("results");
    if (GameHelper::IsGameDone(State()))
        After(AfterLastResults, &GameTable::GameDone);
    else
        After(AfterResults, &GameTable::ReadyCards);
}

bool GameTable::FinishGame(int winner) {
    if (_finished || winner < 1 || winner > SeatCount)
        return false;
    _game.PerformFinishGame(winner);
    GameDone();
    return true;
}

void GameTable::GameDone() {
    // Drops the steps still armed, so that none deals or asks for a move after the end.
    _timers.clear();
    _turnDue.reset();
    _game.GameDone();
    _finished = true;
    Broadcast("game_done");
}

void GameTable::TakeOver() {
    const int seat = State().WaitFor;
    _away[static_cast<std::size_t>(seat - 1)] = true;
    GameCommand& state = _game.State;
    state.Player = seat;
    SetOnline(seat, false);
    // Sent before the bot's move, so users learn who left before they see it played.
    Broadcast("player_left");
    PlayForBot();
}

bool GameTable::RecoverControl(int seat) {
    if (seat < 1 || seat > SeatCount || !IsAway(seat))
        return false;
    _away[static_cast<std::size_t>(seat - 1)] = false;
    _game.State.Player = seat;
    SetOnline(seat, true);
    Broadcast("player_recover");
    // If a turn is open, the user gets the full time again instead of what is left of the bot's
    // short pause.
    if (State().WaitFor == seat && _turnDue)
        _turnDue = _now + TakeOverAfter * _turnScale;
    return true;
}

void GameTable::SetOnline(int seat, bool online) {
    for (const auto& player : _game.State.Players)
        if (player && player->Position == seat)
            player->Online = online;
}

void GameTable::PlayForBot() {
    // Lets Awaits accept a move for a seat that a bot plays; the destructor below takes it back on
    // every way out, exceptions included.
    _botMoving = true;
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{_botMoving};
    const GameCommand& state = State();
    const int seat = state.WaitFor;
    switch (state.GameState) {
    case GameState::Bidding: {
        const BotMove move = Bot().MakeBid(state);
        const int bid = std::holds_alternative<moves::Bid>(move) ? std::get<moves::Bid>(move).Points : 0;
        // A bid that is not on offer becomes a pass, and if that is refused, the first bid on
        // offer is made. Tick has already cleared the deadline, so a bot that made no move would
        // leave the game standing.
        if (!Bid(seat, Contains(state.BidsAvailable, bid) ? bid : GameCommand::Pass))
            Bid(seat, state.BidsAvailable.front());
        break;
    }
    case GameState::TakeWidow:
        if (std::holds_alternative<moves::Surrender>(Bot().MakeTakeWidow(state)))
            Surrender(seat);
        else
            TakeWidow(seat);
        break;
    case GameState::Discard: {
        const BotMove move = Bot().MakeDiscard(state);
        if (const auto* discard = std::get_if<moves::Discard>(&move)) {
            const auto& cards = discard->Cards;
            if (Discard(seat, std::string(cards[0].Id()), cards[0].Status(), std::string(cards[1].Id()),
                        cards[1].Status()))
                break;
        }
        // Any two of the hand, one to each opponent.
        std::vector<std::string> hand;
        for (const CardValue& card : state.Cards)
            if (card.Status() == seat)
                hand.emplace_back(card.Id());
        // NormPosition wraps past the last seat: seat 2 gives to 3 and 1.
        Discard(seat, hand.at(0), GameHelper::NormPosition(seat + 1), hand.at(1), GameHelper::NormPosition(seat + 2));
        break;
    }
    case GameState::FinalBid: {
        const BotMove move = Bot().MakeFinalBid(state);
        if (std::holds_alternative<moves::Surrender>(move) && Surrender(seat))
            break;
        const int bid = std::holds_alternative<moves::FinalBid>(move) ? std::get<moves::FinalBid>(move).Points : 0;
        if (!FinalBid(seat, bid))
            FinalBid(seat, state.BidsAvailable.front());
        break;
    }
    case GameState::Play: {
        const BotMove move = Bot().MakePlay(state);
        const auto* play = std::get_if<moves::Play>(&move);
        if (!play || !Play(seat, std::string(play->Card.Id())))
            Play(seat, std::string(state.ValidPlayCards.at(0).Id()));
        break;
    }
    default:
        break;
    }
}

bool GameTable::Bid(int seat, int bid) {
    if (!Awaits(seat, GameState::Bidding) || !Contains(State().BidsAvailable, bid))
        return false;
    // Follows the checks, so a refused bid leaves the table and its deadline as they were.
    _turnDue.reset();
    Note(seat, "bid", std::to_string(bid));
    WatchBefore(moves::Bid{bid});
    _game.PeformBid(bid);
    WatchAfter();
    if (GameHelper::CheckBids(State()))
        WaitForTakeWidow();
    else
        WaitForBid();
    return true;
}

bool GameTable::TakeWidow(int seat) {
    if (!Awaits(seat, GameState::TakeWidow))
        return false;
    _turnDue.reset();
    Note(seat, "take_widow", "");
    // Collected before the move, after which the cards belong to the hand and could not be told
    // from the rest of it.
    _widowIds.clear();
    for (const CardValue& card : State().Cards)
        if (CardStatus::IsWidow(card.Status()))
            _widowIds.emplace_back(card.Id());
    WatchBefore(moves::TakeWidow{});
    _game.PerformTakeWidow();
    WatchAfter();
    _widowShown = true;
    Broadcast("take_widow");
    After(AfterWidow, &GameTable::WaitForDiscard);
    return true;
}

bool GameTable::Surrender(int seat) {
    if (!Awaits(seat, GameState::TakeWidow) && !Awaits(seat, GameState::FinalBid))
        return false;
    _turnDue.reset();
    Note(seat, "surrender", "");
    WatchBefore(moves::Surrender{});
    _game.PeformSurrender();
    WatchAfter(true);
    // Counted here, since a surrender does not pass through SendResults.
    ++_dealsScored;
    Broadcast("surrender");
    if (GameHelper::IsGameDone(State()))
        After(AfterLastResults, &GameTable::GameDone);
    else
        After(AfterSurrender, &GameTable::ReadyCards);
    return true;
}

bool GameTable::Discard(int seat, const std::string& first, int firstTo, const std::string& second, int secondTo,
                        std::optional<int> finalBid) {
    if (!Awaits(seat, GameState::Discard) || first == second)
        return false;
    const auto isOpponent = [seat](int to) { return to >= 1 && to <= SeatCount && to != seat; };
    if (!isOpponent(firstTo) || !isOpponent(secondTo) || firstTo == secondTo)
        return false;
    CardList cards;
    for (const std::string* id : {&first, &second}) {
        const auto card = std::ranges::find_if(State().Cards, [&](const CardValue& c) { return c.Id() == *id; });
        if (card == State().Cards.end() || card->Status() != seat)
            return false;
        cards.push_back(card->Clone());
    }
    cards[0].SetStatus(firstTo);
    cards[1].SetStatus(secondTo);
    _turnDue.reset();
    Note(seat, "discard", first + ">" + std::to_string(firstTo) + "," + second + ">" + std::to_string(secondTo));
    WatchBefore(moves::Discard{{cards[0].Clone(), cards[1].Clone()}});
    _game.PerformDiscard(cards);
    WatchAfter();
    Broadcast("discard");
    // Awaits matches no move with this state, so the seat cannot act until WaitForFinalBid asks
    // for the bid.
    _game.State.GameState = GameState::DiscardAnimations;
    _pendingFinalBid = finalBid; // Made when its turn comes.
    After(AfterDiscard, &GameTable::WaitForFinalBid);
    return true;
}

bool GameTable::FinalBid(int seat, int bid) {
    if (!Awaits(seat, GameState::FinalBid) || !Contains(State().BidsAvailable, bid))
        return false;
    _turnDue.reset();
    Note(seat, "final_bid", std::to_string(bid));
    WatchBefore(moves::FinalBid{bid});
    _game.PeformFinalBid(bid);
    WatchAfter();
    WaitForPlay();
    return true;
}

bool GameTable::Play(int seat, const std::string& cardId) {
    if (!Awaits(seat, GameState::Play))
        return false;
    const auto valid = std::ranges::find_if(State().ValidPlayCards, [&](const CardValue& c) { return c.Id() == cardId; });
    if (valid == State().ValidPlayCards.end())
        return false;
    _turnDue.reset();
    Note(seat, "play", cardId);
    // Read before PerformPlay, which may change the list that `valid` points into.
    WatchBefore(moves::Play{valid->Clone()});
    _game.PerformPlay(cardId);
    if (GameHelper::IsOutOfPlayCards(State())) {
        // Comes before WatchAfter, so that the watcher sees the state with the deal's results.
        _game.Results();
        WatchAfter(true);
        SendResults();
    } else {
        WatchAfter();
        WaitForPlay();
    }
    return true;
}

bool GameTable::Retake(int seat, const std::string& rule) {
    if (_finished || seat < 1 || seat > SeatCount)
        return false;
    // Does not go through Awaits: a seat listed here may ask whoever's turn it is, a bot's or an
    // away one included.
    const auto allowed = State().RetakeAllowed.find(seat);
    if (allowed == State().RetakeAllowed.end() || std::ranges::find(allowed->second, rule) == allowed->second.end())
        return false;
    _turnDue.reset();
    // A step armed for the old deal, such as WaitForBid 6.5 seconds after it, would otherwise run
    // during the retake.
    _timers.clear();
    Note(seat, "retake", rule);
    WatchBefore(moves::Retake{seat, rule});
    _game.PerformRetake(seat, rule);
    WatchAfter();
    Broadcast("retake");
    After(AfterRetake, &GameTable::ReadyCardsRetake);
    return true;
}

} // namespace qv::server
