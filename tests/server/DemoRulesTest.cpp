/*
 * Calls the demo server's API objects directly, with no network, and checks the rules behind their
 * answers: refills, names and pictures, settings, gifts, the hall of fame and the search. The
 * objects work on one store in a temporary folder, and time is the field `now`, which a test moves
 * on by adding to it. A test mostly writes user values into the store, makes a call and reads the
 * outcome back through the profile.
 */
#include "platform/data/Json.h"
#include "platform/data/TempFolder.h"
#include "server/DemoApi.h"
#include "server/FriendsApi.h"
#include "server/Store.h"
#include "server/ValuableGiftsApi.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::Api;
using server::DemoApi;
using server::HttpAnswer;
using server::HttpCall;

class DemoRulesTest : public testing::Test {
protected:
    // The API objects are built on a store that is opened only in the body, and the user can be
    // created only once it is open. The clock lambdas capture `this`, so they read `now` at the
    // time of each call and see later changes.
    DemoRulesTest()
        : demo(store, [this] { return now; }), gifts(store, [this] { return now; }),
          friends(store, [this](const server::User& u) { return demo.Profile(u); }, gifts) {
        EXPECT_EQ(store.Open(folder.Path()), "");
        user = store.CreateUser("Ann", "GE");
    }

    // Offers the call to the friends' API first and to the demo API if that one leaves it. If
    // neither takes it, the test fails and the caller gets status 0. The multipart flag only adds
    // the header: the values are handed over already taken apart.
    HttpAnswer Call(std::string method, std::string path, Api::Values values = {}, bool multipart = false) {
        HttpCall call{std::move(method), std::move(path), {}, {{"Host", "127.0.0.1:4000"}}, {}};
        if (multipart)
            call.Fields.emplace_back("Content-Type", "multipart/form-data; boundary=x");
        auto answer = friends.Handle(call, user, values, nullptr);
        if (!answer)
            answer = demo.Handle(call, user, values);
        EXPECT_TRUE(answer) << call.Path;
        return answer.value_or(HttpAnswer{0, ""});
    }

    static Json Read(const HttpAnswer& answer) { return Json::parse(answer.Body); }

    Json Profile() { return Read(Call("GET", "/api/users/rating"))["data"]; }

    // Members are built from top to bottom and destroyed in reverse, so the folder outlives the
    // store in it, and the store and clock exist before the objects that use them.
    TempFolder folder;
    server::Store store;
    std::int64_t now = 1'700'000'000;
    DemoApi demo;
    server::ValuableGiftsApi gifts;
    server::FriendsApi friends;
    server::User user;
};

TEST_F(DemoRulesTest, ChipsRefillBelowTheLineOnceInTheirTime) {
    struct Step {
        const char* Name;
        std::int64_t After;     // Seconds since the last step.
        std::optional<int> Set; // The balance before the call.
        int Amount;
        int Diff;
        std::int64_t Seconds;
    };
    const auto every = DemoApi::ChipsRefill.Every;
    // A balance of 100 is not below the line and gets nothing. At 99 it is filled up to 1000, a
    // gain of 901, and the wait starts. A minute later a balance of 10 stays as it is with every -
    // 60 seconds to go; once these are over, the same 10 gains 990. Above the line nothing is
    // given, however long ago the last refill was, and no wait is reported.
    const Step steps[] = {
        {"at the line", 0, DemoApi::ChipsRefill.Below, 100, 0, 0},
        {"below it", 0, 99, 1000, 901, every},
        {"below again too soon", 60, 10, 10, 0, every - 60},
        {"once the time is up", every - 60, std::nullopt, 1000, 990, every},
        {"above the line", every, 5000, 5000, 0, 0},
    };
    for (const Step& step : steps) {
        now += step.After;
        if (step.Set)
            store.SetUserValue(user.Id, "chips", std::to_string(*step.Set));
        const Json answer = Read(Call("POST", "/api/users/recharge_chips"));
        EXPECT_EQ(answer["amount"], step.Amount) << step.Name;
        EXPECT_EQ(answer["diff"], step.Diff) << step.Name;
        EXPECT_EQ(answer["seconds"], step.Seconds) << step.Name;
        EXPECT_EQ(answer["refill"], DemoApi::ChipsRefill.To) << step.Name;
        // Asking for the balance refills nothing.
        EXPECT_EQ(Read(Call("GET", "/api/users/chips"))["amount"], step.Amount) << step.Name;
    }
    EXPECT_EQ(Read(Call("GET", "/api/users/gems"))["amount"], DemoApi::StartGems);
    EXPECT_EQ(Read(Call("POST", "/api/users/recharge_coins"))["amount"], DemoApi::CoinsRefill.To);
}

