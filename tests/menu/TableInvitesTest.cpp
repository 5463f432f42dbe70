/*
 * Drives a game at the table while notifications and deep links arrive, and checks what they do to
 * the toasts, the notification queue, the scene and the room. Each test begins with OpenTable,
 * then pushes a record or activates a link and advances game time past the delay before the result
 * shows. An accepted invitation or game link ends the game and is finished by the menu scene, so
 * those tests wait for the menu first and then for the room. Gifts and friend links leave the game
 * running.
 */
#include "NotificationsFixture.h"
#include "backend/links/DeepLinkManager.h"
#include "backend/links/InviteFriendsData.h"
#include "backend/links/InviteGameData.h"
#include "core/preferences/UserPreferenceManager.h"
#include "table/Quorvane.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// An offline game at the table while the user's socket to the local back end is open.
class TableInvitesTest : public NotificationsFixture {
protected:
    TableInvitesTest() {
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { loaded.push_back(name); });
    }

    // The offline options are set before the scene loads. A failed assertion at the end leaves
    // only this helper; the calling test carries on.
    void OpenTable() {
        OpenMenu();
        Preferences().SetSingleplayerGameOptions("new");
        Preferences().SetSingleplayerEnabled(true);
        Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
        Step();
        ASSERT_TRUE(Quorvane::Instance);
    }

    std::string PanelRoot() const override { return "Notifications Canvas/Notifications Panel/Root"; }
    std::string Scene() const { return Service<SceneManager>().CurrentName(); }

    // Each poll steps the game by 0.05 before it reads the scene name, so transitions driven by
    // game time move on during the wait.
    bool AwaitMenu() {
        return PumpUntil([&] {
            Step(1, 0.05);
            return Scene() == "main menu";
        });
    }

    DeepLinkManager& Links() { return *Registry().DeepLink(); }

    std::vector<std::string> loaded;
};

