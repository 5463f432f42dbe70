/*
 * Checks invitation links both ways: building a link from a room id and passcode or a friend link
 * id, and reading one back when the platform delivers it. The payload is JSON in Base64 behind a
 * data parameter, and the path tells game invitations from friend invitations. The manager holds
 * one pending invitation of each kind, announces a new one through its event, and gives it up when
 * it is taken. Tests mostly call onDeepLinkActivated directly, and one goes through the platform's
 * link service instead.
 */
#include "backend/links/DeepLinkManager.h"
#include "platform/data/Encoding.h"
#include "platform/native/DeepLinks.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;

constexpr const char* Base = "https://link.quorvane.example";

// The Base64 text goes in as it is, without percent-encoding, so a payload may bring +, / or =
// into the query.
std::string GameLink(std::string_view json) {
    return std::string(Base) + "/invite?data=" + Base64Encode(json);
}

std::string FriendLink(std::string_view json) {
    return std::string(Base) + "/invite_friends?data=" + Base64Encode(json);
}

class InviteLinksTest : public ClientHarness {
protected:
    DeepLinkManager& Links() { return *Registry().DeepLink(); }

    // Counts the announcements from now on.
    void Listen() {
        Links().OnInviteGameReceived.Subscribe([this] { ++gameAnnounced; });
        Links().OnInviteFriendsReceived.Subscribe([this] { ++friendsAnnounced; });
    }

    int gameAnnounced = 0;
    int friendsAnnounced = 0;
};

TEST_F(InviteLinksTest, AGameInvitationRoundTripsThroughItsLink) {
    const InviteGameData sent("42", "0917");
    EXPECT_FALSE(sent.Error);
    // The text is compared exactly, down to the blank after the comma. The passcode is a string,
    // which is what keeps the leading zero of 0917.
    EXPECT_EQ(Base64Decode(sent.Base64Data), R"({"room_id":"42", "pin":"0917"})");
    EXPECT_EQ(sent.DeepLink(), std::string(Base) + "/invite?data=" + sent.Base64Data);

    Listen();
    Links().onDeepLinkActivated(sent.DeepLink().value());
    EXPECT_EQ(gameAnnounced, 1);
    EXPECT_EQ(friendsAnnounced, 0);
    ASSERT_TRUE(Links().HasInviteGameData());
    const auto received = Links().GetInviteGameData();
    ASSERT_TRUE(received);
    EXPECT_FALSE(received->Error);
    EXPECT_EQ(received->RoomId, "42");
    EXPECT_EQ(received->Pin, "0917");
    EXPECT_EQ(received->Base64Data, sent.Base64Data);
}

TEST_F(InviteLinksTest, AFriendInvitationRoundTripsThroughItsLink) {
    const InviteFriendsData sent(false, "L-7");
    EXPECT_EQ(Base64Decode(sent.Base64Data), R"({"link_id":"L-7"})");
    Listen();
    Links().onDeepLinkActivated(sent.DeepLink().value());
    EXPECT_EQ(friendsAnnounced, 1);
    EXPECT_EQ(gameAnnounced, 0);
    const auto received = Links().GetInviteFriendData();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->LinkId, "L-7");
    // Taking the invitation has emptied its place, so nothing is pending any more.
    EXPECT_FALSE(Links().HasInviteFriendsData());
}

TEST_F(InviteLinksTest, PayloadsAreReadByTheirMembers) {
    struct Case {
        const char* Payload;
        bool Error;
        const char* RoomId;
        const char* Pin;
    };
    // The room id is required and the passcode is not. Bare numbers are accepted and become text,
    // 12 and 34 here. JSON that is not an object is an error just like text that is no JSON.
    const Case cases[] = {
        {R"({"room_id":"5","pin":"1234"})", false, "5", "1234"},
        {R"({"room_id":"5"})", false, "5", ""},
        {R"({"room_id":12,"pin":34})", false, "12", "34"},
        {R"({"pin":"1234"})", true, "", "1234"},
        {"[1, 2]", true, "", ""},
        {"not json", true, "", ""},
    };
    for (const Case& c : cases) {
        const InviteGameData data{std::string_view(Base64Encode(c.Payload))};
        EXPECT_EQ(data.Error, c.Error) << c.Payload;
        EXPECT_EQ(data.RoomId, c.RoomId) << c.Payload;
        // Pin is compared for readable payloads alone, so the 1234 in the table beside an error is
        // not a promise about its value.
        if (!c.Error) {
            EXPECT_EQ(data.Pin, c.Pin) << c.Payload;
        }
        EXPECT_EQ(data.DeepLink().has_value(), !c.Error) << c.Payload;
    }
    EXPECT_TRUE(InviteGameData(std::string_view("%%%not base64")).Error);
    // A game payload has no link_id, so it cannot pass for a friend invitation.
    EXPECT_TRUE(InviteFriendsData(std::string_view(Base64Encode(R"({"room_id":"5"})"))).Error);
    EXPECT_FALSE(InviteFriendsData(std::string_view(Base64Encode(R"({"link_id":"9"})"))).Error);
}

