/*
 * Checks the moves Stupid2Strategy chooses and the pauses of the two bot seats that answer through
 * callbacks. Most tests walk a table of cases: cards are dealt by status, Turn makes them a state
 * in which seat 3 must act, and Text renders the returned move for comparison with a string. A
 * status of 1 to 3 is a seat's hand, 10 the widow, 21 to 23 a card that seat has on the table, and
 * 31 to 33 a card it has taken. The BotHelper tests cover the card marking and card picking by
 * themselves.
 */
#include "CardText.h"
#include "engine/bots/BotHelper.h"
#include "engine/bots/RandomBot.h"
#include "engine/bots/Stupid2Bot.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "platform/base/Overloaded.h"
#include "platform/time/Clock.h"
#include "support/Harness.h"

#include <cmath>

namespace qv::test {
namespace {

using namespace testing;
using enum CardSuit;
using Deal = std::map<int, std::string_view>;

// Flattens a move of whatever kind into text, so that a wrong kind of move fails as readably as a
// wrong value. A discarded card carries the receiving seat as its status. The visitor needs a
// handler for each alternative of BotMove, or std::visit does not compile.
std::string Text(const BotMove& move) {
    const auto given = [](const CardValue& card) { return Name(&card) + " to " + std::to_string(card.Status()); };
    return std::visit(
        platform::Overloaded{
            [](const moves::Bid& bid) { return std::to_string(bid.Points); },
            [](const moves::TakeWidow&) { return std::string("take"); },
            [&](const moves::Discard& d) { return given(d.Cards[0]) + ", " + given(d.Cards[1]); },
            [](const moves::FinalBid& bid) { return "final " + std::to_string(bid.Points); },
            [](const moves::Play& play) { return Name(&play.Card); },
            [](const moves::Surrender&) { return std::string("surrender"); },
            [](const moves::Retake& retake) { return retake.Rule + " by " + std::to_string(retake.Position); },
        },
        move);
}

class BotsTest : public Harness {
protected:
    // The bot sits at seat 3 and has bid `own`.
    static GameCommand Turn(const Deal& cards, int own = 100) {
        GameCommand state = StateWith(cards);
        // The bot plays whichever seat is waited for; the discard test moves it to seat 2 by
        // changing this alone.
        state.WaitFor = 3;
        state.Bids = {{1, 0}, {2, 0}, {3, own}};
        return state;
    }

