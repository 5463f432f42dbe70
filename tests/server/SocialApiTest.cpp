#include "server/SocialApi.h"
#include "server/GameClients.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class SocialApiTest : public GameClients {
protected:
    SocialApiTest() { ChangeSettings({{"DebugLog", true}}); }

    void SignIn(const server::User& user) {
        QSession session;
        session.UserId = user.Id;
        session.AccessToken = server->TokenFor(user.Id);
        Preferences().SetSession(session);
    }

    int Chips(const server::User& user) {
        return std::stoi(server->Data().UserValue(user.Id, "chips").value_or("1000"));
    }
};

TEST_F(SocialApiTest, ARewardIsListedAndObtainedOnceForItsChips) {
    const server::User ann = server->Data().CreateUser("Ann");
    const server::User bob = server->Data().CreateUser("Bob");
    const std::string invite = server->Social().GrantReward(ann.Id, 2, 40);
    const std::string login = server->Social().GrantReward(ann.Id, 1, 500);
    SignIn(ann);

    const auto [listed, list] = Ask<RewardsListDTO>([](HttpWrapper& http, auto done) { http.RewardsList(done); });
    ASSERT_TRUE(listed.Success);
    ASSERT_EQ(list->List.size(), 2u);
    EXPECT_EQ(list->List[0].Id, invite);
    EXPECT_EQ(list->List[0].Reason, RewardReason::FriendInvite);
    EXPECT_EQ(list->List[1].Reason, RewardReason::FbLogin);
    EXPECT_EQ(list->List[1].ChipsAmount, 500);
    EXPECT_FALSE(list->List[1].Obtained);

    struct Claim {
        const char* Name;
        std::string Id;
        bool Taken;
        int Chips;
    };
    const Claim claims[] = {
        {"a reward", login, true, 1500},
        {"the same again", login, false, 1500},
        {"an unknown one", "nope", false, 1500},
    };
    for (const Claim& c : claims) {
        const auto [result, reward] = Ask<Reward>([&](HttpWrapper& http, auto done) { http.ObtainReward(c.Id, done); });
        EXPECT_EQ(result.Success, c.Taken) << c.Name;
        if (c.Taken) {
            EXPECT_TRUE(reward->Obtained) << c.Name;
        }
        EXPECT_EQ(Chips(ann), c.Chips) << c.Name;
    }
    const auto [again, relisted] = Ask<RewardsListDTO>([](HttpWrapper& http, auto done) { http.RewardsList(done); });
    EXPECT_TRUE(relisted->List[1].Obtained);

    // Another user's reward is not the bearer's.
    SignIn(bob);
    const auto [other, none] = Ask<Reward>([&](HttpWrapper& http, auto done) { http.ObtainReward(invite, done); });
    EXPECT_FALSE(other.Success);
    EXPECT_EQ(Chips(ann), 1500);
}

TEST_F(SocialApiTest, AFriendLinkMakesOneFriendshipAndTheUsersOwnLinkIsRefused) {
    const server::User ann = server->Data().CreateUser("Ann");
    const server::User bob = server->Data().CreateUser("Bob");
    const std::string link = server->Social().InviteLinkOf(ann.Id);
    EXPECT_EQ(server->Social().InviteLinkOf(ann.Id), link) << "one link a user";
    SignIn(bob);
    struct Case {
        const char* Name;
        std::string LinkId;
        bool Accepted;
    };
    const Case cases[] = {{"no link", "", false}, {"an unknown link", "L999", false}, {"Ann's link", link, true}};
    for (const Case& c : cases) {
        const HttpResponseResult result = Send([&](HttpWrapper& http, auto done) {
            http.AcceptFriendInvite(c.LinkId, [done](const HttpResponseResult& answer, bool) { done(answer); });
        });
        EXPECT_EQ(result.Success, c.Accepted) << c.Name;
    }
    EXPECT_EQ(server->Data().CountRelationships(bob.Id), 1);
    EXPECT_EQ(server->Data().CountRelationships(ann.Id), 1);

    SignIn(ann);
    const HttpResponseResult own = Send([&](HttpWrapper& http, auto done) {
        http.AcceptFriendInvite(link, [done](const HttpResponseResult& answer, bool) { done(answer); });
    });
    EXPECT_FALSE(own.Success) << "the user's own link";
}

TEST_F(SocialApiTest, EveryLobbyNotificationCarriesARefOfItsOwn) {
    Player& ann = SignUp("ann");
    Connect(ann);
    ASSERT_EQ(Request(ann, "lobby", "phx_join", Json::object()).value("status", ""), "ok");
    server->PushNotification(ann.Session.UserId, "valuable_gift", {{"sender_username", "Bob"}});
    server->PushNotification(ann.Session.UserId, "valuable_gift", {{"sender_username", "Bob"}, {"ref", 77}});
    server->PushNotification(ann.Session.UserId, "friend_invite_reward", Json::object());
    std::vector<Json> data;
    ASSERT_TRUE(PumpUntil([&] {
        data.clear();
        for (const Json& frame : ann.Frames)
            if (frame.value("event", "").starts_with("notification:"))
                data.push_back(frame["payload"]["notification_data"]);
        return data.size() == 3;
    }));
    EXPECT_EQ(data[0]["type"], "valuable_gift");
    EXPECT_EQ(data[1]["ref"], 77) << "a ref given is kept";
    EXPECT_EQ(data[2]["type"], "friend_invite_reward");
    EXPECT_GT(data[0]["ref"].get<int>(), 0);
    EXPECT_NE(data[0]["ref"], data[2]["ref"]);
}

} // namespace
} // namespace qv::test