TEST_F(InviteLinksTest, OnlyReadableInvitationsBecomePending) {
    Listen();
    // The first three links have the right address and fail in their payload. The other seven fail
    // in the address itself: a second question mark, a wrong host or path, a missing query, or the
    // base address standing anywhere but at the start.
    const std::pair<const char*, std::string> ignored[] = {
        {"no room id", GameLink(R"({"pin":"1"})")},
        {"not Base64", std::string(Base) + "/invite?data=@@not-base64@@"},
        {"no link id", FriendLink(R"({"room_id":"1"})")},
        {"a second question mark", GameLink(R"({"room_id":"1"})") + "?x=1"},
        {"another host", "https://elsewhere.example/invite?data=" + Base64Encode(R"({"room_id":"1"})")},
        {"the base address further in", "https://elsewhere.example/" + GameLink(R"({"room_id":"1"})")},
        {"another path", std::string(Base) + "/invites?data=" + Base64Encode(R"({"room_id":"1"})")},
        {"no query", std::string(Base) + "/invite"},
        {"the desktop scheme, another host", "quorvane://elsewhere.example/invite?data=" + Base64Encode(R"({"room_id":"1"})")},
        {"the desktop scheme without a host", "quorvane:invite?data=" + Base64Encode(R"({"room_id":"1"})")},
    };
    for (const auto& [why, link] : ignored) {
        Links().onDeepLinkActivated(link);
        EXPECT_FALSE(Links().HasInviteGameData()) << why;
        EXPECT_FALSE(Links().HasInviteFriendsData()) << why;
    }
    EXPECT_EQ(gameAnnounced + friendsAnnounced, 0);
    // Seven of the ten links are counted here, which matches those with a wrong address. The three
    // with an unreadable payload do not give this message.
    EXPECT_EQ(Logs.Count("no invitation of https://link.quorvane.example, so it is ignored"), 7);

    // A pending invitation stays when a bad link of its kind follows.
    Links().onDeepLinkActivated(GameLink(R"({"room_id":"7","pin":"1"})"));
    // The address is right but the payload cannot be read, so room 7 must still be there
    // afterwards.
    Links().onDeepLinkActivated(std::string(Base) + "/invite?data=@@not-base64@@");
    ASSERT_TRUE(Links().HasInviteGameData());
    EXPECT_EQ(Links().GetInviteGameData()->RoomId, "7");
}

TEST_F(InviteLinksTest, TheNewerLinkOfAKindReplacesTheOlderAndIsTakenOnce) {
    Listen();
    Links().onDeepLinkActivated(GameLink(R"({"room_id":"1","pin":"1111"})"));
    Links().onDeepLinkActivated(FriendLink(R"({"link_id":"F"})"));
    Links().onDeepLinkActivated(GameLink(R"({"room_id":"2","pin":"2222"})"));
    // The second game link is announced although the first was never taken: the event marks each
    // arrival, not a change from nothing pending to something.
    EXPECT_EQ(gameAnnounced, 2);
    EXPECT_EQ(friendsAnnounced, 1);

    const auto game = Links().GetInviteGameData();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->RoomId, "2");
    EXPECT_EQ(game->Pin, "2222");
    // Taking the newer invitation does not bring back the older one, which was replaced and not
    // queued.
    EXPECT_FALSE(Links().GetInviteGameData());
    EXPECT_FALSE(Links().HasInviteGameData());
    // The other kind is still pending.
    EXPECT_TRUE(Links().HasInviteFriendsData());
}

TEST_F(InviteLinksTest, APayloadThatALinkEscapedIsReadBack) {
    // A room id and passcode whose Base64 has "+", "/" and "=" in it.
    InviteGameData sent(">?~", "~?");
    // Without such a character the escaped link would equal the plain one and the test would show
    // nothing.
    ASSERT_NE(sent.Base64Data.find_first_of("+/="), std::string::npos);
    const std::string link = std::string(Base) + "/invite?data=";
    const std::string cases[] = {
        link + PercentEncode(sent.Base64Data),
        link +
            [&] {
                // Forms write a blank as a plus sign, so decoding a query that way turns each plus
                // into a blank. The reader has to turn it back, as a blank is no Base64 character.
                std::string spaced = sent.Base64Data; // A "+" that became a blank on its way.
                std::ranges::replace(spaced, '+', ' ');
                return spaced;
            }(),
    };
    for (const std::string& escaped : cases) {
        Links().onDeepLinkActivated(escaped);
        const auto received = Links().GetInviteGameData();
        ASSERT_TRUE(received) << escaped;
        EXPECT_EQ(received->RoomId, ">?~") << escaped;
        EXPECT_EQ(received->Pin, "~?") << escaped;
    }
}

