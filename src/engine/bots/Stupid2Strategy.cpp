/*
 * Decides a bot's turns by estimating what its hand is worth and by looking at which cards can
 * still be beaten. Bidding compares the next bid with a partly random limit, while taking the
 * widow and the final bid share one points estimate built on the hints from BotHelper. Play splits
 * into leading and following, and both look for cards that win before choosing one to lose. Hints
 * are written to copies of the cards, so the game state stays unchanged.
 */
#include "engine/bots/Stupid2Strategy.h"

#include "engine/bots/BotHelper.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "platform/base/Random.h"

#include <algorithm>

namespace qv {

using enum CardRank;
using platform::Random;
using Cards = GameHelperCards;
using Rules = GameHelperRules;

namespace {

// The bot bids up to a base plus a random margin: above its marriages, or with an ace alone.
constexpr int MarriageBidBase = 54;
// The draw runs from 0 to 21, so marriages worth 100 give a limit between 154 and 175.
constexpr int MarriageBidMargin = 21;
constexpr int AceBidBase = 110;
constexpr int AceBidMargin = 14;

// The least that wins the game from the barrel, and the most that a hand without a marriage can bid.
constexpr int PlainLimit = Rules::PosiblePointsWithoutMarriage();

// The helper's ratings are 0, 0.33, 0.5, 0.66 and 1, so all but the sure tricks count as weak.
constexpr float WeakBelow = 0.75f;
constexpr int WeakCardCost = 20;
constexpr int HopelessShortfall = 50;
constexpr int DiscardCount = 2;

// Takes the cards by value to keep the marks out of the caller's list. Clearing comes first
// because the processing never removes a mark.
CardBuffer Marked(CardBuffer cards) {
    BotHelper::ClearTakeProbability(cards);
    BotHelper::ProcessTakeProbability(cards);
    return cards;
}

// The points that the cards should take once `toGiveAway` of the weak ones are gone.
int Estimate(const GameCommand& state, CardBuffer cards, int toGiveAway) {
    cards = Marked(std::move(cards));
    const auto isWeak = [](const CardValue& card) { return card.TakeProbability < WeakBelow; };
    const int weak = static_cast<int>(std::ranges::count_if(cards, isWeak));
    // With five weak cards and two to give away, three are charged at 20 each, so the estimate is
    // 60 below the full points. Having fewer weak cards than are given away earns no bonus.
    return Rules::PosibleMarriagePoints(state, cards) + PlainLimit - WeakCardCost * std::max(weak - toGiveAway, 0);
}

std::optional<BotMove> OfferedRetake(const GameCommand& state) {
    if (auto rule = state.GetRetakeRule(state.WaitFor))
        return moves::Retake{state.WaitFor, std::move(*rule)};
    return std::nullopt;
}

// A retake, where the rules offer one, is preferred to surrender.
BotMove GiveUp(const GameCommand& state) {
    return OfferedRetake(state).value_or(moves::Surrender{});
}

// The search counts down from the last seat and ends at the first one with the barrel score. If
// that seat is the bot itself or has passed, the answer is false.
bool IsOpponentBiddingFromBarrel(const GameCommand& state) {
    for (int seat = state.TableSize; seat >= 1; --seat)
        if (SeatValue(state.ScoreList.TotalScore(), seat) == ScoreList::BarrelScore)
            return seat != state.WaitFor && SeatValue(state.Bids, seat) != GameCommand::Pass;
    return false;
}

// A hand without an ace is never worth a raise. The random margin is drawn anew on each call, so
// the same hand may raise once and pass the next time.
bool IsHandWorthRaising(const GameCommand& state, int top) {
    const CardBuffer hand = Cards::HandOf(state.Cards, state.WaitFor);
    if (Cards::RanksCount(hand, rank_A) == 0)
        return false;
    const int next = top + Rules::BidStep;
    const int marriages = Rules::PosibleMarriagePoints(state, hand);
    if (marriages > 0 && marriages + MarriageBidBase + Random::Range(0, MarriageBidMargin + 1) >= next)
        return true;
    // Also reached by a hand whose marriages did not reach the next bid. A next bid of 115 needs a
    // draw of at least 5 here.
    return top < PlainLimit && AceBidBase + Random::Range(0, AceBidMargin + 1) >= next;
}

bool Contains(CardSpan cards, const CardValue& card) {
    return std::ranges::any_of(cards, [&](const CardValue& other) { return other.EqualsIdentity(card); });
}

CardList Without(CardSpan cards, CardSpan excluded) {
    return Cards::Filter(cards, [&](const CardValue& card) { return !Contains(excluded, card); });
}

// The choice must not be empty, since MinCard would then return null.
CardValue ThrowAway(const GameCommand& state, CardSpan choice) {
    return *BotHelper::MinCard(state.Cards, state.WaitFor, choice, state.TrumpSuit);
}

// The aces when the bot holds all four, whatever the rules say.
CardList AceMarriage(CardSpan hand) {
    if (Cards::RanksCount(hand, rank_A) != Rules::AceCount)
        return {};
    return Cards::Filter(hand, [](const CardValue& card) { return card.Rank() == rank_A; });
}

} // namespace

BotMove Stupid2Strategy::MakeBid(const GameCommand& state) const {
    if (auto retake = OfferedRetake(state))
        return *retake;
    const auto isAllowed = [&](int bid) { return std::ranges::count(state.BidsAvailable, bid) > 0; };
    const int top = GameHelper::TopBid(state);
    const int next = top + Rules::BidStep;
    const bool contest = IsOpponentBiddingFromBarrel(state);
    // Against a rival bidding from the barrel the bot jumps straight to the limit instead of going
    // up by one step.
    if (contest && top < PlainLimit && isAllowed(PlainLimit))
        return moves::Bid{PlainLimit};
    // The contest skips the look at the hand, so the bot raises against the barrel with any cards.
    const bool raises = contest || IsHandWorthRaising(state, top);
    return moves::Bid{raises && isAllowed(next) ? next : GameCommand::Pass};
}

BotMove Stupid2Strategy::MakeTakeWidow(const GameCommand& state) const {
    // The hand and the widow are judged together as if already taken, with the weakest two left
    // out of the cost because they will be given away.
    CardBuffer cards = Cards::HandOf(state.Cards, state.WaitFor);
    for (const CardValue& card : Cards::WidowOf(state.Cards))
        cards.push_back(card);
    // With a bid of 160, an estimate of 110 is 50 short and gives up, while 111 still takes the
    // widow.
    if (SeatValue(state.Bids, state.WaitFor) - Estimate(state, std::move(cards), DiscardCount) >= HopelessShortfall)
        return GiveUp(state);
    return moves::TakeWidow{};
}

BotMove Stupid2Strategy::MakeDiscard(const GameCommand& state) const {
    if (auto retake = OfferedRetake(state))
        return *retake;
    const CardBuffer hand = Marked(Cards::HandOf(state.Cards, state.WaitFor));
    // Kings and queens are passed over at first even without a partner, as are all cards marked as
    // tricks or marriages.
    CardList candidates = Cards::Filter(hand, [](const CardValue& card) {
        return !card.IsStrike && !card.IsMarriage && (card.Rank() <= rank_J || card.Rank() == rank_10);
    });
    // The fallback lets marked cards go too, but still no ace. The hand must hold at least two
    // other cards, because the first two candidates are used unchecked.
    if (candidates.size() < DiscardCount)
        candidates = Cards::Filter(hand, [](const CardValue& card) { return card.Rank() != rank_A; });
    std::ranges::sort(candidates, {}, [](const CardValue& card) { return std::pair(card.Rank(), card.Suit()); });
    return GiveAway(state.WaitFor, candidates[0], candidates[1]);
}

BotMove Stupid2Strategy::MakeFinalBid(const GameCommand& state) const {
    // Nothing is left to give away here, so each weak card in the hand is charged.
    const int estimate = Estimate(state, Cards::HandOf(state.Cards, state.WaitFor), 0);
    std::optional<int> affordable;
    // An empty optional compares below any number, so the first bid within the estimate is
    // accepted. With 100, 110 and 120 on offer and an estimate of 115, the result is 110.
    for (const int bid : state.BidsAvailable)
        if (bid <= estimate && bid > affordable)
            affordable = bid;
    if (affordable)
        return moves::FinalBid{*affordable};
    const int own = SeatValue(state.Bids, state.WaitFor);
    // With no affordable bid the bot stays at its own one, unless it is at least 50 points short.
    return own - estimate >= HopelessShortfall ? GiveUp(state) : moves::FinalBid{own};
}

BotMove Stupid2Strategy::MakePlay(const GameCommand& state) const {
    const CardBuffer valid = Rules::ValidCards(state.Cards, state.TrumpSuit, state.TrumpMaster, state.WaitFor);
    if (valid.size() == 1)
        return moves::Play{valid.front()};
    const CardBuffer table = Cards::TableOf(state.Cards);
    return moves::Play{table.empty() ? MakePlayFirst(state, valid) : MakePlayNotFirst(state, valid, table)};
}

// Leads a trick. Winners come first, then a card of a marriage, and last a card to throw away;
// before the bot has won a trick, marriage cards are used only if nothing else is valid.
CardValue Stupid2Strategy::MakePlayFirst(const GameCommand& state, CardSpan valid) {
    const CardBuffer hand = Cards::HandOf(state.Cards, state.WaitFor);
    const CardList aces = AceMarriage(hand);
    CardList marriages = Rules::FilterMarriages(hand);
    marriages.insert(marriages.end(), aces.begin(), aces.end());
    const CardList takers =
        BotHelper::FilterTakeFirstCardForHandsAndTable(valid, state.Cards, state.WaitFor, state.TrumpSuit);

    // A marriage cannot be declared in the first trick, so its cards are kept back.
    const bool wonLastTrick = !state.WonList.empty() && state.WonList.back() == state.WaitFor;
    // An empty list of won tricks counts as not having won, which covers the first trick.
    if (!marriages.empty() && !wonLastTrick) {
        if (const CardList plainTakers = Without(takers, marriages); !plainTakers.empty())
            return *BotHelper::MaxByRank(plainTakers);
        const CardList plain = Without(valid, marriages);
        return ThrowAway(state, plain.empty() ? valid : plain);
    }

    if (!takers.empty()) {
        // Going on with the suit of its previous lead is preferred as long as that suit still has
        // a card that wins.
        const CardList inLastSuit = Cards::OfSuit(takers, GetLastSuit(state));
        return *BotHelper::MaxByRank(inLastSuit.empty() ? takers : inLastSuit);
    }

    // One of the four aces may be of another seat's trump, which the bot may not lead.
    CardList declaring = !aces.empty() && state.GameRules.AceMarriage ? aces : marriages;
    std::erase_if(declaring, [&](const CardValue& card) { return !Contains(valid, card); });
    // No card is sure to win at this point, so a marriage is worth more than a throw-away.
    return declaring.empty() ? ThrowAway(state, valid) : *BotHelper::MaxBySuit(declaring);
}

// The valid cards are all of the suit led, or all trumps, or none of either.
CardValue Stupid2Strategy::MakePlayNotFirst(const GameCommand& state, CardSpan valid, CardSpan table) {
    const CardValue& first = *Rules::FindFirstCardOnTable(table);
    // Two cards on the table mean that the bot plays last and the other hands no longer matter.
    const auto filter = table.size() == 2 ? BotHelper::FilterTakeTableCards : BotHelper::FilterTakeTableAndHandsCards;
    const CardList takers = filter(valid, state.Cards, state.WaitFor, state.TrumpSuit, first);
    // Looking at one card is enough because the valid cards are all of one kind. When following
    // suit the bot wins with its highest winner, or loses with its lowest card.
    if (valid.front().Suit() == first.Suit())
        return *(takers.empty() ? BotHelper::MinByRank(valid) : BotHelper::MaxByRank(takers));
    // Off suit the cheapest winner is enough. If the valid cards are trumps that cannot win, none
    // is spare and the lowest of them goes.
    return takers.empty() ? ThrowAway(state, valid) : *BotHelper::MinByRank(takers);
}

CardSuit Stupid2Strategy::GetLastSuit(const GameCommand& state) {
    const CardValue* led =
        state.LastFirstCardPos == state.WaitFor ? Cards::FindById(state.Cards, state.LastFirstCardId) : nullptr;
    return led ? led->Suit() : CardSuit::suit_I;
}

} // namespace qv
