/*
 * Drives the client's friends, invite and reward calls over HTTP against a server in the same
 * process, and checks the outcome through the client's parsed answers, the frames pushed on the
 * lobby topic and the server's store. The helpers first make the named player the acting user and
 * do not switch back, so the last helper called decides who a following Send or Ask goes as.
 * Pushed frames arrive apart from the HTTP answers, so event counts are awaited, while store and
 * list checks are made at once.
 */
#include "server/FriendsApi.h"
#include "server/ValuableGiftsApi.h"
#include "server/GameClients.h"
#include "server/SocialApi.h"
#include "server/Store.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using namespace platform;

class FriendsApiTest : public GameClients {
protected:
    // Signed up, with a socket on the lobby.
    Player& Online(const std::string& name) {
        Player& player = SignUp(name);
        // Connect empties the player's frames, so the counts made by Events start with this
        // socket. The lobby join has to follow it, since Request sends over that socket.
        Connect(player);
        EXPECT_EQ(Request(player, "lobby", "phx_join", Json::object()).value("status", ""), "ok");
        return player;
    }

    FriendsListDTO List(const Player& player) {
        // The session stays with this player afterwards. A test that goes on as someone else must
        // call Act again, even if it did so before asking for the list.
        Act(player);
        const auto [result, list] = Ask<FriendsListDTO>([](HttpWrapper& http, auto done) { http.FriendsList(done); });
        EXPECT_TRUE(result.Success);
        // With no record, a list read from an empty object stands in, so the test fails on its
        // expectations instead of on an empty optional.
        return list.value_or(FriendsListDTO("{}"));
    }

    FriendRewardsHistoryList History(const Player& player) {
        Act(player);
        const auto [result, list] = Ask<FriendRewardsHistoryList>(
            [](HttpWrapper& http, auto done) { http.FriendRewardsHistoryList(done); });
        EXPECT_TRUE(result.Success);
        return list.value_or(FriendRewardsHistoryList("{}"));
    }

    std::string LinkOf(const Player& player) {
        Act(player);
        const auto [result, data] =
            Ask<InviteFriendsData>([](HttpWrapper& http, auto done) { http.CreateFriendsInvite(done); });
        EXPECT_TRUE(result.Success);
        return data ? data->LinkId : "";
    }

    HttpResponseResult Accept(const Player& player, const std::string& link) {
        Act(player);
        // The client's callback for this call takes a second argument, while the one given by Send
        // takes just the result, so the inner lambda drops the flag.
        return Send([&](HttpWrapper& http, auto done) {
            http.AcceptFriendInvite(link, [done](const HttpResponseResult& answer, bool) { done(answer); });
        });
    }

    HttpResponseResult Decline(const Player& player, const std::string& relationshipId) {
        Act(player);
        return Send([&](HttpWrapper& http, auto done) { http.FriendsDecline(relationshipId, done); });
    }

    // Counts the lobby frames of one event since the player's last Connect. Callers that expect a
    // push wrap the count in PumpUntil; callers that expect none let time pass first and then
    // compare.
    static int Events(const Player& player, std::string_view event) {
        return static_cast<int>(std::ranges::count_if(player.Frames, [&](const Json& frame) {
            return frame.value("topic", "") == "lobby" && frame.value("event", "") == event;
        }));
    }

    static std::vector<std::string> FriendIds(const FriendsListDTO& list) {
        std::vector<std::string> ids;
        for (const Relationship& rel : list.AllRels)
            ids.push_back(rel.FriendId);
        return ids;
    }
};