TEST_F(InviteLinksTest, AFriendInvitationAnswerNeedsALinkId) {
    // The answer must have a non-empty link_id at its top level. One wrapped in a data object is
    // not looked for and counts as an error, as does text that is no JSON.
    const std::pair<const char*, bool> cases[] = {
        {R"({"link_id":"abc"})", false},
        {R"({"link_id":""})", true},
        {R"({"data":{"link_id":"abc"}})", true},
        {"{}", true},
        {"oops", true},
    };
    for (const auto& [answer, error] : cases) {
        const InviteFriendsData data = InviteFriendsData::ParseRawJSON(answer);
        EXPECT_EQ(data.Error, error) << answer;
        EXPECT_EQ(data.DeepLink().has_value(), !error) << answer;
    }
    EXPECT_EQ(InviteFriendsData::ParseRawJSON(R"({"link_id":"abc"})").LinkId, "abc");
}

TEST_F(InviteLinksTest, TheLaunchLinkAndLaterActivationsAreRead) {
    // The launch link is set before the manager is first reached in this test, and it is pending
    // without any call to onDeepLinkActivated.
    Service<DeepLinks>().LaunchLink = GameLink(R"({"room_id":"3","pin":"3333"})");
    ASSERT_TRUE(Links().HasInviteGameData());
    EXPECT_TRUE(Logs.Contains("a game invitation to room 3 is pending"));

    Service<DeepLinks>().Activate(FriendLink(R"({"link_id":"Z"})"));
    // An activation through the service is delivered with the next frame, so nothing is pending
    // until Step has run.
    EXPECT_FALSE(Links().HasInviteFriendsData());
    Step();
    EXPECT_TRUE(Links().HasInviteFriendsData());
}

TEST_F(InviteLinksTest, ThePasscodeIsNotLogged) {
    Links().onDeepLinkActivated(GameLink(R"({"room_id":"3","pin":"98761"})"));
    ASSERT_TRUE(Links().HasInviteGameData());
    // Base64 can be decoded by anyone who reads the log, so the encoded payload must stay out of
    // it just as the plain passcode must.
    const std::string payload = Base64Encode(R"({"room_id":"3","pin":"98761"})");
    for (const std::string& line : Logs.Lines()) {
        EXPECT_EQ(line.find(payload), std::string::npos) << line;
        EXPECT_EQ(line.find("98761"), std::string::npos) << line;
    }
    // The address is logged up to data= so that a delivery can still be followed.
    EXPECT_TRUE(
        Logs.Contains(">>>>>>>>>>>>>>>>>> onDeepLinkActivated url: https://link.quorvane.example/invite?data="));
}

// The desktop entry registers the client's own scheme: a web page of the link domain hands over its link in it.
TEST_F(InviteLinksTest, ALinkOfTheClientsSchemeReadsAsTheLinkDomainsLink) {
    Listen();
    Links().onDeepLinkActivated("quorvane" + GameLink(R"({"room_id":"4","pin":"0042"})").substr(5));
    Links().onDeepLinkActivated("quorvane" + FriendLink(R"({"link_id":"L9"})").substr(5));
    ASSERT_TRUE(Links().HasInviteGameData());
    const InviteGameData game = *Links().GetInviteGameData();
    EXPECT_EQ(game.RoomId, "4");
    EXPECT_EQ(game.Pin, "0042");
    ASSERT_TRUE(Links().HasInviteFriendsData());
    EXPECT_EQ(Links().GetInviteFriendData()->LinkId, "L9");
    EXPECT_EQ(gameAnnounced + friendsAnnounced, 2);
}

TEST_F(InviteLinksTest, TheBaseAddressIsASetting) {
    ChangeSettings({{"InvitationHost", "https://other.example"}});
    const InviteGameData sent("1", "2");
    EXPECT_EQ(sent.DeepLink(), "https://other.example/invite?data=" + sent.Base64Data);
    // With another host in the settings, a link of the default address is a stranger's and is
    // ignored. Building and reading use the same setting, so the link made above is accepted.
    Links().onDeepLinkActivated(GameLink(R"({"room_id":"1"})"));
    EXPECT_FALSE(Links().HasInviteGameData());
    Links().onDeepLinkActivated(sent.DeepLink().value());
    EXPECT_TRUE(Links().HasInviteGameData());
}

} // namespace
} // namespace qv::test
