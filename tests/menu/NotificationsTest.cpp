#include "NotificationsFixture.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/notifications/NotificationItemAnimation.h"
#include "menu/notifications/NotificationsPanel.h"
#include "platform/ui/layout/LayoutElement.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class NotificationsTest : public NotificationsFixture {
protected:
    // The opening and closing of a toast show in its layout's minimum height, so comparing this
    // with OpenHeight tells an open toast from a moving one.
    float Height(NotificationItem& toast) { return toast.GetGameObject().GetComponent<LayoutElement>()->MinSize.y; }

    // Loads another scene, so that nothing reads the queue, and then the menu again.
    void ReopenMenuWith(const std::vector<NotificationData>& queued) {
        Service<SceneManager>().LoadImmediate("widgets demo");
        Step();
        // Pushed in the given order, oldest first; the panel is expected to show them the other
        // way round.
        for (const NotificationData& data : queued)
            Push().LobbyNotificationReceived(data);
        LoadMenu();
    }
};

TEST_F(NotificationsTest, AMenuStartWithTheSocketOpenShowsTheQueuedGiftsNewestOnTopEachForSixSeconds) {
    OpenMenu();
    ReopenMenuWith(
        {Record("valuable_gift", 1, "Ann"), Record("valuable_gift", 2, "Bob"), Record("valuable_gift", 3, "Cid")});
    EXPECT_THAT(ToastNames(), ElementsAre("Cid", "Bob", "Ann"));
    EXPECT_FALSE(Push().CheckNotification("valuable_gift")) << "the menu takes them out of the queue";
    for (NotificationItem* toast : Toasts())
        EXPECT_FLOAT_EQ(toast->TTL, 6);

    // Just past the 0.4 s opening, so the height must have reached its full value.
    Advance(0.45);
    for (NotificationItem* toast : Toasts())
        EXPECT_FLOAT_EQ(Height(*toast), NotificationItemAnimation::OpenHeight) << "opened in 0.4 s";
    // 0.45 + 5.5 = 5.95 s since the toasts appeared, just short of their TTL of 6.
    Advance(5.5);
    ASSERT_EQ(Toasts().size(), 3u) << "still open before 6 s";
    for (NotificationItem* toast : Toasts())
        EXPECT_FLOAT_EQ(Height(*toast), NotificationItemAnimation::OpenHeight);
    // Now 6.15 s: the closing has begun but is not finished, so the toasts still exist with a
    // smaller height.
    Advance(0.2);
    for (NotificationItem* toast : Toasts())
        EXPECT_LT(Height(*toast), NotificationItemAnimation::OpenHeight) << "closing after 6 s";
    // 6.55 s in all, which leaves the closing 0.55 s after the TTL ran out.
    Advance(0.4);
    EXPECT_TRUE(Toasts().empty()) << "gone once closed";
}

TEST_F(NotificationsTest, EachKindArrivingOnTheLobbyBecomesItsToastAndOtherTypesAreNeverShown) {
    OpenMenu();
    struct Case {
        const char* Type;
        const char* Template;
    };
    // A null template marks a type that must not produce a toast.
    const Case cases[] = {
        {"invite_to_free_game", "Invite To Free Game"},
        {"valuable_gift", "Valuable Gift"},
        {"friend_invite_accepted", "Friend Invite Accepted"},
        {"friend_invite_reward", "Friend Invite Reward"},
        {"gift_sent", nullptr},
        {"invite", nullptr},
    };
    int ref = 100;
    for (const Case& c : cases) {
        const std::string name = std::string("From ") + c.Type;
        if (c.Template)
            server->PushNotification(user.Id, c.Type, {{"sender_username", name}});
        else // No lobby event carries these; a push message may.
            Push().LobbyNotificationReceived(Record(c.Type, ++ref, name));
        // For a type without a template the condition holds at once, as there is no toast to wait
        // for; the steps below give a wrong one the chance to appear.
        ASSERT_TRUE(PumpUntil([&] { return !Toasts().empty() || !c.Template; })) << c.Type;
        Step(3);
        if (!c.Template) {
            EXPECT_TRUE(Toasts().empty()) << c.Type;
            EXPECT_TRUE(Push().CheckNotification(c.Type)) << c.Type << " stays queued, untouched";
            continue;
        }
        ASSERT_EQ(Toasts().size(), 1u) << c.Type;
        EXPECT_EQ(Toasts()[0]->GetGameObject().Name(), c.Template) << c.Type;
        EXPECT_EQ(Toasts()[0]->UsernameText->GetText(), name);
        EXPECT_FLOAT_EQ(Toasts()[0]->TTL, std::string(c.Type) == "invite_to_free_game" ? 10 : 6) << c.Type;
        // Outlasts the longest TTL, 10 s, and the closing. The panel must be empty before the next
        // round, or its wait would be met by the old toast.
        Advance(10.5);
        EXPECT_TRUE(Toasts().empty()) << c.Type;
    }
}