// At the table the toast and the queue are separate: showing a toast or letting it time out leaves
// the invitation queued, and Decline removes it. In the menu, showing the toast is enough to take
// it off, as the last check proves.
TEST_F(TableInvitesTest, AnInvitationToastAtTheTableDeclinesOrStaysQueuedAndShowsTheOldest) {
    OpenTable();
    Push().LobbyNotificationReceived(Invite(1, "R1"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->GetGameObject().Name(), "Invite To Free Game");
    EXPECT_TRUE(Push().CheckNotification("invite_to_free_game")) << "only looked at";

    // A second one while the first is queued: the toast is again of the oldest.
    Push().LobbyNotificationReceived(Invite(2, "R2"));
    Advance(0.45);
    EXPECT_THAT(ToastNames(), ElementsAre("Host1", "Host1"));

    // Decline drops the oldest from the queue.
    Press(PanelRoot() + "/Invite To Free Game/Card/Decline");
    Step();
    EXPECT_EQ(Push().CheckNotification("invite_to_free_game")->RoomId, "R2");

    // A toast that closes by itself leaves the invitation queued, not opened.
    Advance(11);
    EXPECT_TRUE(Toasts().empty());
    ASSERT_TRUE(Push().CheckNotification("invite_to_free_game"));
    EXPECT_FALSE(Push().CheckNotification("invite_to_free_game")->NotificationOpened);
    EXPECT_EQ(Scene(), "game play");

    // Back in the menu it is a toast there.
    Service<SceneManager>().LoadImmediate(SceneNames::MainMenu);
    Step();
    ASSERT_TRUE(PumpUntil([&] { return !Toasts("Canvas/Notifications Panel/Root").empty(); }));
    EXPECT_THAT(Names(Toasts("Canvas/Notifications Panel/Root")), ElementsAre("Host2"));
    EXPECT_FALSE(Push().CheckNotification("invite_to_free_game"));
}

TEST_F(TableInvitesTest, JoiningAtTheTableLeavesTheGameOnceAndTheMenuEntersTheRoom) {
    OpenTable();
    Push().LobbyNotificationReceived(Invite(5, "R5"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    Press(PanelRoot() + "/Invite To Free Game/Card/Join");
    // A second accept on the same toast acts as a double click; the log count of 1 shows that it
    // is ignored.
    Toasts()[0]->OnClickAccept();
    EXPECT_EQ(Logs.Count("GamePlayProcessNotifications ProcessInvite"), 1);
    ASSERT_TRUE(Push().CheckNotification("invite_to_free_game"));
    // The invitation stays queued across the scene change, and this mark separates one that the
    // menu must enter from one that it must show.
    EXPECT_TRUE(Push().CheckNotification("invite_to_free_game")->NotificationOpened);

    ASSERT_TRUE(AwaitMenu());
    ASSERT_TRUE(PumpUntil([&] { return Room().RoomId == "R5"; }));
    EXPECT_EQ(Room().PassCode, "1234");
    EXPECT_TRUE(Toasts("Canvas/Notifications Panel/Root").empty()) << "an opened invitation is no toast";
    // A count of 3 would mean that the second accept had left the game as well.
    EXPECT_EQ(std::ranges::count(loaded, std::string("main menu")), 2) << "the menu before the table, and once after";
}

TEST_F(TableInvitesTest, GiftsAtTheTableAreThreeSecondToastsAndAJoinWithoutATableDoesNothing) {
    OpenTable();
    Push().LobbyNotificationReceived(Record("valuable_gift", 7, "Gus"));
    Push().LobbyNotificationReceived(Record("friend_invite_reward", 8, "Hal"));
    Step();
    // Toasts are listed newest first: Hal was pushed after Gus and stands before him.
    EXPECT_THAT(ToastNames(), ElementsAre("Hal", "Gus"));
    for (NotificationItem* toast : Toasts())
        EXPECT_FLOAT_EQ(toast->TTL, 3);
    EXPECT_FALSE(Push().CheckNotification("valuable_gift"));
    Advance(3.5);
    EXPECT_TRUE(Toasts().empty());

    Push().LobbyNotificationReceived(Invite(9, "R9"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    // The toast outlives the table object, so Join is pressed with no game to leave. The
    // invitation must then stay unopened and the scene unchanged.
    Quorvane::Instance->GetGameObject().DestroyImmediate();
    Press(PanelRoot() + "/Invite To Free Game/Card/Join");
    Step();
    EXPECT_FALSE(Push().CheckNotification("invite_to_free_game")->NotificationOpened);
    EXPECT_EQ(Scene(), "game play");
}

// The link is built by InviteGameData and not written out, so the tests follow its format. The
// result is dereferenced, so room and pin must be ones that give a link.
std::string GameLink(const std::string& room, const std::string& pin) {
    return *InviteGameData(room, pin).DeepLink();
}

TEST_F(TableInvitesTest, AGameLinkDuringAGameLeavesItAfterOneSecondAndTheMenuOpensInTheRoom) {
    OpenTable();
    Links().onDeepLinkActivated(GameLink("R11", "5555"));
    EXPECT_TRUE(Find("Notifications Canvas/Links Block").ActiveSelf()) << "input is blocked while the check waits";
    // 0.95 and then 0.1 bracket the one-second delay: at 0.95 the game is still on, at 1.05 the
    // link has been processed and the block is lifted.
    Advance(0.95);
    EXPECT_EQ(Scene(), "game play");
    Advance(0.1);
    EXPECT_TRUE(Logs.Contains("GamePlayProcessDeepLink ProcessInvite"));
    EXPECT_FALSE(Find("Notifications Canvas/Links Block").ActiveSelf());
    ASSERT_TRUE(AwaitMenu());
    ASSERT_TRUE(PumpUntil([&] { return Room().RoomId == "R11"; }));
    EXPECT_EQ(Room().PassCode, "5555");
    EXPECT_FALSE(Links().HasInviteGameData());
    Frames(20);
    EXPECT_TRUE(Animator().RoomView->GetGameObject().ActiveSelf());
}

TEST_F(TableInvitesTest, AFriendLinkAtTheTableIsAcceptedOnTheBackEndAndTheGameGoesOn) {
    OpenTable();
    const server::User friendUser = server->Data().CreateUser("Ivy");
    const std::string linkId = server->Social().InviteLinkOf(friendUser.Id);
    const std::string link = *InviteFriendsData(false, linkId).DeepLink();
    Links().onDeepLinkActivated(link);
    // 1.05 passes the same one-second delay as for a game link. The acceptance then goes to the
    // server, so its outcome is awaited through the log and not by game time.
    Advance(1.05);
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("GamePlayProcessDeepLink ProcessFriendInvite success: True"); }));
    const auto accepted = RequestsTo("/api/relationships/accept_friend_invite");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_THAT(accepted[0].Body, testing::HasSubstr("link_id=" + linkId));
    EXPECT_EQ(server->Data().CountRelationships(user.Id), 1);
    EXPECT_EQ(Scene(), "game play");
    EXPECT_TRUE(friendsTabs.empty()) << "no friends popup at the table";
    for (const std::string& line : Logs.Lines())
        EXPECT_EQ(line.find(link), std::string::npos) << "no log line carries the link: " << line;
}

} // namespace
} // namespace qv::test
