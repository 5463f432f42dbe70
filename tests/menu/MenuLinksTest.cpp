/*
 * Feeds invitation links to the deep link manager and watches what the main menu makes of them. A
 * link is kept first and checked one second after the latest one arrived, and only when the user
 * is signed in and the socket is open. A game link ends in the room, a friend link in a request to
 * the local back end and the friends list. Tests therefore step scene time past the delay, and
 * pump as well where a reply has to arrive.
 */
#include "NotificationsFixture.h"
#include "backend/links/DeepLinkManager.h"
#include "backend/links/InviteFriendsData.h"
#include "backend/links/InviteGameData.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class MenuLinksTest : public NotificationsFixture {
protected:
    DeepLinkManager& Links() { return *Registry().DeepLink(); }
    // Builds the link with the app's own class, so the tests follow its format.
    static std::string GameLink(const std::string& room, const std::string& pin) {
        return *InviteGameData(room, pin).DeepLink();
    }
    bool Blocked() { return Find("Canvas/Links Block").ActiveSelf(); }
};

TEST_F(MenuLinksTest, ALinkThatLaunchedTheAppWaitsForTheSignInAndTheSocketThenShowsTheRoom) {
    // The user must exist on the back end with a matching token, or the sign-in awaited below
    // could not succeed.
    user = server->Data().CreateUser("Ann");
    StoreSession(user.Id, server->TokenFor(user.Id));
    Registry();
    RealtimeChannels::Create();
    // Handed over before the menu exists, as when a link starts the app.
    Links().onDeepLinkActivated(GameLink("R1", "1111"));
    LoadMenu();
    EXPECT_FALSE(Registry().Auth()->IsAuthorized());
    EXPECT_TRUE(Links().HasInviteGameData()) << "kept until the user is signed in and the socket is open";
    EXPECT_EQ(Room().RoomId, "");
    // Two clocks are needed: pumping lets the network replies in, and each turn also steps the
    // scene by 0.02 s.
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.02);
        return Room().RoomId == "R1";
    }));
    EXPECT_TRUE(Registry().Auth()->IsAuthorized());
    EXPECT_TRUE(Registry().WS()->IsConnectionOpen());
    EXPECT_EQ(Room().PassCode, "1111");
    EXPECT_FALSE(Links().HasInviteGameData());
    Frames(20);
    EXPECT_TRUE(Animator().RoomView->GetGameObject().ActiveSelf());
}

TEST_F(MenuLinksTest, TwoLinksWithinHalfASecondMakeOneCheckOneSecondAfterTheSecond) {
    OpenMenu();
    Links().onDeepLinkActivated(GameLink("R2", "2222"));
    EXPECT_TRUE(Blocked());
    Advance(0.5);
    Links().onDeepLinkActivated(GameLink("R3", "3333"));
    Advance(0.95);
    // The second link came at 0.5 s, so the check is due at 1.5 s. Had the first link's timer been
    // kept, a room would already have opened at 1.0 s.
    EXPECT_EQ(Room().RoomId, "") << "1.45 s after the first: not yet";
    EXPECT_TRUE(Blocked());
    Advance(0.1);
    EXPECT_EQ(Room().RoomId, "R3");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Room().Opened, 1) << "one check";
}

TEST_F(MenuLinksTest, AGameLinkForTheRoomTheUserWaitsInChangesNothingAndAnotherRoomIsLeftFirst) {
    OpenMenu();
    // Puts the user in a room without going through a link.
    Room().RoomId = "R4";
    Links().onDeepLinkActivated(GameLink("R4", "4444"));
    // Just past the one second delay, so the check has run and the zeros below mean it did
    // nothing.
    Advance(1.05);
    EXPECT_EQ(Room().LeftSilently, 0);
    EXPECT_EQ(Room().Opened, 0);

    Links().onDeepLinkActivated(GameLink("R5", "5555"));
    Advance(1.05);
    EXPECT_EQ(Room().LeftSilently, 1);
    EXPECT_EQ(Room().RoomId, "R5");
}

TEST_F(MenuLinksTest, AFriendLinkIsAcceptedAndOpensTheFriendsListWhetherOrNotTheBackEndTakesIt) {
    OpenMenu();
    const server::User inviter = server->Data().CreateUser("Joe");
    struct Case {
        const char* Name;
        std::string LinkId;
        const char* Logged;
    };
    const Case cases[] = {
        {"a link of another user", server->Social().InviteLinkOf(inviter.Id), "success: True"},
        {"an unknown link", "L-none", "success: False"},
        {"the user's own link", server->Social().InviteLinkOf(user.Id), "success: False"},
    };
    for (const Case& c : cases) {
        friendsTabs.clear();
        // An open popup, to show that handling the link closes it.
        PopupController::Instance->ShowImmediatelyPopup(PopupType::NoChips);
        const std::string link = *InviteFriendsData(false, c.LinkId).DeepLink();
        Links().onDeepLinkActivated(link);
        Advance(1.05);
        ASSERT_TRUE(PumpUntil([&] { return !friendsTabs.empty(); })) << c.Name;
        // Exactly one opening, on tab 0, whatever the back end answered.
        EXPECT_THAT(friendsTabs, testing::ElementsAre(0)) << c.Name;
        EXPECT_TRUE(Logs.Contains(std::string("MainMenuProcessDeepLink ProcessFriendInvite ") + c.Logged)) << c.Name;
        EXPECT_FALSE(PopupController::Instance->GetPopup(PopupType::NoChips)->IsOpen()) << c.Name;
        for (const std::string& line : Logs.Lines())
            EXPECT_EQ(line.find(link), std::string::npos) << "no log line carries the link: " << line;
        // The last two cases expect the same line, so a leftover from one would satisfy the other.
        Logs.Clear();
    }
    // Only the first of the three cases made a relationship.
    EXPECT_EQ(server->Data().CountRelationships(user.Id), 1);
}

TEST_F(MenuLinksTest, AnInvitationFlaggedAsFaultyIsDroppedWithoutAWord) {
    OpenMenu();
    Links().onDeepLinkActivated(Registry().Settings()->InvitationHost + std::string(InviteGameData::LinkPath) +
                                "bm90IGpzb24=");
    Links().onDeepLinkActivated(Registry().Settings()->InvitationHost + std::string(InviteFriendsData::LinkPath) +
                                "bm90IGpzb24=");
    // Both links came at the same moment, so one wait covers them.
    Advance(1.05);
    Step(5);
    EXPECT_EQ(Room().RoomId, "");
    EXPECT_TRUE(friendsTabs.empty());
    // A refused friend link still opens the list, but one that cannot be read gets neither a
    // request nor a list.
    EXPECT_TRUE(RequestsTo("/api/relationships/accept_friend_invite").empty());
}

} // namespace
} // namespace qv::test