TEST_F(NotificationsTest, AnOpenedInvitationClosesThePopupsAndEntersTheRoomUnlessTheUserWaitsThereAlready) {
    OpenMenu();
    struct Case {
        const char* Name;
        const char* Waiting; // The room the user waits in.
        int Left;            // Rooms left silently.
        bool Shown;          // The waiting screen shown anew.
    };
    const Case cases[] = {
        {"no room", "", 0, true},
        {"the invited room", "R7", 0, false},
        {"another room", "R3", 1, true},
    };
    int ref = 10;
    for (const Case& c : cases) {
        // The rounds share one menu, so the room, the leave counter, the waiting screen and the
        // popup are all put back to a known state before the invitation arrives.
        Room().RoomId = c.Waiting;
        Room().LeftSilently = 0;
        Animator().RoomView->GetGameObject().SetActive(false);
        PopupController::Instance->ShowImmediatelyPopup(PopupType::NoChips);
        ASSERT_TRUE(PopupController::Instance->GetPopup(PopupType::NoChips)->IsOpen());

        // The last argument marks the record as already opened, which makes the menu act on it
        // instead of showing a toast. The invited room is R7 in each round, so only the second
        // case finds the user there already.
        Push().LobbyNotificationReceived(Invite(++ref, "R7", true));
        Frames(20);
        EXPECT_FALSE(PopupController::Instance->GetPopup(PopupType::NoChips)->IsOpen()) << c.Name;
        EXPECT_EQ(Room().RoomId, "R7") << c.Name;
        EXPECT_EQ(Room().LeftSilently, c.Left) << c.Name;
        EXPECT_EQ(Animator().RoomView->GetGameObject().ActiveSelf(), c.Shown) << c.Name;
        EXPECT_TRUE(Toasts().empty()) << c.Name << ": an opened invitation acts, it is no toast";
        // PassCode is not reset between rounds, so where the room is not entered anew its value
        // would prove nothing.
        if (c.Shown) {
            EXPECT_EQ(Room().PassCode, "1234") << c.Name;
        }
    }
}

TEST_F(NotificationsTest, OpenedFriendNotificationsOpenTheFriendsPopupOnTheirTab) {
    OpenMenu();
    int ref = 20;
    for (const char* type : {"valuable_gift", "friend_invite_accepted", "friend_invite_reward"}) {
        NotificationData data = Record(type, ++ref, "Dan");
        data.NotificationOpened = true;
        Push().LobbyNotificationReceived(data);
    }
    Step();
    // The fixture's OpenFriends hook appends each tab it is called with: 0 for the gift and the
    // accepted invitation, 1 for the reward, in the order of arrival.
    EXPECT_THAT(friendsTabs, ElementsAre(0, 0, 1));
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(NotificationsTest, AToastsButtonsActOnceAndTheMenuInvitationsDeclineOnlyClosesIt) {
    OpenMenu();
    Push().LobbyNotificationReceived(Invite(31, "R8"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    // The cast relies on the size check above and on the toast coming from an invite_to_free_game
    // record.
    auto& invite = static_cast<InviteToGameNotificationItem&>(*Toasts()[0]);
    Press("Canvas/Notifications Panel/Root/Invite To Free Game/Card/Join");
    Press("Canvas/Notifications Panel/Root/Invite To Free Game/Card/Join");
    // A third click after two presses of Join, this time on the other action; the single log entry
    // below shows that the first click alone counted.
    invite.OnClickDecline();
    Step();
    EXPECT_EQ(Logs.Count("MainMenuProcessNotifications ProcessGameInvite"), 1);
    EXPECT_EQ(Room().RoomId, "R8");
    Advance(0.5);
    EXPECT_TRUE(Toasts().empty());

    // The join above left R8 here. Without clearing it, the later check for an empty room could
    // not show that declining enters none.
    Room().RoomId.clear();
    Push().LobbyNotificationReceived(Invite(32, "R9"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    Press("Canvas/Notifications Panel/Root/Invite To Free Game/Card/Decline");
    Advance(0.5);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Room().RoomId, "") << "declined in the menu: nothing but the toast closes";

    Push().LobbyNotificationReceived(Record("valuable_gift", 33, "Eve"));
    Advance(0.45);
    ASSERT_EQ(Toasts().size(), 1u);
    Press("Canvas/Notifications Panel/Root/Valuable Gift/Card");
    Advance(0.5);
    EXPECT_TRUE(Toasts().empty()) << "a one-button toast closes when pressed";
    EXPECT_TRUE(friendsTabs.empty()) << "and has no handler in the menu";
}

TEST_F(NotificationsTest, ASendersNameIsShownAsTypedAndASecondPanelDestroysItself) {
    OpenMenu();
    Push().LobbyNotificationReceived(Record("valuable_gift", 41, "<color=red>Eve</color>"));
    Step();
    ASSERT_EQ(Toasts().size(), 1u);
    // With rich text off, the tags in the name are shown as characters instead of colouring the
    // text.
    EXPECT_FALSE(Toasts()[0]->UsernameText->RichText);
    EXPECT_EQ(Toasts()[0]->UsernameText->GetText(), "<color=red>Eve</color>");

    NotificationsPanel* first = NotificationsPanel::Instance.Get();
    GameObject& second = GameObject::Create("Second Panel");
    second.AddComponent<NotificationsPanel>();
    // The second panel gets a step to notice the first one; Instance must still point to the first
    // afterwards.
    Step();
    EXPECT_TRUE(Logs.Contains("One NotificationsPanel Destroyed"));
    EXPECT_EQ(NotificationsPanel::Instance.Get(), first);
}

TEST_F(NotificationsTest, AToastWhoseAnimationStopsIsDestroyedAndTheDebugInvitationShowsTheSample) {
    OpenMenu();
    NotificationsPanel::Instance->TestAddIviteToFreeGame();
    NotificationsPanel::Instance->TestAddFriend();
    Step();
    EXPECT_THAT(ToastNames(), ElementsAre("Sendername")) << "the sample friend record shows nothing";
    // Disabling the animation must remove the toast at the next step, long before its TTL ends.
    Toasts()[0]->NotificationAnimation->SetEnabled(false);
    Step();
    EXPECT_TRUE(Toasts().empty());
}

} // namespace
} // namespace qv::test