TEST_F(DemoRulesTest, ANameIsRefusedWithCodeFourteen) {
    // Twenty characters are the most a name may have. Empty names, spaces alone, line breaks and
    // reserved words inside a longer name or in other capitals are refused.
    const std::pair<std::string, bool> names[] = {
        {"Nina", true},         {"", false},           {"   ", false},          {std::string(21, 'a'), false},
        {"Line\nbreak", false}, {"SuperAdmin", false}, {"Support team", false}, {std::string(20, 'b'), true},
    };
    for (const auto& [name, taken] : names) {
        const HttpAnswer answer = Call("POST", "/api/users/username", {{"username", name}});
        EXPECT_EQ(answer.Status, taken ? 200 : 422) << name;
        if (!taken) {
            EXPECT_EQ(Read(answer)["code"], 14) << name;
        }
        // Looks in the store too, since a refused name must not be kept. All the names are tried
        // on one user, so after "Nina" is taken it has to outlast every refusal up to the last
        // case.
        EXPECT_EQ(store.FindUser(user.Id)->Username == name, taken) << name;
    }
}

TEST_F(DemoRulesTest, APictureIsRefusedWithCode101UnlessItIsAGoodPng) {
    const std::string png = ToText(SolidPng(8, 8));
    // A multipart avatar is the picture's bytes, otherwise it is an address. Here the bytes are no
    // PNG, and the address in the next call is refused for being plain http.
    EXPECT_EQ(Read(Call("POST", "/api/users/avatar", {{"avatar", "GIF89a"}}, true))["code"], 101);
    EXPECT_EQ(Read(Call("POST", "/api/users/avatar", {{"avatar", "http://plain.example/a.png"}}))["code"], 101);
    // The first 30 bytes still hold the PNG signature but not a whole picture, so a look at the
    // beginning alone would let them pass. The profile call must apply the same check as the
    // avatar call.
    EXPECT_EQ(
        Read(Call("POST", "/api/users/profile", {{"username", "Ann"}, {"avatar", png.substr(0, 30)}}, true))["code"],
        101);

    ASSERT_EQ(Call("POST", "/api/users/avatar", {{"avatar", png}}, true).Status, 200);
    const std::string address = Profile()["avatar"];
    EXPECT_EQ(address, "/avatars/" + user.Id + ".png") << "relative to the back end, whatever its port";
    const HttpAnswer picture = Call("GET", "/avatars/" + user.Id + ".png");
    EXPECT_EQ(picture.ContentType, "image/png");
    // The picture is served byte for byte as it was sent, not encoded again.
    EXPECT_EQ(picture.Body, png);

    // A kept picture's address of an earlier run, on its port then, is shown relative.
    store.SetUserValue(user.Id, "avatar", "http://127.0.0.1:39113/avatars/" + user.Id + ".png");
    EXPECT_EQ(Profile()["avatar"], "/avatars/" + user.Id + ".png");
    EXPECT_EQ(Profile()["avatar_thumb"], "/avatars/" + user.Id + ".png");

    ASSERT_EQ(Call("POST", "/api/users/avatar", {{"avatar", "https://pictures.example/me.png"}}).Status, 200);
    // Only addresses of the back end's own pictures are made relative; one on another host stays
    // whole.
    EXPECT_EQ(Profile()["avatar"], "https://pictures.example/me.png");
}

