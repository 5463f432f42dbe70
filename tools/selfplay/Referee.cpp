/*
 * Checks a game move by move against a second account of the deal, kept in _deal. BeforeMove
 * judges the move on the state it is made in and updates the account; AfterMove then compares the
 * new state with that account. DealScored checks the finished deal and its score line, then clears
 * the account, so it has to come after both calls for the last move. Saves are checked by writing,
 * reading and writing the state again, with the parts known from earlier saves cut out. Every
 * failed check goes through Require, which throws.
 */
#include "selfplay/Referee.h"

#include "engine/offline/SavedGame.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "platform/base/Overloaded.h"

#include <algorithm>
#include <ranges>

namespace qv::selfplay {

using enum CardRank;
using platform::Overloaded;

namespace {

constexpr int DeckPoints = 120;
// Eight tricks of three cards use up all 24 cards, the widow's included.
constexpr int TricksPerDeal = 8;
constexpr int WidowSize = 3;

// Places in the text of a command. No text value can hold them, since a quote in one is escaped.
constexpr std::string_view PlayersKey = R"(, "players":)";
constexpr std::string_view ScoreListKey = R"("score_list":{)";
// The spaces count, since these are searched for literally in the written text.
constexpr std::string_view LinesKey = R"("list":[ )";
constexpr std::string_view LinesEnd = " ]";
constexpr std::string_view Comma = ", ";

// Where the value that starts at `at` ends: a text, or an object or array with all that it holds.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    // Brackets inside a text do not count: for {"a":"}"} the first closing brace is quoted, and
    // the end is 9. If the text runs out first, or at is npos, the result is npos.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '{' || c == '['))
            ++depth;
        else if (!quoted && (c == '}' || c == ']'))
            --depth;
        else
            continue;
        // Reached only after a quote or a bracket. Without the continue above, a space before the
        // value would already pass for its end.
        if (depth == 0 && !quoted)
            return i + 1;
    }
    return std::string_view::npos;
}

std::string Describe(const BotMove& move) {
    return std::visit(
        Overloaded{
            [](const moves::Bid& bid) { return "bids " + std::to_string(bid.Points); },
            [](const moves::TakeWidow&) { return std::string("takes the widow"); },
            [](const moves::Discard& d) { return "gives " + d.Cards[0].ToString() + " and " + d.Cards[1].ToString(); },
            [](const moves::FinalBid& bid) { return "plays for " + std::to_string(bid.Points); },
            [](const moves::Play& play) { return "plays " + play.Card.GetCode(); },
            [](const moves::Surrender&) { return std::string("surrenders"); },
            [](const moves::Retake& retake) { return "retakes for " + retake.Rule; },
        },
        move);
}

// A card is in a hand when its status is the plain seat number, so this counts in the hand of the
// seat to move.
template <class Match>
int CountHeld(const GameCommand& state, Match match) {
    int count = 0;
    for (const CardValue& card : state.Cards)
        count += card.Status() == state.WaitFor && match(card);
    return count;
}

// Compares rank and suit but not status, because a discarded card already carries the seat that
// gets it.
bool Holds(const GameCommand& state, const CardValue& wanted) {
    return CountHeld(state, [&](const CardValue& card) { return card.Is(wanted.Rank(), wanted.Suit()); }) == 1;
}

} // namespace

// The message is put together only on failure, for example "deal 0, move 5 (seat 2 bids 110): the
// bid is not allowed". The deal number counts from 0.
void Referee::Require(bool condition, const char* what) const {
    if (!condition)
        throw BrokenInvariant("deal " + std::to_string(_dealsScored) + ", move " + std::to_string(_moves) + " (seat " +
                              std::to_string(_seat) + " " + Describe(_move) + "): " + what);
}

