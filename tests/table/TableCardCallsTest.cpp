/*
 * Checks two small requests that cards and the hand make of the controller, by reading the journal
 * after each call.
 */
#include "TableFixture.h"

namespace qv::test {
namespace {

// What a card and a hand ask of the controller.
class TableCardCallsTest : public TableFixture {
protected:
    void SetUp() override { StartOnline(); }
};

TEST_F(TableCardCallsTest, AGivenCardAsksForThePlayTurnOnlyWhenTheLocalSeatIsToPlay) {
    // The first number is the local seat, the second the seat to play: 1 and 1 send one request, 1
    // and 2 none.
    const std::tuple<int, int, bool> cases[] = {{1, 1, true}, {1, 2, false}, {2, 2, true}, {3, 1, false}};
    for (const auto& [position, waitFor, asks] : cases) {
        GameCommand command = MakeCommand(qv::GameState::Play, position);
        command.WaitFor = waitFor;
        table->UpdateGame(command);
        calls.clear();
        table->UpdateWaitForIfPosible();
        EXPECT_EQ(CallsOf("Link.UpdateWaitForPlay").size(), asks ? 1u : 0u) << position << " " << waitFor;
    }
}

TEST_F(TableCardCallsTest, PickingUpACardHidesTheYourTurnBanner) {
    calls.clear();
    table->HideYourTurn();
    EXPECT_EQ(calls, Journal{"YourTurn.Hide"});
}

} // namespace
} // namespace qv::test