TEST_F(DemoRulesTest, SwitchesAndChoicesAreKeptInTheProfile) {
    // The user owns cup 3 alone, which decides the selected_cup cases below.
    store.SetUserValue(user.Id, "cups", R"([{"cup_id": "3", "obtained_at": "2026-05-03T10:00:00"}])");
    struct Change {
        const char* Path;
        Api::Values Values;
        bool Taken;
    };
    // All the changes go to one user in this order, and a refused one must leave the value before
    // it. The country goes from "AM" past the refused "am" and "GEOR" to "GEO": two or three
    // capital letters pass. Switches take "0" but neither "yes" nor "2", and a settings call that
    // names no setting is refused.
    const Change changes[] = {
        {"/api/users/game_chat", {{"value", "0"}}, true},
        {"/api/users/virtual_gifts", {{"value", "yes"}}, false},
        {"/api/relationships/settings", {{"allow_game_invites", "0"}, {"show_status_online", "0"}}, true},
        {"/api/relationships/settings", {}, false},
        {"/api/users/locale", {{"locale", "ka"}}, true},
        {"/api/users/locale", {{"locale", "de"}}, false},
        {"/api/users/country", {{"country", "AM"}}, true},
        {"/api/users/country", {{"country", "am"}}, false},
        {"/api/users/country", {{"country", "GEOR"}}, false},
        {"/api/users/country", {{"country", "GEO"}}, true},
        {"/api/notifications/is_notifications_allowed", {{"value", "2"}}, false},
        {"/api/notifications/is_notifications_allowed", {{"value", "0"}}, true},
        {"/api/users/selected_cup", {{"cup_id", "3"}}, true},
        {"/api/users/selected_cup", {{"cup_id", "4"}}, false}, // Not the user's.
        {"/api/users/selected_cup", {{"cup_id", "3 OR 1=1"}}, false},
        {"/api/users/delete", {}, true},
    };
    for (const Change& change : changes)
        EXPECT_EQ(Call("POST", change.Path, change.Values).Status, change.Taken ? 200 : 422) << change.Path;

    const Json profile = Profile();
    EXPECT_EQ(profile["chat_settings"]["is_game_phrases_allowed"], false);
    // Still true, as "yes" was refused for it.
    EXPECT_EQ(profile["chat_settings"]["is_virtual_gifts_allowed"], true);
    EXPECT_EQ(profile["friends_setting"]["allow_game_invites"], false);
    EXPECT_EQ(profile["friends_setting"]["show_status_online"], false);
    // Was not named in the settings call, so it must not be switched off along with the other two.
    EXPECT_EQ(profile["friends_setting"]["show_in_the_friends_list"], true);
    EXPECT_EQ(profile["locale"], "ka");
    EXPECT_EQ(profile["country"], "GEO");
    EXPECT_EQ(profile["is_notifications_allowed"], false);
    EXPECT_EQ(profile["selected_cup_id"], "3");
    // Deleting only marks the account: the profile can still be read, and recover takes the mark
    // away again.
    EXPECT_EQ(profile["delete_status"], "1");
    ASSERT_EQ(Call("POST", "/api/users/recover").Status, 200);
    EXPECT_EQ(Profile()["delete_status"], "0");
}