void Referee::BeforeMove(const GameCommand& state, const BotMove& move) {
    // These three are set before any check, since Require names them in its message.
    ++_moves;
    _seat = state.WaitFor;
    _move = move;
    const auto requireAllowed = [&](int bid) {
        Require(std::ranges::count(state.BidsAvailable, bid) == 1, "the bid is not allowed");
    };
    std::visit(Overloaded{
                   [&](const moves::Bid& bid) { requireAllowed(bid.Points); },
                   [&](const moves::TakeWidow&) { _deal.WidowTaken = true; },
                   [&](const moves::Discard& discard) { CheckDiscard(state, discard); },
                   [&](const moves::FinalBid& bid) {
                       requireAllowed(bid.Points);
                       // The seat that makes the final bid leads the first trick, and from here on
                       // the score list must hold a line for this deal.
                       _deal.Leader = _seat;
                       _deal.LineOpen = true;
                   },
                   [&](const moves::Play& play) {
                       // The check comes first: it needs the trick without this card, and
                       // FollowPlay may change the trump, the leader and the trick.
                       CheckPlay(state, play.Card);
                       FollowPlay(state, play.Card);
                   },
                   [&](const moves::Surrender&) { _deal.LineOpen = true; },
                   [&](const moves::Retake& retake) {
                       Require(state.GetRetakeRule(retake.Position) == retake.Rule, "the retake is not allowed");
                   },
               },
               move);
}

void Referee::AfterMove(const GameCommand& state) {
    CheckCards(state);
    for (const int seat : AllSeats)
        Require(SeatValue(state.Takens, seat) == _deal.Points[seat],
                "the takens are not the seat's tricks and marriages");
    Require(state.TrumpSuit == _deal.Trump, "the trump is not that of the last marriage");
    Require(state.GamePhase == _dealsScored, "the deal has the wrong number");
    // With two deals scored there are two lines during the bidding, and three once a final bid or
    // a surrender has opened the next.
    Require(std::ssize(state.ScoreList.List()) == _dealsScored + _deal.LineOpen,
            "there is not one score line per deal");
    // The end of a game is never saved, and its "complete" is not read back.
    if (_reloadEvery > 0 && _moves % _reloadEvery == 0 && !state.ScoreList.Complete)
        CheckReload(state);
    // A retaken deal is not scored, so its number stays while the account starts afresh. The
    // checks above still compare with the old deal, which is why the account is cleared last.
    if (std::holds_alternative<moves::Retake>(_move)) {
        CheckSave(state);
        _deal = {};
    }
}

void Referee::DealScored(const GameCommand& state) {
    // A surrender ends the deal before its tricks are played out, so these sums hold only without
    // one.
    if (!std::holds_alternative<moves::Surrender>(_move)) {
        int taken = 0;
        for (const auto& [seat, points] : state.Takens)
            taken += points;
        Require(_deal.Tricks == TricksPerDeal, "the deal did not have eight tricks");
        // Marriages of 40 and 100, for example, make the sum 260.
        Require(taken == DeckPoints + _deal.Marriages, "the takens do not sum to 120 and the marriages");
    }
    CheckScoreList(state);
    if (!state.ScoreList.Complete)
        CheckSave(state);
    // Raised only after the checks, which use it as the number of the deal just played. CheckSave
    // also relies on it being 0 for the first deal.
    ++_dealsScored;
    _deal = {};
}

void Referee::CheckDiscard(const GameCommand& state, const moves::Discard& discard) const {
    const auto& [first, second] = discard.Cards;
    // The same card given twice would pass Holds both times, hence the test of identity.
    Require(Holds(state, first) && Holds(state, second) && !first.EqualsIdentity(second),
            "these are not two cards of its hand");
    // The status of each card is its receiver. Seat 2 giving to 1 and 3 is a permutation of the
    // seats; giving both to 1, or keeping one, is not.
    Require(std::ranges::is_permutation(std::array{_seat, first.Status(), second.Status()}, AllSeats),
            "each opponent must get one card");
}

void Referee::CheckPlay(const GameCommand& state, const CardValue& played) const {
    const auto ofSuit = [&](CardSuit suit) {
        return CountHeld(state, [suit](const CardValue& card) { return card.Suit() == suit; });
    };
    // Seats count from 1, so the sum is shifted to 0 and back: with leader 3 and one card on the
    // table, (3 - 1 + 1) % 3 + 1 gives seat 1.
    Require(_seat == (_deal.Leader - 1 + std::ssize(_deal.Trick)) % SeatCount + 1, "it is another seat's turn");
    Require(Holds(state, played), "the card is not in its hand");
    if (_deal.Trick.empty()) {
        // A leader holds 8 cards less one for each trick played. After five tricks, three trumps
        // in hand mean there is nothing else to lead.
        const bool onlyTrumps = ofSuit(_deal.Trump) == TricksPerDeal - _deal.Tricks;
        Require(played.Suit() != _deal.Trump || _seat == _deal.TrumpMaster || onlyTrumps, "it may not lead a trump");
    } else if (const CardSuit led = _deal.Trick.front().Suit(); ofSuit(led) > 0) {
        Require(played.Suit() == led, "it must follow suit");
    } else {
        // Reached when the hand has no card of the suit led. Any card will do if it has no trump
        // either.
        Require(played.Suit() == _deal.Trump || ofSuit(_deal.Trump) == 0, "it must play a trump");
    }
}

