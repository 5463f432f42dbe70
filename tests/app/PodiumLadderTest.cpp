/*
 * Builds a podium view from a hand-made end-of-game record and checks the ladder that it fills
 * from the hall request. The constructor signs in, composes the record and hands it to the view; a
 * test then sets the back end's answer, and only after that shows the view, which sends the
 * request. League and division travel from the local player's profile into the request's query,
 * and the rows are read back from the children of the ladder's root.
 */
#include "gameend/podium/AlternativeScreens.h"
#include "gameend/podium/LadderItemView.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// A player of the hall's lists, as the back end sends it: a profile in a string.
std::string Player(const std::string& id, int rating) {
    return WriteJson(Json{{"id", id}, {"username", "P " + id}, {"rating", rating}});
}

// The all-in-one podium of a rating game whose local player, Ann, ends in gold, division 2; the hall of fame of that
// division comes from the back end over loopback.
class PodiumLadderTest : public ServerHarness {
protected:
    PodiumLadderTest() {
        Build([this] { View = &AlternativeScreens::BuildPodiumView(ui::AddCanvas("Panel Canvas")); });
        SignInDevice("podium-device");
        // Seats count from 1, and the per-player maps are keyed by the seat as text, since JSON
        // object keys are strings. Seat 1 is Ann, who is also the player passed to SetInfo below.
        Json record = {{"type", "update_game_done"}, {"table_size", 3}, {"position", 1}, {"roomtype", 1}};
        const char* names[] = {"Ann", "Boris", "Clara"};
        for (int seat = 1; seat <= 3; ++seat) {
            const std::string key = std::to_string(seat);
            // The id made here, such as "u-Ann", is what ties the local player to her row in the
            // hall's answer, so the test's segment must use the same spelling.
            const Json profile = {{"id", std::string("u-") + names[seat - 1]},
                                  {"username", names[seat - 1]},
                                  {"rating", 1030},
                                  {"league", 3},
                                  {"division", 1}};
            record["players"].push_back({{"id", profile["id"]}, {"username", profile["username"]}, {"position", seat}});
            record["result"][key] = seat;
            record["users"][key] = profile;
            record["updated_users"][key] = profile;
            record["total"][key] = {{"rating", 0}, {"chips", 0}};
        }
        const GameCommand command{JsonNode(record)};
        View->SetInfo(1, command);
    }

    // Reads the place labels in child order, so a wrong order of rows shows as well as a wrong
    // number.
    std::vector<std::string> Places() const {
        std::vector<std::string> places;
        for (const GameObject* row : View->LadderRoot->GetGameObject().Children())
            places.push_back(row->GetComponent<LadderItemView>()->Place->GetText());
        return places;
    }

    PodiumView* View = nullptr;
};

TEST_F(PodiumLadderTest, TheLadderHoldsTheDivisionsTopAndTheLocalPlayersStretchAndScrollsToTheLocalRow) {
    Json top = Json::array(), segment = Json::array();
    for (int i = 0; i < 5; ++i)
        top.push_back(Player("t" + std::to_string(i), 1190 - i));
    // The stretch around Ann begins inside the top: its first player shows once.
    for (const char* id : {"t4", "s1", "u-Ann", "s2", "s3", "s4"})
        segment.push_back(Player(id, 1100));
    // The top covers ranks 1 to 5 and the segment starts at rank 5, so t4 is in both: 5 + 6 - 1 =
    // 10 rows. Ann is third in the segment, which gives rank 5 + 2 = 7 and row index 6.
    server->Answer("/api/users/hall", {.Body = WriteJson(Json{{"top_first_rank", 1},
                                                              {"top", top},
                                                              {"segment_first_rank", 5},
                                                              {"segment", segment},
                                                              {"division_size", 40}})});
    View->Show();
    ASSERT_TRUE(RunUntil([&] { return View->LadderCount() > 0; }, 5));
    EXPECT_THAT(Places(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    const std::vector<std::string> requests = [&] {
        std::vector<std::string> targets;
        for (const server::RecordedRequest& request : RequestsTo("/api/users/hall"))
            targets.push_back(request.Target);
        return targets;
    }();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], testing::HasSubstr("league=3&division=1"));

    const auto& rows = View->LadderRoot->GetGameObject().Children();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LadderItemView& row = *rows[i]->GetComponent<LadderItemView>();
        // Comparing the equality with i == 6 fails both when Ann's row lacks the main colour and
        // when another row has it.
        EXPECT_EQ(row.Background->GetColor() == row.MainColor, i == 6) << i;
    }
    Step(3); // The panel shows; then the ladder turns to Ann's row.
    // The second check keeps the first from being met by a ladder that merely stands at 1.
    EXPECT_NEAR(View->LadderScroll->VerticalNormalizedPosition(), PodiumView::FocusPosition(10, 6), 1e-3);
    EXPECT_LT(View->LadderScroll->VerticalNormalizedPosition(), 1);
}

TEST_F(PodiumLadderTest, AFailedHallLeavesTheLadderEmpty) {
    server->Answer("/api/users/hall", {.Status = 500, .Body = "{}"});
    View->Show();
    // An unanswered ladder would be empty too, so the test first sees the request arrive and then
    // gives the client half a second to take in the failure.
    ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/api/users/hall").empty(); }, 5));
    Advance(0.5);
    EXPECT_EQ(View->LadderCount(), 0);
    EXPECT_TRUE(View->LadderRoot->GetGameObject().Children().empty());
}

} // namespace
} // namespace qv::test