TEST_F(DemoRulesTest, GiftsAreDeletedOnlyByReceiverOrSenderAndAnAnonymousSenderIsNamedOnlyToHimself) {
    const server::User sender = store.CreateUser("Bob", "GE");
    const server::User third = store.CreateUser("Cid", "GE");
    const auto gift = [&](bool anon) {
        return Json{{"gift_id", "60"}, {"sender_id", sender.Id}, {"count", 1}, {"anon", anon},
                    {"inserted_at", "2026-05-03T10:00:00"}, {"expires_on", "2026-05-06T10:00:00"}};
    };
    // AddGift hands back the value to store and SetUserValues writes it. The gifts are written one
    // after the other, so that the second call starts from a store that already holds the first.
    store.SetUserValues({DemoApi::AddGift(store, user.Id, gift(true))});
    store.SetUserValues({DemoApi::AddGift(store, user.Id, gift(false))});
    // Asks as any viewer for the gifts of the fixture's user. Call cannot be used here, as it
    // always acts for that user.
    const auto listAs = [&](const server::User& viewer) {
        HttpCall call{"GET", "/api/virtual_gifts/user", {}, {{"Host", "127.0.0.1:4000"}}, {}};
        const auto answer = demo.Handle(call, viewer, {{"user_id", user.Id}});
        EXPECT_TRUE(answer);
        return Read(*answer)["data"];
    };
    struct Viewer {
        const server::User* Who;
        const char* AnonymousSender;
    };
    // A null AnonymousSender means the real id is expected. The receiver and a third user see "0"
    // for the anonymous gift, and the sender alone sees his own id.
    for (const Viewer viewer : {Viewer{&user, "0"}, Viewer{&third, "0"}, Viewer{&sender, nullptr}}) {
        const Json list = listAs(*viewer.Who);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0]["sender_id"], sender.Id) << "newest first, not anonymous";
        EXPECT_EQ(list[1]["sender_id"], viewer.AnonymousSender ? viewer.AnonymousSender : sender.Id) << viewer.Who->Id;
    }
    EXPECT_EQ(Profile()["user_gifts"][1]["sender_id"], "0") << "also in the profile";

    // Both ids are read before anything is deleted, because the second gift moves to index 0 once
    // the first is gone.
    const std::string first = listAs(user)[0]["id"];
    const std::string second = listAs(user)[1]["id"];
    struct Delete {
        const server::User* Who;
        std::string Gift;
        int Status;
    };
    // The order counts: the third user's 403 must leave the gift for its sender to delete, and the
    // receiver's second try on the same gift finds it gone. A gift that exists but belongs to
    // others gives 403, an unknown id 404.
    for (const Delete& d : {Delete{&third, first, 403}, Delete{&sender, first, 200}, Delete{&user, second, 200},
                            Delete{&user, second, 404}, Delete{&user, "nothing", 404}}) {
        HttpCall call{"POST", "/api/virtual_gifts/delete", {}, {{"Host", "127.0.0.1:4000"}}, {}};
        const auto answer = demo.Handle(call, *d.Who, {{"user_gift_id", d.Gift}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Status, d.Status) << d.Who->Id << " " << d.Gift;
    }
    EXPECT_TRUE(listAs(user).empty());
}

TEST_F(DemoRulesTest, TheHallOfFameListsADivisionsFirstTenAndTheStretchAroundTheUser) {
    struct Case {
        int Others; // In the division beside the user.
        int Above;  // How many of them rate above the user.
        int Top;
        int SegmentFirst;
        int Segment;
    };
    // In the second case the division has 30 users and the user is 25th, so the segment runs from
    // place 15 to 30, which is 16 entries. In the third there are 61 and the user is 41st: places
    // 31 to 51, 21 entries. Without a segment its first rank is not checked.
    const Case cases[] = {
        {4, 2, 5, 6, 0},     // All in the top: no segment.
        {29, 24, 10, 15, 16}, // The user 25th: ten above, and the rest of the division below.
        {60, 40, 10, 31, 21}, // Ten on either side.
    };
    int round = 0;
    for (const Case& c : cases) {
        // A league of its own each round, so that the rounds do not mix.
        const int base = 1600 + 300 * round++; // The second division's start.
        // Those above the user get base + 90 downwards, at the lowest base + 51 for i = 39, and
        // the others base + 1 to base + 10. The user's base + 40 lies between the groups, and all
        // of them stay within one division, which is 100 wide.
        for (int i = 0; i < c.Others; ++i)
            store.SetUserValue(store.CreateUser("P" + std::to_string(i)).Id, "rating",
                               std::to_string(base + (i < c.Above ? 90 - i : 10 - i % 10)));
        store.SetUserValue(user.Id, "rating", std::to_string(base + 40));
        // For base 1600 the league is 1600 / 300 = 5 and the division 100 * 3 / 300 = 1, both
        // counted from 0. The three rounds use the leagues 5, 6 and 7, the last of the eight.
        const int league = base / 300;
        const int division = (base % 300) * 3 / 300;
        const Json hall = Read(Call("GET", "/api/users/hall",
                                    {{"league", std::to_string(league)}, {"division", std::to_string(division)}}));
        EXPECT_EQ(hall["top_first_rank"], 1) << c.Others;
        EXPECT_EQ(hall["top"].size(), static_cast<std::size_t>(c.Top)) << c.Others;
        EXPECT_EQ(hall["segment"].size(), static_cast<std::size_t>(c.Segment)) << c.Others;
        EXPECT_EQ(hall["division_size"], c.Others + 1) << c.Others;
        if (c.Segment > 0) {
            EXPECT_EQ(hall["segment_first_rank"], c.SegmentFirst) << c.Others;
            // The user's place is Above + 1, so the index in the segment is that less the
            // segment's first place: 24 - 15 + 1 = 10. An entry is a profile written as text, so
            // it is parsed once more.
            const Json own = Json::parse(hall["segment"][c.Above - c.SegmentFirst + 1].get<std::string>());
            EXPECT_EQ(own["id"], user.Id) << c.Others;
        }
        ASSERT_TRUE(hall["top"][0].is_string()); // A profile as text.
        EXPECT_EQ(hall["ladder_details"]["leagues"].size(), 8u);
    }
}