void Referee::FollowPlay(const GameCommand& state, const CardValue& played) {
    // A marriage counts only when led, and not in the first trick. The trump it sets already
    // applies to the trick it opens.
    if (_deal.Trick.empty() && _deal.Tricks > 0)
        FollowMarriage(state, played);
    _deal.Trick.push_back(played);
    // The status now names the player, so the winner can be read off the winning card.
    _deal.Trick.back().SetStatus(_seat);
    if (_deal.Trick.size() < SeatCount)
        return;

    // Compared from left to right: any trump beats any other card, then the suit led beats the
    // rest, then rank decides. A low trump therefore beats an ace of the suit led, and a card of
    // neither suit cannot win.
    const auto strength = [&](const CardValue& card) {
        return std::tuple(card.Suit() == _deal.Trump, card.Suit() == _deal.Trick.front().Suit(), card.Rank());
    };
    _deal.Leader = std::ranges::max(_deal.Trick, {}, strength).Status();
    // The value of a rank is also its card points.
    for (const CardValue& card : _deal.Trick)
        _deal.Points[_deal.Leader] += static_cast<int>(card.Rank());
    _deal.Trick.clear();
    ++_deal.Tricks;
}

void Referee::FollowMarriage(const GameCommand& state, const CardValue& lead) {
    const auto isOfPair = [&](const CardValue& card) {
        return card.Is(rank_K, lead.Suit()) || card.Is(rank_Q, lead.Suit());
    };
    const auto isAce = [](const CardValue& card) { return card.Rank() == rank_A; };
    // The state is from before the move, so the card being led is still counted in the hand and a
    // full pair gives 2.
    const bool pair = isOfPair(lead) && CountHeld(state, isOfPair) == 2;
    const bool aces = state.GameRules.AceMarriage && isAce(lead) && CountHeld(state, isAce) == 4;
    if (!pair && !aces)
        return;
    // Indexed by the suit's number. The first entry is for suit_I, which stands for four aces.
    constexpr int pointsBySuit[] = {200, 40, 60, 80, 100};
    _deal.Trump = pair ? lead.Suit() : CardSuit::suit_I;
    _deal.TrumpMaster = _seat;
    // The points belong to the seat at once, even if it loses the trick. The separate total lets
    // DealScored take them off the deck's 120.
    _deal.Points[_seat] += pointsBySuit[static_cast<int>(_deal.Trump)];
    _deal.Marriages += pointsBySuit[static_cast<int>(_deal.Trump)];
}

void Referee::CheckCards(const GameCommand& state) const {
    static const CardList deck = GameHelper::MakeDeck();
    unsigned seen = 0;
    int widow = 0, table = 0, taken = 0;
    for (const CardValue& card : state.Cards) {
        const int index = NumberOfKey(card.Id());
        // The index is tested first, so a number past the deck is not used to read it.
        Require(index < std::ssize(deck) && card.EqualsIdentity(deck[index]) &&
                    card.Is(deck[index].Rank(), deck[index].Suit()),
                "a card is not of the deck");
        // One bit for each card. With 24 cards in all, a duplicate would leave another card's bit
        // unset.
        seen |= 1u << index;
        const int status = card.Status();
        // The last digit is the seat and the rest tells where the card lies, with nothing added
        // for a hand. The widow has a status of its own.
        const int seat = status % 10;
        Require(status == CardStatus::Widow || (seat >= 1 && seat <= SeatCount && !CardStatus::IsWidow(status) &&
                                                status - seat <= CardStatus::Taken),
                "a card has an illegal status");
        widow += status == CardStatus::Widow;
        table += CardStatus::IsTable(status);
        taken += CardStatus::IsTaken(status);
    }
    Require(state.Cards.size() == deck.size() && seen == (1u << deck.size()) - 1, "there are not 24 different cards");
    Require(widow == (_deal.WidowTaken ? 0 : WidowSize), "the widow has the wrong size");
    // After the third card the account's trick is empty, so the state must already have moved
    // those cards to the taken ones: 15 after five tricks.
    Require(table == std::ssize(_deal.Trick) && taken == SeatCount * _deal.Tricks, "the tricks have the wrong size");
}

