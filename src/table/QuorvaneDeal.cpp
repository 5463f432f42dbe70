/*
 * Plays the part of a round from the deal to the final bid, together with the user's moves in it.
 * Link commands arrive in the handlers, which store the game state, update the seat views and open
 * or close the local user's panels; the Send methods go the other way and hand moves to the link.
 * The handlers share the last bid, final-bid and discard commands, because announcing a bid,
 * declining a retake and the delayed discard need data from an earlier command. The time at which
 * the widow was shown links three handlers: WaitForTakeWidow sets it, and TakeWidow and Discard
 * measure their delays from it.
 */
#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"
#include "table/Quorvane.h"
#include "table/TableText.h"
#include "table/cards/Card.h"

namespace qv {

using namespace platform;

namespace {

constexpr int DealCardCount = 24;
constexpr int RedealRetakeCount = 2;
constexpr float GoldenRoundBannerSeconds = 3;
constexpr float RetakeCollectDelay = 2.8f;
// Another player's widow stays up at least this long, and that player's discard starts no sooner.
constexpr double TakeWidowShownSeconds = 3.5;
// Counted from the showing of the widow, like the limit above, not from the take. Another player's
// discard therefore starts at least 1.5 seconds after the earliest moment at which the widow
// leaves.
constexpr double DiscardShownSeconds = 5;
constexpr int OpenBid = 100;
constexpr int DiscardStatus = 10;

double Now() {
    return Service<Clock>().Time();
}

// Picks the cards whose status equals the seat number and keeps their order. The result is empty
// when the seat holds none.
CardList CardsOfSeat(const CardList& cards, int seat) {
    CardList found;
    for (const CardValue& card : cards)
        if (card.Status() == seat)
            found.push_back(card);
    return found;
}

} // namespace

// The seat list may hold null entries, which are skipped. A missing player gives an empty name
// instead of stopping the caller, so its status line is still written, only without a name.
std::string Quorvane::UserName(int seat) const {
    for (const auto& user : _userList)
        if (user && user->Position == seat)
            return user->Username;
    Log::Error("Quorvane: no player at seat " + std::to_string(seat) + " to name");
    return {};
}

void Quorvane::AddStatus(const std::string& line) const {
    if (StatusBar)
        StatusBar->AddMessage(line);
}

// x is 0 to 2, so x + 1 is already a seat, while x + 2 can reach 4 and has to be wrapped. With
// phase 0 and leader 1, x is 0: a golden round gives seat 1, a normal deal seat 2. With leader 3,
// x is 2: the golden dealer is seat 3, and the normal one comes from NormPosition(4).
int Quorvane::CalcDealer(const GameCommand& command) {
    const int x = (command.GamePhase + command.GameLeader + 2) % 3;
    return command.GoldenRound ? x + 1 : GameHelper::NormPosition(x + 2);
}

// Dropped, not queued, while a full state is awaited. Without a deck or a dealer view no cards are
// dealt, but the status lines and the reset of the turn data still happen.
void Quorvane::Deal(const GameCommand& command) {
    if (_updating)
        return;
    _gameState = command.GameState;
    const int dealer = CalcDealer(command);
    PlayerView* dealerView = GetPlayer(dealer);
    if (Deck && dealerView)
        Deck->DealStart(DealCardCount, command.Hands, command.Widow, dealer, dealerView->Anchor, command.Position);
    else
        Log::Error("Quorvane: no deck or no view of the dealer " + std::to_string(dealer) + " to deal from");

    // The order of the tests matters: a retake count of 2 or more gives the redeal text even in
    // phase 0, where the first-deal text would otherwise apply.
    const char* term = command.RetakeCount >= RedealRetakeCount ? "StatusBar/Redeal"
                       : command.GamePhase == 0                 ? "StatusBar/DealFirst"
                                                                : "StatusBar/Deal";
    AddStatus(FormatTerm(term, UserName(dealer)));
    if (command.GoldenRound) {
        const std::string golden = UserName(command.GoldenPlayer);
        AddStatus(FormatTerm("StatusBar/GoldenRound", golden));
        if (GoldenRound) {
            GoldenRound->InitGoldenRound(golden);
            GoldenRound->Show(GoldenRoundBannerSeconds);
        }
    }
    // Forget the turns of the previous deal. A leftover seat could make UpdateWaitForIfPosible ask
    // for the play turn too early, and a leftover bid command with the same phase would have its
    // bidder announced again.
    _lastWaitFor = 0;
    _lastWaitForBidCommand.reset();
}

void Quorvane::GrabDealledCards(bool localDealer) {
    for (const int seat : AllSeats)
        if (PlayerView* view = GetPlayer(seat); view && view->Hand)
            view->Hand->GrabDealledCards(localDealer);
    if (Widow)
        Widow->GrabDealledCards();
}

void Quorvane::HidePanels() {
    if (BidControl)
        BidControl->Hide();
    if (BidControlFinal)
        BidControlFinal->Hide();
    if (DiscardControl)
        DiscardControl->Hide();
    if (RetakeControl)
        RetakeControl->Hide();
    if (WidowControl)
        WidowControl->Hide();
}

// Clears the old views first, then rebuilds the hands from the command, shows the claimant's cards
// and, after a delay, sends the cards back to the deck. The reset comes before RestoreHands so
// that it cannot undo what that call lays out.
void Quorvane::Retake(const GameCommand& command) {
    if (_updating)
        return;
    HidePanels();
    // A new deal may carry the same phase number, so the phase check in ProcessWaitForBid would
    // not be enough to keep a bid of the cancelled round from being announced.
    _lastWaitForBidCommand.reset();
    _gameState = command.GameState;
    if (DiscardPlace)
        DiscardPlace->SetDefaultState();
    for (PlayerView* player : Players)
        if (player)
            player->SetDefaultState();
    RestoreHands(command);

    const std::string rule = command.RetakeRule.value_or("");
    PlayerView* claimant = GetPlayer(command.Player);
    if (claimant)
        claimant->ShowRetakeCards(CardsOfSeat(command.Hands, command.Player), rule, command.Player == _position);
    // Lock the cards and stop the clocks of the seated players, so that the wait before the
    // collection does not run on a turn that has ended.
    for (int seat = 1; seat <= _tableSize; ++seat) {
        if (PlayerView* view = GetPlayer(seat)) {
            view->MakeCardsInvalid();
            view->StopTimer();
        }
    }
    Managers::Instance()->Audio()->PlaySound("balloons");
    if (claimant)
        claimant->ShowBalloonPhrase("", FormatTerm("StatusChatMessage/Table/Retake"));
    else
        Log::Error("Quorvane: no view of the retake's claimant " + std::to_string(command.Player));
    // The rule becomes part of the text key. When no text is known for it, the status line is left
    // out, but the collection below still takes place.
    if (const std::optional<std::string> ruleText = KnownTerm("Common/Rules/Retake/" + rule))
        AddStatus(FormatTerm("StatusBar/Retake", UserName(command.Player), *ruleText));
    // The step is given by name, as a string, so the compiler does not tie it to the method:
    // rename both together.
    Invoke("CollectCardsForRetake", RetakeCollectDelay);
}

void Quorvane::CollectCardsForRetake() {
    CollectCards(qv::Anchor::Bot, true);
}

// Takes the card views out of each place that holds them before the deck gets them in one call.
// Seats without a view or a hand are skipped, and a missing place counts as an empty list.
void Quorvane::CollectCards(qv::Anchor dealerAnchor, bool aboveWidow) {
    const CardViews widow = Widow ? Widow->ExtractCards() : CardViews{};
    const CardViews discards = DiscardPlace ? DiscardPlace->ExtractCards() : CardViews{};
    const CardViews table = CardsOnTable ? CardsOnTable->ExtractCards() : CardViews{};
    CardViews hands;
    for (int seat = 1; seat <= static_cast<int>(Players.size()); ++seat) {
        PlayerView* view = GetPlayer(seat);
        if (!view || !view->Hand)
            continue;
        view->Hand->HideShadowsForMain();
        const CardViews cards = view->Hand->ExtractCards();
        hands.insert(hands.end(), cards.begin(), cards.end());
    }
    // The four lists have the same type, and their order here differs from the order of extraction
    // above, so a swapped pair would still compile.
    if (Deck)
        Deck->CollectCards(hands, discards, widow, table, dealerAnchor, aboveWidow);
}

// For the local user's own turn this command is not shown; the link is asked for the bidding turn
// instead. The overload of UpdateWaitForBid that takes a command leads to ProcessWaitForBid. Other
// seats' turns are processed directly.
void Quorvane::WaitForBid(const GameCommand& command) {
    if (command.WaitFor == _position)
        UpdateWaitForBid();
    else
        ProcessWaitForBid(command);
}

void Quorvane::ProcessWaitForBid(const GameCommand& command) {
    if (_updating)
        return;
    _gameState = qv::GameState::Bidding;
    // A bid becomes known only with the next turn: the seat that was waiting before now has its
    // value in Bids. If seat 2 was waiting and Bids now holds 110 for it, 110 is announced; 0 is
    // announced as a pass. The phase must match, or a bid from another round would be read.
    if (_lastWaitForBidCommand && _lastWaitForBidCommand->GamePhase == command.GamePhase) {
        const int previous = _lastWaitForBidCommand->WaitFor;
        const int bid = SeatValue(command.Bids, previous);
        AddStatus(bid != 0 ? FormatTerm("StatusBar/CallBid", UserName(previous), bid)
                           : FormatTerm("StatusBar/CallBidPass", UserName(previous)));
        if (PlayerView* view = GetPlayer(previous))
            view->ShowBalloonBid(bid, false);
    }
    // Stored only after the comparison above, which still needs the previous turn.
    _lastWaitForBidCommand = command;

    // The waiting seat is left out because its entry is not yet a bid it has made in this turn.
    // Missing and negative entries are skipped too.
    for (int seat = 1; seat <= command.TableSize; ++seat) {
        const auto bid = command.Bids.find(seat);
        if (bid != command.Bids.end() && bid->second >= 0 && seat != command.WaitFor)
            if (PlayerView* view = GetPlayer(seat))
                view->SetBid(bid->second, 0);
    }
    // A retake is offered here only while no entry differs from 100 or NoBid. One bid of 110 ends
    // the offer; an empty map leaves it open.
    bool allOpen = true;
    for (const auto& [seat, bid] : command.Bids)
        allOpen = allOpen && (bid == OpenBid || bid == GameCommand::NoBid);

    const std::optional<std::string> rule = RetakeRule(command);
    if (allOpen && rule) {
        if (RetakeControl)
            RetakeControl->Show(*rule);
    } else if (command.WaitFor != _position) {
        MaximizeChats();
        if (BidControl)
            BidControl->Hide();
    } else if (!(RetakeControl && RetakeControl->IsOpened()) && BidControl &&
               HasWaitingBid(command, "the bid panel")) {
        // HasWaitingBid has to be tested first, since at() throws for a seat without an entry. The
        // panel also stays closed while a retake offer is open; DontRetake opens it later from the
        // stored command.
        BidControl->Show(command.Bids.at(command.WaitFor), command.BidsAvailableMax, command.BidsAvailable);
    }
    if (PlayerView* waiting = WaitingView(command, "the bidding turn"))
        waiting->GoBid(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::WaitForTakeWidow(const GameCommand& command) {
    _gameState = command.GameState;
    SetBids(command);
    // The last bidder gets no further bidding command, so the balloon for that bid is shown here.
    if (_lastWaitForBidCommand && _lastWaitForBidCommand->GamePhase == command.GamePhase) {
        const int last = _lastWaitForBidCommand->WaitFor;
        if (PlayerView* view = GetPlayer(last))
            view->ShowBalloonBid(SeatValue(command.Bids, last), false);
    }
    if (RetakeControl)
        RetakeControl->Hide();
    if (BidControl)
        BidControl->Hide();
    if (Widow)
        Widow->ShowCards(command.Widow, command.WaitFor);
    if (command.WaitFor == _position && WidowControl)
        WidowControl->Show(RetakeRule(command));
    if (PlayerView* waiting = WaitingView(command, "the widow turn"))
        waiting->GoTakeWidow(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
    // Start of the minimum display time. The field begins at -1000, so when no widow has been
    // shown the elapsed time is far above both limits and nothing is delayed.
    _watForTakeWidowTime = static_cast<float>(Now());
}

void Quorvane::SetBids(const GameCommand& command) {
    for (int seat = 1; seat <= command.TableSize; ++seat)
        if (PlayerView* view = GetPlayer(seat))
            view->SetBid(SeatValue(command.Bids, seat), SeatValue(command.Takens, seat));
}

void Quorvane::TakeWidow(const GameCommand& command) {
    if (_updating)
        return;
    if (WidowControl)
        WidowControl->Hide();
    _gameState = command.GameState;
    const double elapsed = Now() - _watForTakeWidowTime;
    // If another player takes the widow 1 second after it was shown, the grab waits 2.5 seconds
    // more. The local user's own take is not held back.
    if (elapsed < TakeWidowShownSeconds && command.WaitFor != _position)
        Invoke("TakeWidowDelay", static_cast<float>(TakeWidowShownSeconds - elapsed));
    else
        TakeWidowDelay();
    if (PlayerView* waiting = WaitingView(command, "the widow take"))
        waiting->SetTakeWidow();
}

void Quorvane::TakeWidowDelay() {
    if (Widow)
        Widow->GrabToHand();
}

void Quorvane::WaitForDiscard(const GameCommand& command) {
    _lastWaitForDiscardCommand = command;
    _gameState = command.GameState;
    if (command.WaitFor == _position) {
        if (DiscardPlace)
            DiscardPlace->Activate();
        if (DiscardControl)
            DiscardControl->Show(RetakeRule(command));
    }
    if (PlayerView* waiting = WaitingView(command, "the discard turn"))
        waiting->GoDiscard(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::Discard(const GameCommand& command) {
    if (_updating)
        return;
    if (DiscardControl)
        DiscardControl->Hide();
    _lastWaitForDiscardCommand.reset();
    // DiscardDelay takes no arguments, so the command must be stored before that method is
    // scheduled or called.
    _lastDiscardCommand = command;
    _gameState = command.GameState;
    PlayerView* waiting = WaitingView(command, "the discard");
    const double elapsed = Now() - _watForTakeWidowTime;
    // For another player, 4 seconds after the widow was shown leaves a delay of 1 second. That
    // player's timer is stopped at once, as the move is already made and only its display waits.
    if (elapsed < DiscardShownSeconds && command.WaitFor != _position) {
        Invoke("DiscardDelay", static_cast<float>(DiscardShownSeconds - elapsed));
        if (waiting)
            waiting->StopTimer();
    } else {
        if (DiscardPlace)
            DiscardPlace->ReturnCardsImmediately(command.DiscardCards);
        DiscardDelay();
    }
    AddStatus(FormatTerm("StatusBar/Discard", UserName(command.WaitFor)));
}

void Quorvane::DiscardDelay() {
    if (!_lastDiscardCommand)
        return;
    // A reference into the stored command, not a copy: it must not be reset or replaced while this
    // method runs.
    const GameCommand& command = *_lastDiscardCommand;
    if (PlayerView* waiting = GetPlayer(command.WaitFor))
        waiting->SetDiscards(command.DiscardCards);
    if (DiscardPlace)
        DiscardPlace->StartGrab(command.DiscardCards, command.WaitFor == _position);
}

void Quorvane::WaitForFinalBid(const GameCommand& command) {
    if (command.WaitFor == _position)
        UpdateWaitForFinalBid();
    else
        ProcessWaitForFinalBid(command);
}

// An available retake rule takes precedence over the final-bid panel. The command is stored in
// either case, so that DontRetake can open the panel once the offer is declined.
void Quorvane::ProcessWaitForFinalBid(const GameCommand& command) {
    if (_updating)
        return;
    _gameState = command.GameState;
    if (const std::optional<std::string> rule = RetakeRule(command)) {
        if (RetakeControl)
            RetakeControl->Show(*rule);
    } else if (command.WaitFor == _position && BidControlFinal && HasWaitingBid(command, "the final-bid panel")) {
        BidControlFinal->Show(command.Bids.at(command.WaitFor), command.BidsAvailableMax, command.BidsAvailable);
    }
    if (PlayerView* waiting = WaitingView(command, "the final-bid turn"))
        waiting->GoBid(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
    _lastWaitForFinalBidCommand = command;
    // UpdateWaitForIfPosible compares this seat with the local one, so the play turn is requested
    // there only if the local user was the last recorded.
    _lastWaitFor = command.WaitFor;
}

// Chooses the panel by the game state and fills it from the stored command, without asking the
// link. The command is used once: a second call in the same state finds nothing stored and opens
// no panel.
void Quorvane::DontRetake() {
    if (_gameState == qv::GameState::FinalBid) {
        if (_lastWaitForFinalBidCommand && _lastWaitForFinalBidCommand->WaitFor == _position && BidControlFinal)
            BidControlFinal->Show(SeatValue(_lastWaitForFinalBidCommand->Bids, _position),
                                  _lastWaitForFinalBidCommand->BidsAvailableMax,
                                  _lastWaitForFinalBidCommand->BidsAvailable);
        _lastWaitForFinalBidCommand.reset();
    } else if (_gameState == qv::GameState::Bidding) {
        if (_lastWaitForBidCommand && _lastWaitForBidCommand->WaitFor == _position && BidControl)
            BidControl->Show(SeatValue(_lastWaitForBidCommand->Bids, _position),
                             _lastWaitForBidCommand->BidsAvailableMax, _lastWaitForBidCommand->BidsAvailable);
        _lastWaitForBidCommand.reset();
    }
}

// The user's moves.

void Quorvane::SendBid(int bid) {
    if (Link())
        Link()->SendBid(bid);
}

void Quorvane::SendFinalBid(int bid) {
    if (Link())
        Link()->SendFinalBid(bid);
}

void Quorvane::SendTakeWidow() {
    if (Link())
        Link()->SendTakeWidow();
}

void Quorvane::SendSurrender() {
    if (Link())
        Link()->SendSurrender();
}

void Quorvane::SendRetake(const std::string& rule) {
    if (Link())
        Link()->Retake(rule);
}

// The hand is locked before the link gets the cards, so whatever the link does in response already
// meets a locked hand.
void Quorvane::SendDiscard(const CardList& cards) {
    if (PlayerView* local = GetPlayer(_position))
        local->MakeCardsInvalid();
    if (Link())
        Link()->SendDiscard(cards);
}

void Quorvane::SendDiscardAndFinalBid(const CardList& cards, int bid) {
    if (PlayerView* local = GetPlayer(_position))
        local->MakeCardsInvalid();
    if (Link())
        Link()->SendDiscardAndFinalBid(cards, bid);
}

void Quorvane::UpdateWaitForBid() {
    if (Link())
        Link()->UpdateWaitForBid();
}

void Quorvane::UpdateWaitForFinalBid() {
    if (Link())
        Link()->UpdateWaitForFinalBid();
}

void Quorvane::UpdateWaitForPlay() {
    if (Link())
        Link()->UpdateWaitForPlay();
}

void Quorvane::UpdateWaitForIfPosible() {
    if (_lastWaitFor == _position)
        UpdateWaitForPlay();
}

void Quorvane::RebulidMainHand() {
    if (PlayerView* local = GetPlayer(_position); local && local->Hand)
        local->Hand->RebulidCards(true);
}

void Quorvane::ResortMainHand() {
    if (PlayerView* local = GetPlayer(_position); local && local->Hand)
        local->Hand->SortCardsByRank(CardSuit::suit_I);
}

void Quorvane::ReturnCard(Card& card) {
    if (PlayerView* local = GetPlayer(_position))
        local->ReturnDiscardCard(card);
}

void Quorvane::ReturnCardsImmediately(const CardViews& cards) {
    if (PlayerView* local = GetPlayer(_position))
        local->ReturnCardsImmediately(cards);
}

void Quorvane::HideShadowForNextCard(Card& card) {
    if (PlayerView* local = GetPlayer(_position); local && local->Hand)
        local->Hand->HideShadowForNextCard(card);
}

// Zone 0 means that the card goes back; another zone means that it was put down. The move counts
// only in the play and discard states and needs a local view and a card with a known value;
// otherwise nothing happens.
void Quorvane::SendCardMove(Card& card, int cardZone) {
    PlayerView* local = GetPlayer(_position);
    if (!local || !card.Value())
        return;
    // Copied, so the value sent to the link does not depend on what the view calls do to the card.
    const CardValue value = *card.Value();
    if (_gameState == qv::GameState::Play) {
        if (cardZone != 0) {
            local->SetPlay(value, true);
            if (Link())
                Link()->SendPlay(value);
        } else {
            // The card was not played, so it is made playable again and the hand is laid out anew;
            // the link hears nothing.
            card.SetIsValid(true);
            RebulidMainHand();
        }
    } else if (_gameState == qv::GameState::Discard) {
        // Cards with a status above 10 are handled by the discard place itself, the others by the
        // local hand: status 11 goes to ReceiveCard or ReturnCard, status 10 to SetDiscard or back
        // into the hand. Nothing is sent here; SendDiscard passes on the finished choice.
        if (value.Status() > DiscardStatus) {
            if (!DiscardPlace)
                return;
            if (cardZone != 0)
                DiscardPlace->ReceiveCard(card, qv::Anchor::Bot, cardZone);
            else
                DiscardPlace->ReturnCard(card);
        } else if (cardZone != 0) {
            local->SetDiscard(value, cardZone);
        } else {
            RebulidMainHand();
            if (local->Hand)
                local->Hand->MakeCardsValid();
        }
    }
}

} // namespace qv