    const Stupid2Strategy bot;
};

// A suit without its ace is marked 0 throughout, even 10 K Q of clubs, while the ace of spades
// beside them keeps its 100. Marriage is a separate mark and also falls on cards with no chance to
// take ("0m"). Four aces together are marked as a marriage too.
TEST_F(BotsTest, AHandIsMarkedByWhatBacksItsAces) {
    // Percent per card; "m" for a marriage.
    const std::pair<const char*, const char*> cases[] = {
        {"AH 10H KH QH", "100 100 0m 0m"},
        {"AS KS QS", "100 50m 50m"},
        {"AS 10S KS", "100 100 100"},
        {"AS 10S QS", "100 100 50"},
        {"AS KS JS", "100 0 0"},
        {"AC QC JC 9C", "100 33 33 33"},
        {"AC KC QC 9C", "100 66m 66m 66"},
        {"AC KC JC 9C", "100 66 66 66"},
        {"AC KC QC JC 9C", "100 100m 100m 100 100"},
        {"AS AC AD AH", "100m 100m 100m 100m"},
        {"10C KC QC AS", "0 0m 0m 100"},
    };
    for (const auto& [names, expected] : cases) {
        // The marks are written into the cards themselves, so each case needs a list of its own
        // that can be changed.
        CardList hand = Cards(names);
        BotHelper::ProcessTakeProbability(hand);
        std::string marks;
        for (const CardValue& card : hand) {
            // Rounded to whole percents, so "66" stands for 0.66 and not for two thirds, which
            // would print as 67.
            marks += (marks.empty() ? "" : " ") + std::to_string(std::lround(card.TakeProbability * 100)) +
                     (card.IsMarriage ? "m" : "");
            EXPECT_EQ(card.IsStrike, card.TakeProbability > 0);
        }
        EXPECT_EQ(marks, expected) << names;
    }
}

// With AD still in seat 1's hand a lone 9D guards the ten, so KS goes instead; a second small
// diamond is one guard too many and 9D goes. Once AD lies among the taken cards (31), 10D is
// itself the top diamond and needs no guard. A top card is spared even before a trump: from AS 9H
// the trump 9H is thrown.
TEST_F(BotsTest, TheCardToThrowAwaySparesTrumpsTopCardsAndGuardedTens) {
    const struct {
        Deal Cards;
        const char* Thrown;
    } cases[] = {
        {{{3, "10D KD"}, {1, "AD"}}, "KD"},
        {{{3, "10D 9D KS"}, {1, "AD"}}, "KS"},
        {{{3, "10D 9D JD KS"}, {1, "AD"}}, "9D"},
        {{{3, "10D 9D KS"}, {31, "AD"}}, "9D"},
        {{{3, "10D 10S"}, {31, "AD"}, {1, "AS"}}, "10S"},
        {{{3, "9H AS KC"}}, "KC"},
        {{{3, "AS 9H"}}, "9H"},
    };
    for (const auto& c : cases) {
        // The whole list goes in beside the hand, because the answer depends on where the other
        // cards of a suit are.
        const CardList cards = StateWith(c.Cards).Cards;
        const CardList hand = GameHelperCards::GetHand(cards, 3);
        EXPECT_EQ(Name(BotHelper::MinCard(cards, 3, hand, suit_H)), c.Thrown) << Names(hand);
    }
    // The two tens tie, and the one listed first is expected. An empty list gives a null pointer,
    // which Name prints as "none".
    const CardList tens = Cards("KS 10C 10H");
    EXPECT_EQ(Name(BotHelper::MaxByRank(tens)), "10C");
    EXPECT_EQ(Name(BotHelper::MinByRank({})), "none");
}

// The barrel rows need 880 points at seat 1, the seat that holds the top bid. There the bot raises
// to 120 even with 9S alone, but going over 120 takes a marriage. The same total at seat 2, which
// has passed, or at the bot's own seat does not move it.
TEST_F(BotsTest, ItRaisesWithAnAceOrToKeepTheBarrelSeatFromPlaying) {
    const struct {
        const char* Hand;
        int Top;
        int BarrelSeat;
        int Raise;
        double Chance;
    } cases[] = {
        {"KH QH", 100, 0, 105, 0},
        {"AS", 105, 0, 110, 1},
        {"AS", 115, 0, 120, 5.0 / 15},
        {"AS KS QS", 120, 0, 125, 0},
        {"AS KH QH", 150, 0, 155, 21.0 / 22},
        {"AS KH QH", 170, 0, 175, 1.0 / 22},
        {"9S", 100, 1, 120, 1},
        {"KS QS", 120, 1, 125, 1},
        {"9S", 120, 1, 125, 0},
        {"9S", 100, 2, 120, 0},
        {"9S", 100, 3, 120, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hand + (" over " + std::to_string(c.Top)));
        // NoBid leaves the bot still in the bidding; a 0 would mean that it has passed.
        GameCommand state = Turn({{3, c.Hand}}, GameCommand::NoBid);
        state.Bids[1] = c.Top;
        // A BarrelSeat of 0 names no seat, so in those rows nobody is on the barrel.
        state.ScoreList.TotalScore()[c.BarrelSeat] = 880;
        // Comes after the bids and totals are set, since the offers the bot picks from have to
        // reflect both.
        GameHelper::BidsAvailable(state);
        constexpr int draws = 1000;
        std::map<std::string, int> answers;
        for (int i = 0; i < draws; ++i)
            ++answers[Text(bot.MakeBid(state))];
        const int raises = answers[std::to_string(c.Raise)];
        // Every draw must be either this raise or a pass; any other answer leaves the sum short of
        // 1000.
        EXPECT_EQ(raises + answers["0"], draws);
        // The tolerance is three standard deviations of a binomial count. A chance of 5/15 expects
        // 333 raises, give or take 45. For a chance of 0 or 1 it shrinks to nothing, so those rows
        // must match exactly.
        EXPECT_NEAR(raises, draws * c.Chance, 3 * std::sqrt(draws * c.Chance * (1 - c.Chance)));
    }
}

TEST_F(BotsTest, ItGivesUpWhenFiftyPointsShortAndPrefersARetake) {
    const Deal fourWeak{{3, "AS 10S AC 10C AD 10D 9H"}, {10, "JH 9S 9C"}}; // Worth 80.
    // The limit is 50 points between the bid and the worth of the cards: 125 - 80 = 45 plays on,
    // 130 - 80 = 50 gives up.
    EXPECT_EQ(Text(bot.MakeTakeWidow(Turn(fourWeak, 125))), "take");
    EXPECT_EQ(Text(bot.MakeTakeWidow(Turn(fourWeak, 130))), "surrender");

    const auto finalBid = [&](int own) {
        // The final bid goes up to the worth, 140, when the own bid is lower. A higher own bid
        // stands while it is less than 50 above that: 185 is kept, 190 is given up.
        GameCommand state = Turn({{3, "AS 10S AC 10C KH QH 9D JD"}}, own); // Worth 140.
        GameHelper::BidsAvailableFinalBid(state);
        return Text(bot.MakeFinalBid(state));
    };
    EXPECT_THAT((std::array{finalBid(100), finalBid(185), finalBid(190)}),
                ElementsAre("final 140", "final 185", "surrender"));

    // At 150 the bot is 70 short and would surrender, so at each of the four decisions it claims a
    // retake instead, the first one allowed to its seat. At 100 it is only 20 short and plays on,
    // although the retakes are still on offer.
    GameCommand state = Turn(fourWeak, 150);
    state.RetakeAllowed[3] = {"first", "second"};
    EXPECT_THAT((std::array{Text(bot.MakeBid(state)), Text(bot.MakeTakeWidow(state)), Text(bot.MakeDiscard(state)),
                            Text(bot.MakeFinalBid(state))}),
                Each("first by 3"));
    state.Bids[3] = 100;
    EXPECT_EQ(Text(bot.MakeTakeWidow(state)), "take");
}

// Cards that an ace gives a chance to take are not idle: in the second hand even 9C stays and two
// tens go.
TEST_F(BotsTest, ItGivesAwayItsLowestIdleCards) {
    EXPECT_EQ(Text(bot.MakeDiscard(Turn({{3, "9D 10C 9S KH"}}))), "9S to 1, 9D to 2");
    EXPECT_EQ(Text(bot.MakeDiscard(Turn({{3, "AC QC JC 9C 10D 10S KH"}}))), "10S to 1, 10D to 2");
    GameCommand state = Turn({{2, "AS KH QH 10D"}});
    // The receivers are the other two seats in ascending order, so they become 1 and 3 instead of
    // 1 and 2.
    state.WaitFor = 2;
    EXPECT_EQ(Text(bot.MakeDiscard(state)), "QH to 1, KH to 3");
}

// Where cards lie on the table, their statuses tell who is still to play. With 21 and 22 down the
// bot is last, so AS in seat 1's hand cannot hurt its 10S. With only 22 down seat 1 plays after
// it, and the same ace makes it put down 9S.
TEST_F(BotsTest, ItChoosesItsCard) {
    const struct {
        const char* Why;
        Deal Cards;
        CardSuit Trump; // Declared by seat 1.
        bool FirstTrick;
        const char* Played;
    } cases[] = {
        {"highest sure trick", {{3, "KS AD 9D"}, {1, "9S"}}, suit_I, true, "AD"},
        {"the suit it led last", {{3, "KC AD"}, {1, "9S"}}, suit_I, false, "KC"},
        {"nothing is sure against a trump", {{3, "AS JD"}, {1, "9H"}}, suit_H, false, "JD"},
        {"keeps a marriage in the first trick", {{3, "KH QH JS"}, {1, "9D"}}, suit_I, true, "JS"},
        {"keeps it when throwing away", {{3, "KH QH KS"}, {1, "AH AS"}}, suit_I, true, "KS"},
        {"declares the best marriage", {{3, "KS QS KC QC"}, {1, "AS AC"}}, suit_I, false, "QC"},
        {"declares the aces", {{3, "AS AC AD AH KH QH"}, {1, "9S"}}, suit_S, false, "AH"},
        {"but not with another's trump", {{3, "AS AC AD AH"}, {1, "9H"}}, suit_H, false, "AD"},
        {"last: takes high", {{3, "9S 10S AS"}, {21, "KS"}, {22, "JS"}}, suit_I, false, "AS"},
        {"last: ducks a ruffed trick", {{3, "9S AS"}, {21, "KS"}, {22, "9H"}}, suit_H, false, "9S"},
        {"last: ignores the hands", {{3, "9S 10S"}, {21, "KS"}, {22, "JS"}, {1, "AS"}}, suit_I, false, "10S"},
        {"second: fears the hands", {{3, "9S 10S"}, {22, "KS"}, {1, "AS"}}, suit_I, false, "9S"},
        {"ruffs just high enough", {{3, "9H KH AH"}, {21, "KS"}, {22, "QH"}}, suit_H, false, "KH"},
        {"throws away", {{3, "AD JC"}, {22, "KS"}}, suit_I, false, "JC"},
    };
    for (const auto& c : cases) {
        GameCommand state = Turn(c.Cards);
        state.TrumpSuit = c.Trump;
        state.TrumpMaster = 1;
        if (!c.FirstTrick) {
            // Makes seat 3 the winner of an earlier trick that it led with 10C. That lets it
            // declare marriages and gives it a suit it led last. Rows with FirstTrick false must
            // not deal 10C themselves, or the state would hold that card twice.
            state.WonList = {3};
            state.Cards.push_back(Card("10C", 33));
            state.LastFirstCardId = Card("10C").Id();
            state.LastFirstCardPos = 3;
        }
        EXPECT_EQ(Text(bot.MakePlay(state)), c.Played) << c.Why;
    }
}

TEST_F(BotsTest, EachBotAnswersOnceAfterItsOwnPause) {
    GameCommand state = Turn({{3, "AS 10S AC 10C AD 10D 9H JH"}});
    state.BidsAvailable = {100};
    auto& clock = platform::Service<platform::Clock>();
    const auto pauses = [&](BotBehaviour& seat) {
        std::vector<double> seconds;
        double asked = clock.Time();
        // Takes any arguments, so one callback serves all kinds of answer. It refers to locals of
        // this lambda, so the bot has to answer within the wait that follows.
        const auto answer = [&](auto...) { seconds.push_back(clock.Time() - asked); };
        const auto wait = [&] {
            // Longer than the longest pause allowed, 2.4 seconds, so a second answer to the same
            // request would show up as an extra element.
            Advance(3);
            asked = clock.Time();
        };
        seat.WaitForBid(state, answer, {});
        wait();
        seat.WaitForTakeWidow(state, answer, {}, {});
        wait();
        seat.WaitForDiscard(state, answer, {});
        wait();
        seat.WaitForFinalBid(state, answer, {}, {});
        wait();
        seat.WaitForPlay(state, answer);
        wait();
        // A request without a callback must pass quietly; it adds no sixth element.
        seat.WaitForPlay(state, {});
        wait();
        return seconds;
    };
    // An answer can only come on a frame, so it may be up to one frame later than the pause
    // itself.
    const auto between = [](double min, double max) { return AllOf(Ge(min), Le(max + Frame)); };
    const auto brief = between(1.3, 1.6), longer = between(1.8, 2.2);
    EXPECT_THAT(pauses(Spawn<Stupid2Bot>()), ElementsAre(between(0.8, 1.2), between(2.0, 2.4), brief, brief, brief));
    EXPECT_THAT(pauses(Spawn<RandomBot>()), ElementsAre(between(0.8, 1.2), longer, longer, longer, longer));
}

} // namespace
} // namespace qv::test