TEST_F(DemoRulesTest, OtherCallsAreLeftToTheRest) {
    // For a path it does not serve, Handle returns no answer at all, so that the caller can offer
    // the call to another API. An error answer here would hide those.
    for (const char* path : {"/api/reward/list", "/api/purchase/products", "/api/relationships/list"}) {
        HttpCall call{"GET", path, {}, {}, {}};
        EXPECT_FALSE(demo.Handle(call, user, {})) << path;
    }
    HttpCall post{"POST", "/api/purchase/internal_gift", {}, {}, {}};
    EXPECT_FALSE(demo.Handle(post, user, {}));
    HttpCall unsigned_{"POST", "/api/users/username", {}, {}, {}};
    // The path is the demo API's own, so a missing user must give a 401 and not be passed on.
    EXPECT_EQ(demo.Handle(unsigned_, std::nullopt, {{"username", "X"}})->Status, 401);
}

TEST_F(DemoRulesTest, ASearchFindsNamesByAnyPartCaselesslyTakesWildcardsAsTheyAreAndListsFiftyAtMost) {
    for (const char* name : {"Annabel", "JOANNA", "Boris", "50%_off", "50 percent"})
        store.CreateUser(name, "GE");
    // The search has to follow a rename: the old name must find nothing and part of the new one
    // must find the user.
    const server::User renamed = store.CreateUser("Oldname", "GE");
    store.SetUsername(renamed.Id, "Newname");
    const auto found = [&](Api::Values values) {
        std::vector<std::string> names;
        const Json answer = Read(Call("POST", "/api/users/search", std::move(values)));
        for (const Json& profile : answer["data"])
            names.push_back(profile["username"]);
        return names;
    };
    using testing::ElementsAre;
    EXPECT_THAT(found({{"username", "ann"}}), ElementsAre("Ann", "Annabel", "JOANNA")); // Ann is the user, id 1.
    EXPECT_THAT(found({{"username", "nn"}}), ElementsAre("Ann", "Annabel", "JOANNA"));  // Shorter than the index's.
    // As wildcards these two signs would match every name that is not empty. Taken literally they
    // occur in one name only; "50 percent" has neither.
    EXPECT_THAT(found({{"username", "%_"}}), ElementsAre("50%_off"));
    EXPECT_THAT(found({{"username", "oldname"}}), ElementsAre());
    EXPECT_THAT(found({{"username", "newn"}}), ElementsAre("Newname"));
    // The public id adds its user to those found by name: "Q1" brings in Ann, who has id 1, beside
    // Boris.
    EXPECT_THAT(found({{"username", "boris"}, {"public_id", "Q1"}}), ElementsAre("Ann", "Boris"));
    // Sixty matches are more than the limit, so the list has to be cut.
    for (int i = 0; i < 60; ++i)
        store.CreateUser("Many" + std::to_string(i), "GE");
    EXPECT_EQ(found({{"username", "many"}}).size(), DemoApi::SearchLimit);
}

} // namespace
} // namespace qv::test