void Referee::CheckScoreList(const GameCommand& state) const {
    // The deal's own line is the last one; AfterMove has checked that it was opened.
    const ScoreLine& line = state.ScoreList.List().back();
    Require(line.Complete && line.Golden == state.GoldenRound, "the deal's line is not scored as this deal");
    for (const int seat : AllSeats) {
        const ScorePoint& cell = line.ScorePoints[seat];
        Require(cell.Bid == SeatValue(state.Bids, seat) && cell.Taken == _deal.Points[seat],
                "the line holds another deal's bids or takens");
        // Only the end of the game may lift a total over the barrel.
        Require(SeatValue(state.ScoreList.TotalScore(), seat) <= ScoreList::BarrelScore || state.ScoreList.Complete,
                "a total is above the barrel");
    }
}

void Referee::CheckReload(const GameCommand& state) const {
    // Texts are compared, so a field that is written but not read back shows up as a difference.
    const std::string text = state.ToJSONText();
    Require(SavedGame::Read(JsonNode::Parse(text)).ToJSONText() == text,
            "saving, loading and saving again changes the text");
}

void Referee::CheckSave(const GameCommand& state) {
    const std::vector<ScoreLine>& lines = state.ScoreList.List();
    // Lines checked at an earlier save must still open the list, unchanged and in the same order.
    Require(lines.size() >= _checkedLines.size() &&
                std::ranges::equal(_checkedLines, lines | std::views::take(_checkedLines.size())),
            "a scored line has changed");
    std::string text = state.ToJSONText();

    // The players never change, so only the first save reads them back.
    const std::size_t players = text.find(PlayersKey);
    // If the key is missing, npos is passed on and comes back as npos.
    const std::size_t playersEnd = ValueEnd(text, players == std::string::npos ? players : players + PlayersKey.size());
    if (players != std::string::npos && playersEnd != std::string::npos) {
        const std::string_view member = std::string_view(text).substr(players, playersEnd - players);
        bool changed = false;
        if (_checkedPlayers.empty()) {
            _checkedPlayers = member;
        } else if (member != _checkedPlayers) {
            Require(_playersMayChange, "the players have changed");
            _checkedPlayers = member;
            changed = true;
        }
        // Until the first deal is scored the players stay in the text and are read back, also at a
        // retake. Changed players stay in once, so that they are read back too.
        if (_dealsScored > 0 && !changed)
            text.erase(players, member.size());
    }

    const std::size_t scores = text.find(ScoreListKey);
    // Searched from the score list on, because an earlier part of the text could have a list of
    // its own.
    const std::size_t list = scores == std::string::npos ? scores : text.find(LinesKey, scores);
    Require(list != std::string::npos, "the text has no score lines");
    const std::size_t at = list + LinesKey.size();
    const std::size_t after = at + _checkedLinesText.size();
    const bool more = text.compare(after, Comma.size(), Comma) == 0;
    // The known lines must be followed by a comma or the end of the list, or they could match just
    // the start of a longer line.
    Require(text.compare(at, _checkedLinesText.size(), _checkedLinesText) == 0 &&
                (_checkedLinesText.empty() || more || text.compare(after, LinesEnd.size(), LinesEnd) == 0),
            "the text of the scored lines has changed");
    // The comma goes with the known lines: with A known, "[ A, B ]" becomes "[ B ]", which is
    // still a proper list.
    text.erase(at, _checkedLinesText.size() + (more && !_checkedLinesText.empty() ? Comma.size() : 0));

    Require(SavedGame::Read(JsonNode::Parse(text)).ToJSONText() == text,
            "saving, loading and saving again changes the text");
    // Stops at an open line, as a retaken deal may leave, because that line can still change. Only
    // lines that passed the check above are added.
    for (std::size_t i = _checkedLines.size(); i < lines.size() && lines[i].Complete; ++i) {
        _checkedLinesText.append(_checkedLines.empty() ? "" : Comma).append(RecordText(lines[i]));
        _checkedLines.push_back(lines[i]);
    }
}

} // namespace qv::selfplay