TEST_F(FriendsApiTest, TheListGivesStatusAndWaitingGiftsAndLeavesHiddenUsersOut) {
    Player& ann = SignUp("ann");
    Player& bob = SignUp("bob");
    Player& cid = SignUp("cid");
    server::Store& data = server->Data();
    const std::string& annId = ann.Session.UserId;
    // Bob is the first user of the relationship and ann the second. Added without a status it
    // reads as 2 on the client, a friend; the one added as Requested reads as 1.
    const server::Store::Relationship withBob = data.AddRelationship(bob.Session.UserId, annId);
    data.AddRelationship(cid.Session.UserId, annId, server::Store::Relationship::Requested);
    for (const char* gift : {"chips_small", "coffee_cup"})
        ASSERT_FALSE(server->ValuableGifts().Send(withBob.Id, bob.Session.UserId, gift).empty());

    const FriendsListDTO list = List(ann);
    // Stops the test here if the size is wrong, because the lines below index both entries.
    ASSERT_EQ(list.AllRels.size(), 2u);
    EXPECT_EQ(list.AllRels[0].Status, 2);
    EXPECT_EQ(list.AllRels[0].GiftCounter, 2);
    ASSERT_TRUE(list.AllRels[0].Friend);
    EXPECT_EQ(list.AllRels[0].Friend->Username(), "bob");
    EXPECT_EQ(list.AllRels[1].Status, 1);
    // Requests are listed but not counted: two entries, of which one is a friend, give an amount
    // of 1.
    EXPECT_EQ(list.FriendsAmount, 1) << "the request is no friend yet";
    EXPECT_EQ(list.FriendsAmountMax, 50);
    EXPECT_EQ(List(bob).AllRels.at(0).GiftCounter, 0) << "the counter is the receiver's";

    // The List calls above left other sessions active, so bob has to be made the acting user again
    // before his setting is changed.
    Act(bob);
    ASSERT_TRUE(Send([](HttpWrapper& http, auto done) {
                    http.UpdateFriendsSettingShowInTheFriendsList(false, done);
                }).Success);
    EXPECT_THAT(FriendIds(List(ann)), testing::ElementsAre(cid.Session.UserId));
    EXPECT_EQ(FriendIds(List(bob)).size(), 1u) << "the hidden user still sees its own list";

    // An empty session stands for a user who is not signed in; the list call must then be answered
    // with a failure.
    Preferences().SetSession(QSession());
    const auto [unsigned_, none] = Ask<FriendsListDTO>([](HttpWrapper& http, auto done) { http.FriendsList(done); });
    EXPECT_FALSE(unsigned_.Success);
}

// A friend is online while a socket of its own is open: in the lobby, or at a game of its room type.
TEST_F(FriendsApiTest, AFriendsStatusFollowsItsSocketAndItsGame) {
    Player& ann = SignUp("ann");
    Player& bob = SignUp("bob");
    server->Data().AddRelationship(bob.Session.UserId, ann.Session.UserId);
    // Asks as ann and leaves her acting, which is why each change of bob's settings below is
    // preceded by Act(bob). The "?" keeps a missing friend apart from a real status.
    const auto status = [&] {
        const FriendsListDTO list = List(ann);
        return list.AllRels.empty() || !list.AllRels[0].Friend ? std::string("?")
                                                               : list.AllRels[0].Friend->OnlineStatus;
    };
    EXPECT_EQ(status(), "offline");
    // Bob opens a socket but joins no topic, and that alone makes him read as being in the lobby.
    Connect(bob);
    EXPECT_EQ(status(), "lobby");

    Act(bob);
    ASSERT_TRUE(
        Send([](HttpWrapper& http, auto done) { http.UpdateFriendsSettingShowStatusOnline(false, done); }).Success);
    // Bob's socket is still open here, so "offline" comes from the setting and not from the
    // connection.
    EXPECT_EQ(status(), "offline") << "its status is hidden";
    Act(bob);
    ASSERT_TRUE(
        Send([](HttpWrapper& http, auto done) { http.UpdateFriendsSettingShowStatusOnline(true, done); }).Success);

    const std::string gameId = RatingGame(bob);
    ASSERT_FALSE(gameId.empty());
    EXPECT_EQ(status(), "roomtype_1");

    // Destroying the client's end closes the socket, but the server learns of it later, so its
    // count is awaited before the status is asked. Ann never connected, so zero open sockets means
    // that bob's is gone.
    bob.Socket.reset();
    ASSERT_TRUE(PumpUntil([&] { return server->OpenSockets() == 0; }));
    EXPECT_EQ(status(), "offline");
}

