#include "core/scenes/SceneNames.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/scene/StandIns.h"
#include "table/views/HidePopups.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class GamePlaySceneTest : public ClientHarness {
protected:
    GamePlaySceneTest() {
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { Loaded.push_back(name); });
    }

    void StartTable(bool offline) {
        if (offline) {
            Preferences().SetSingleplayerGameOptions("new");
            Preferences().SetSingleplayerEnabled(true);
        }
        Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
        Step();
    }

    static Quorvane& Table() { return *Quorvane::Instance; }
    static PlayerHand& UserHand() { return *Table().Players[0]->Hand; }

    // The user's hand once the deal has laid out all its cards face up.
    [[nodiscard]] bool StepUntilDealt() {
        return StepUntil(
            [] {
                const auto& cards = UserHand().Cards();
                return cards.size() == 7 && std::ranges::all_of(cards, [](const Card* card) {
                           return card->IsOpened() && !card->IsAnimated();
                       });
            },
            20);
    }

    std::vector<std::string> Loaded;
};

TEST_F(GamePlaySceneTest, TheStandInsKeepTheFirstTwoBuildIndexesAndTheTableComesNext) {
    const std::vector<std::string> names = Service<SceneManager>().Names();
    ASSERT_GE(names.size(), 4u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 4),
                ElementsAre("start", "authorization", "game play", "main menu"));
}

TEST_F(GamePlaySceneTest, AnOfflineTableDealsTheUserAHandAcrossTheTableAndPlaysItsMusic) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    EXPECT_FALSE(Find("Table Canvas/OnlineNotice").ActiveSelf());
    std::vector<float> xs;
    for (const Card* card : UserHand().Cards())
        xs.push_back(card->GetTransform().Position().x);
    // Seven cards fit the 776 units that the hand may span: each sits apart from the next.
    ASSERT_TRUE(std::ranges::is_sorted(xs));
    EXPECT_GT(xs.back() - xs.front(), 300);
    for (int seat : {1, 2})
        EXPECT_EQ(Table().Players[seat]->Hand->Cards().size(), 7u) << seat;
    EXPECT_THAT(Fake<AudioRecorder>().PlayedNames(), Contains("game play music"));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(GamePlaySceneTest, WithoutTheOfflineFlagTheTableSaysOnlinePlayNeedsTheBackEndAndStaysEmpty) {
    StartTable(false);
    Advance(15);
    EXPECT_TRUE(Find("Table Canvas/OnlineNotice").ActiveInHierarchy());
    EXPECT_THAT(UserHand().Cards(), IsEmpty());
    EXPECT_THAT(Loaded, ElementsAre("game play"));
}

TEST_F(GamePlaySceneTest, ThePodiumListsThePlacesAndLeavesOrPlaysAgain) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        Loaded.clear();
        StartTable(true);
        ASSERT_TRUE(StepUntilDealt());
        auto& podium = dynamic_cast<PodiumStandIn&>(*Table().Podium);
        GameCommand done;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            auto user = std::make_shared<UserItem>();
            user->Position = seat;
            user->Username = "Player " + std::to_string(seat);
            done.Players.push_back(user);
        }
        done.Result = {{1, 3}, {2, 1}, {3, 2}};
        podium.SetInfo(1, done);
        podium.ShowSingleplayer();
        Step();
        ASSERT_TRUE(podium.IsOpen());
        EXPECT_EQ(podium.PlaceLines[0]->GetText().substr(0, 11), "1. Player 2");
        EXPECT_EQ(podium.PlaceLines[2]->GetText().substr(0, 11), "3. Player 1");

        Press(*podium.Panel->Find(again ? "Card/PlayAgain" : "Card/Leave"));
        ASSERT_TRUE(StepUntil([&] { return Loaded.size() >= (again ? 3u : 2u); }, 10));
        Advance(2);
        if (again)
            EXPECT_THAT(Loaded, ElementsAre("game play", "main menu", "game play"));
        else
            EXPECT_THAT(Loaded, ElementsAre("game play", "main menu"));
        EXPECT_FALSE(Preferences().OneMoreGame);
        if (again)
            EXPECT_TRUE(StepUntilDealt()) << "the new game deals";
    }
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(GamePlaySceneTest, TheMenuButtonOpensTheMenuOverTheTableAndItsLeaveGoesToTheMainMenu) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    ASSERT_TRUE(HidePopups::Instance);
    EXPECT_EQ(HidePopups::Instance->UserMissedBlock.Get(), Table().UserMissedBlock.Get());
    EXPECT_EQ(HidePopups::Instance->ScoreList.Get(), Table().ScoreList.Get());
    EXPECT_TRUE(Table().DisconnectBlock);
    GameMenuAnimations& menu = *HidePopups::Instance->MenuAnimator;
    EXPECT_FALSE(menu.IsOpen());

    Press("Table Canvas/Menu");
    Advance(0.5);
    ASSERT_TRUE(menu.IsOpen());
    Press(*menu.GetGameObject().Find("Container/Buttons/Slot Leave/Leave"));
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 2; }, 10));
    EXPECT_THAT(Loaded, ElementsAre("game play", "main menu"));
    EXPECT_TRUE(Find("Canvas/PlayOffline").ActiveInHierarchy());
}

} // namespace
} // namespace qv::test