TEST_F(FriendsApiTest, HidingTellsTheFriendsAndSettingsAreChecked) {
    Player& ann = Online("ann");
    Player& bob = Online("bob");
    server->Data().AddRelationship(ann.Session.UserId, bob.Session.UserId);
    Act(bob);
    ASSERT_TRUE(Send([](HttpWrapper& http, auto done) { http.UpdateFriendsSettingDisableFriendsFeature(true, done); })
                    .Success);
    ASSERT_TRUE(PumpUntil([&] { return Events(ann, "event:friends_list_changed") == 1; }));
    EXPECT_TRUE(List(ann).AllRels.empty());
    EXPECT_EQ(server->Data().UserValue(bob.Session.UserId, "disable_friends_feature"), "1");

    // Stored again without a change: nobody is told.
    Act(bob);
    ASSERT_TRUE(Send([](HttpWrapper& http, auto done) { http.UpdateFriendsSettingDisableFriendsFeature(true, done); })
                    .Success);
    // A push that must not come cannot be awaited, so a short time passes and the count is then
    // compared with its earlier value.
    Wait(0.2);
    EXPECT_EQ(Events(ann, "event:friends_list_changed"), 1);

    Act(bob);
    // The typed setter takes a bool and cannot express a wrong value, so the form field is posted
    // directly with "2".
    const HttpResponseResult bad = Send([](HttpWrapper& http, auto done) {
        http.SendPostRequest(http.Host() + http.path_relationships_settings, done, true, std::nullopt,
                             platform::HttpFields{{"show_in_the_friends_list", "2"}});
    });
    EXPECT_FALSE(bad.Success);
}

TEST_F(FriendsApiTest, DeclineRemovesTheRelationshipForBothOnlyByOneOfThem) {
    Player& ann = Online("ann");
    Player& bob = Online("bob");
    Player& eve = SignUp("eve");
    const server::Store::Relationship made = server->Data().AddRelationship(ann.Session.UserId, bob.Session.UserId);

    EXPECT_FALSE(Decline(eve, made.Id).Success) << "not eve's";
    EXPECT_FALSE(Decline(ann, "999").Success);
    // Both refused declines must leave the relationship in place, or the valid decline below would
    // have nothing to remove.
    EXPECT_EQ(List(ann).AllRels.size(), 1u);

    ASSERT_TRUE(Decline(bob, made.Id).Success);
    // One of the two declines, yet both must be told, so the wait covers both sockets before the
    // lists are read.
    ASSERT_TRUE(PumpUntil([&] {
        return Events(ann, "event:friends_list_changed") == 1 && Events(bob, "event:friends_list_changed") == 1;
    }));
    EXPECT_TRUE(List(ann).AllRels.empty());
    EXPECT_TRUE(List(bob).AllRels.empty());
    EXPECT_FALSE(server->Data().FindRelationship(made.Id));
}

TEST_F(FriendsApiTest, InviteLinksAreRandomOnesThatBefriendOnce) {
    Player& ann = Online("ann");
    Player& bob = Online("bob");
    const std::string link = LinkOf(ann);
    EXPECT_EQ(link.size(), 32u) << link;
    // The cast to unsigned char is needed because std::isxdigit has undefined behaviour for
    // negative values, which a plain char may hold.
    EXPECT_TRUE(std::ranges::all_of(link, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(LinkOf(ann), link) << "one link a user";
    EXPECT_NE(LinkOf(bob), link);

    ASSERT_TRUE(Accept(bob, link).Success);
    EXPECT_FALSE(Accept(bob, link).Success) << "friends already";
    EXPECT_FALSE(Accept(ann, link).Success) << "the creator's own";
    // Three accepts were sent and one succeeded, so the inviter has exactly one relationship.
    EXPECT_EQ(server->Data().CountRelationships(ann.Session.UserId), 1);
    ASSERT_TRUE(PumpUntil([&] {
        return Events(ann, "event:friends_list_changed") == 1 && Events(bob, "event:friends_list_changed") == 1 &&
               Events(ann, "event:friend_rewards_history_list_changed") == 1;
    }));

    // The history belongs to the inviter and names the invitee as recipient: ann has one item for
    // bob, and bob's own history is empty.
    const FriendRewardsHistoryList history = History(ann);
    ASSERT_EQ(history.List.size(), 1u);
    EXPECT_EQ(history.List[0].RecipientId, bob.Session.UserId);
    EXPECT_EQ(history.List[0].Recipient.Username(), "bob");
    EXPECT_FALSE(history.List[0].Reward) << "no game played yet";
    EXPECT_TRUE(History(bob).List.empty());
}

TEST_F(FriendsApiTest, TheInviteesThirdGameGivesTheInviterFiveHundredChipsOnce) {
    Player& ann = Online("ann");
    Player& bob = Online("bob");
    ASSERT_TRUE(Accept(bob, LinkOf(ann)).Success);
    // Bob wins each game from his own seat. RatingGame reconnects him and clears his frames each
    // time, while ann's socket and her counted frames last through all three games.
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        const std::string gameId = RatingGame(bob);
        ASSERT_FALSE(gameId.empty());
        Finish(bob, gameId, SeatOf(bob, gameId));
        const auto item = History(ann).List.at(0);
        // The item exists from the accepted invite on; its reward is absent after games 1 and 2
        // and appears with game 3.
        EXPECT_EQ(item.Reward.has_value(), game == 3);
    }
    // The two events are the one for the accepted invite and the one for the granted reward.
    ASSERT_TRUE(PumpUntil([&] { return Events(ann, "event:friend_rewards_history_list_changed") == 2; }));
    const FriendRewardHistoryItem item = History(ann).List.at(0);
    ASSERT_TRUE(item.Reward);
    EXPECT_EQ(item.Reward->ChipsAmount, 500);
    EXPECT_FALSE(item.Reward->Obtained);

    const int before = Chips(ann);
    // Bob played the games but does not own the reward, so he tries first, while it is still there
    // to be taken.
    Act(bob);
    const auto [notBobs, none] =
        Ask<Reward>([&](HttpWrapper& http, auto done) { http.ObtainReward(item.Reward->Id, done); });
    EXPECT_FALSE(notBobs.Success) << "the reward is the inviter's";
    Act(ann);
    const auto [taken, reward] =
        Ask<Reward>([&](HttpWrapper& http, auto done) { http.ObtainReward(item.Reward->Id, done); });
    ASSERT_TRUE(taken.Success);
    EXPECT_EQ(Chips(ann), before + 500);
    // Ann is still acting. Taking the same reward again must fail and leave her balance at the
    // earlier amount plus 500, not plus 1000.
    const auto [again, twice] =
        Ask<Reward>([&](HttpWrapper& http, auto done) { http.ObtainReward(item.Reward->Id, done); });
    EXPECT_FALSE(again.Success);
    EXPECT_EQ(Chips(ann), before + 500);
    EXPECT_TRUE(History(ann).List.at(0).Reward->Obtained);

    // A fourth game grants nothing more.
    const std::string gameId = RatingGame(bob);
    Finish(bob, gameId, SeatOf(bob, gameId));
    Act(ann);
    const auto [listed, rewards] = Ask<RewardsListDTO>([](HttpWrapper& http, auto done) { http.RewardsList(done); });
    EXPECT_EQ(rewards.value().List.size(), 1u);
}

TEST_F(FriendsApiTest, TheDemoSeedsThreeFriendsOneWithTwoGiftsAndARequest) {
    // Four other users exist before the seeding, as many as the list is to hold: three friends and
    // one request.
    for (const char* name : {"u1", "u2", "u3", "u4"})
        SignUp(name);
    Player& me = SignUp("me");
    server->Friends().SeedDemoFriends(me.Session.UserId);
    // The second call must add nothing, so the list still has four entries and not eight.
    server->Friends().SeedDemoFriends(me.Session.UserId);
    const FriendsListDTO list = List(me);
    ASSERT_EQ(list.AllRels.size(), 4u) << "seeded once";
    EXPECT_EQ(list.FriendRels().size(), 3u);
    EXPECT_EQ(list.AllRels[1].GiftCounter, 2);
    EXPECT_EQ(list.AllRels[3].Status, 1);
}

} // namespace
} // namespace qv::test
