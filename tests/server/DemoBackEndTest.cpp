/*
 * Follows content packs, avatars, profiles, tops and balances from the demo server to the client's
 * parsed objects. The fixture starts the server on a free port with its data in the test's folder;
 * a test then signs in where a call needs a user and asks through the client's HTTP wrapper.
 * Answers arrive by callback, so a result is waited for before it is looked at. The server's log
 * shows which requests really went over the wire.
 */
#include "backend/packs/DlcManager.h"
#include "core/images/PictureDownload.h"
#include "platform/data/Encoding.h"
#include "platform/net/AssetBundleRequest.h"
#include "server/Crypto.h"
#include "server/ServerHarness.h"
#include "store/ProductListManager.h"

#include <set>

#include <array>
#include <thread>

namespace qv::test {
namespace {

using namespace platform;

// The client against the local back end in demo mode, over real loopback.
class DemoBackEndTest : public ServerHarness {
protected:
    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    DemoBackEndTest() { StartDemo(0); }

    void StartDemo(int port) { demo = &ServerHarness::StartDemo(Folder.Path() / "demo", port); }

    // A new run of the client on the same device, and of the back end on its data and port (or on a free one).
    void RestartBoth(bool samePort = true) {
        // The port is read while the old server is still there. From Restart until StartDemo sets
        // it again, `demo` must not be used.
        const int port = samePort ? demo->Ports().at(0) : 0;
        Restart();
        auto& engine = Engine::Current();
        // The new engine needs its real HTTP and socket back ends again before the client can
        // reach a server, and `backEnds` has to point at the newly installed object, not at the
        // one of the engine before.
        engine.Install<HttpClient>(CreateCurlHttpClient());
        engine.Install<SocketBackend>(CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        StartDemo(port);
    }

    // Counts the lines that hold the text anywhere. The log runs on across RestartBoth, so a test
    // compares running totals, not the requests of one run.
    int Logged(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(serverLog, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    void SignIn() { SignInDevice("demo-device"); }

    server::Server* demo = nullptr;
};

TEST_F(DemoBackEndTest, TheContentPacksComeInAndARestartTakesThemFromTheCache) {
    DlcManager* packs = Registry().DLC();
    // The packs load by themselves after the start, without a sign-in; before IsDone the sprites
    // and counts below may not be there yet.
    ASSERT_TRUE(RunUntil([&] { return packs->IsDone(); }));
    EXPECT_EQ(packs->PacksCount(), 3);
    ASSERT_TRUE(packs->Smiles());
    ASSERT_TRUE(packs->Gifts());
    for (const char* smile : {"smile_happy", "smile_wink", "smile_love", "smile_angry"})
        EXPECT_TRUE(packs->Smiles()->GetSprite(smile)) << smile;
    for (const char* gift : {"gift_box", "gift_star", "gift_cup"})
        EXPECT_TRUE(packs->Gifts()->GetSprite(gift)) << gift;
    // Smiles and gifts are kept apart, so a gift's name finds nothing among the smiles.
    EXPECT_FALSE(packs->Smiles()->GetSprite("gift_box"));
    EXPECT_TRUE(packs->Smiles()->GetSprite("2", "smile_love"));
    EXPECT_TRUE(packs->Smiles()->CheckDlcPack("1"));
    // One fetch for each of the three packs. The request for the list, "GET /api/dlc", does not
    // contain this text and is counted separately below.
    EXPECT_EQ(Logged("GET /dlc/"), 3);

    RestartBoth();
    packs = Registry().DLC();
    ASSERT_TRUE(RunUntil([&] { return packs->IsDone(); }));
    EXPECT_TRUE(packs->Smiles()->GetSprite("smile_happy"));
    EXPECT_TRUE(packs->Gifts()->GetSprite("gift_heart"));
    // The list is asked for anew in every run, which makes two by now, while the bundles it names
    // come from the cache.
    EXPECT_EQ(Logged("GET /api/dlc"), 2);
    EXPECT_EQ(Logged("GET /dlc/"), 3); // Nothing fetched again.

    // On another port the bundles' addresses are the same, so the kept bundles still serve.
    const int before = demo->Ports().at(0);
    RestartBoth(false);
    // Without a new port the rest would only repeat the restart above and prove nothing about
    // addresses.
    ASSERT_NE(demo->Ports().at(0), before);
    packs = Registry().DLC();
    ASSERT_TRUE(RunUntil([&] { return packs->IsDone(); }));
    EXPECT_TRUE(packs->Smiles()->GetSprite("2", "smile_love"));
    EXPECT_TRUE(packs->Gifts()->GetSprite("gift_cup"));
    EXPECT_EQ(Logged("GET /api/dlc"), 3);
    EXPECT_EQ(Logged("GET /dlc/"), 3);
}

// The four named users carry an address relative to the back end, which the client fetches from it: a face each.
TEST_F(DemoBackEndTest, TheNamedUsersHaveDrawnFacesAtTheAddressesTheirProfilesCarry) {
    SignIn();
    using Pixel = std::array<std::uint8_t, 4>;
    std::vector<std::vector<Pixel>> faces;
    for (const char* id : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(id);
        const auto profile = Ask<UserRating>([&](HttpWrapper& h, auto done) { h.GetRatingLight(done, id); });
        ASSERT_TRUE(profile.second);
        const std::string thumb = profile.second->AvatarThumb();
        EXPECT_EQ(thumb, std::string("/avatars/") + id + ".png");
        // The optional tells a callback that has not run yet from one that ran with a null
        // texture: the wait looks at the first, the assertion after it at the second.
        std::optional<TexturePtr> picture;
        // The profile carries only a path, which has to be made absolute against the back end's
        // address before it can be fetched.
        PictureDownload::Start(PictureDownload::AbsoluteUrl(thumb), true,
                               [&](const TexturePtr& texture) { picture = texture; });
        ASSERT_TRUE(RunUntil([&] { return picture.has_value(); }));
        ASSERT_TRUE(*picture);
        EXPECT_EQ((*picture)->Width, 128);
        EXPECT_EQ((*picture)->Height, 128);
        const std::vector<std::uint8_t>& bytes = (*picture)->Painted();
        ASSERT_EQ(bytes.size(), 128u * 128u * 4u);
        std::vector<Pixel> pixels;
        // Takes every seventh pixel, 2341 of the 16384, to keep the comparisons cheap. As 128 is
        // not a multiple of 7, the samples fall on other columns from row to row and not on a few
        // fixed ones.
        for (std::size_t at = 0; at < bytes.size(); at += 4 * 7)
            pixels.push_back({bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]});
        // A drawing, not a flat square.
        std::vector<Pixel> distinct;
        for (const Pixel& pixel : pixels)
            if (std::ranges::find(distinct, pixel) == distinct.end())
                distinct.push_back(pixel);
        EXPECT_GT(distinct.size(), 20u);
        faces.push_back(std::move(pixels));
    }
    // Compares each pair of faces once, six pairs for the four users, so two users sharing a
    // picture are named in the failure.
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_NE(faces[a], faces[b]) << a << " " << b;
}

TEST_F(DemoBackEndTest, ProfilesTopsAndBalancesAnswerTheSignedInUser) {
    SignIn();
    const auto own = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); });
    ASSERT_TRUE(own.second);
    EXPECT_EQ(own.second->Id, Preferences().Session().UserId);
    EXPECT_EQ(own.second->Chips(), 1000);

    const auto anna = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRatingLight(done, "1"); });
    ASSERT_TRUE(anna.second);
    EXPECT_EQ(anna.second->Username(), "Anna");
    // An unknown id gives no object, and the status still tells why.
    const auto nobody = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done, "999"); });
    EXPECT_FALSE(nobody.second);
    EXPECT_EQ(nobody.first.StatusCode, 404);

    const auto statistics = Ask<UserFunStatisticsDTO>([](HttpWrapper& h, auto done) { h.GetFunStatistics(done, "2"); });
    ASSERT_TRUE(statistics.second);
    EXPECT_EQ(statistics.second->UserId, "2");

    const auto tops = Ask<TopsDTO>([](HttpWrapper& h, auto done) { h.GetTop(done); });
    ASSERT_TRUE(tops.second);
    // Four named users, the seeded division of 40 and the user: each top lists the first 20 of them, and a temporary
    // top gives the user's own place and score beside the list.
    EXPECT_EQ(tops.second->RatingTopItems.size(), 20u);
    ASSERT_TRUE(tops.second->GetDailyTop());
    ASSERT_TRUE(tops.second->GetMounthlyTop());
    // These are pointers: the daily and the monthly top must be two objects, not one shown twice.
    EXPECT_NE(tops.second->GetDailyTop(), tops.second->GetMounthlyTop());
    const TemporaryTopDTO& daily = *tops.second->GetDailyTop();
    EXPECT_EQ(daily.UserList.size(), 20u);
    EXPECT_EQ(daily.UserList.front().Id, tops.second->RatingTopItems.front().Id);
    // With 4 + 40 + 1 = 45 users, the first place scores 45 * 10 = 450, and every place further
    // down ten less.
    EXPECT_EQ(daily.ScoreList.front(), 45 * 10);
    // The top's own rank counts from 0, while TotalRank in the client's profile counts from 1. A
    // user at TotalRank 45 would have Rank 44 here and a score of (45 - 44) * 10 = 10.
    EXPECT_EQ(daily.Rank, own.second->TotalRank - 1);
    EXPECT_EQ(daily.Score, (45 - daily.Rank) * 10);
    // Every prize is a product of the catalogue, and between them the tops show each kind.
    ProductListManager& products = *Registry().Products();
    // The catalogue loads on its own, and until it is there a lookup of a prize would find
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return products.HasCatalogue(); }));
    std::set<std::string> kinds;
    for (const TemporaryTopDTO* top : {tops.second->GetDailyTop(), tops.second->GetMounthlyTop()}) {
        ASSERT_EQ(top->RewardIds.size(), 3u);
        for (const std::string& id : top->RewardIds) {
            const ProductDescription* prize = products.GetProductDescriptionByProductId(id);
            ASSERT_TRUE(prize) << id;
            // Gems and chips share the category "currency_pack", so the amount of gems tells them
            // apart. The two tops have six prizes in all, which must cover the four kinds expected
            // below.
            kinds.insert(prize->Category == "currency_pack" ? (prize->Gems > 0 ? "gems" : "chips") : prize->Category);
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"booster", "chips", "cup", "gems"}));

    const auto chips = Ask<CurrencyDTO>([](HttpWrapper& h, auto done) { h.GetChips(done); });
    ASSERT_TRUE(chips.second);
    EXPECT_EQ(chips.second->Amount, 1000);
    EXPECT_EQ(chips.second->Max, 1000);
    const auto recharged = Ask<CurrencyDTO>([](HttpWrapper& h, auto done) { h.RechargeChips(done); });
    ASSERT_TRUE(recharged.second);
    EXPECT_EQ(recharged.second->Diff, 0); // Not below the refill line.

    const auto boosters = Ask<UserBoostersDTO>([](HttpWrapper& h, auto done) { h.GetUserBoosters(done); });
    ASSERT_TRUE(boosters.second);
    EXPECT_EQ(boosters.second->List.size(), 3u);

    const auto settings = Ask<ClientSettingsDTO>([](HttpWrapper& h, auto done) { h.GetClientSettings(done); });
    ASSERT_TRUE(settings.second);
    EXPECT_TRUE(settings.second->IsAvatarScaleEnabled);
}

TEST_F(DemoBackEndTest, ProfileChangesAreKeptOrRefusedWithTheirCodes) {
    SignIn();
    // Runs one changing call and waits for its result. The callback writes to a local variable, so
    // the wait has to end before the lambda returns.
    const auto change = [&](const std::function<void(HttpWrapper&, HttpWrapper::FlagCallback)>& call) {
        std::optional<HttpResponseResult> outcome;
        call(Http(), [&](const HttpResponseResult& result, bool) { outcome = result; });
        return Await(outcome);
    };
    EXPECT_TRUE(change([](HttpWrapper& h, auto done) { h.SetUsername("Nina", done); }).Success);
    // A reserved word anywhere in the name is enough for the refusal with code 14. The profile
    // read at the end must still say "Nina".
    EXPECT_EQ(change([](HttpWrapper& h, auto done) { h.SetUsername("the admin", done); }).Error.Code, 14);
    EXPECT_EQ(
        change([](HttpWrapper& h, auto done) { h.SetAvatar(std::optional(ToBytes("no picture")), done); }).Error.Code,
        101);
    EXPECT_TRUE(change([](HttpWrapper& h, auto done) { h.SetCountry("AM", done); }).Success);
    // Refused for its form; the country read back below must still be the "AM" of the call before.
    EXPECT_FALSE(change([](HttpWrapper& h, auto done) { h.SetCountry("'; DROP TABLE users; --", done); }).Success);
    // This call's callback takes the result alone, without a flag, so it does not fit the helper
    // above.
    std::optional<HttpResponseResult> chat;
    Http().UpdateIsGameChatAllowed(false, [&](const HttpResponseResult& result) { chat = result; });
    EXPECT_TRUE(Await(chat).Success);

    const auto own = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); });
    ASSERT_TRUE(own.second);
    EXPECT_EQ(own.second->Username(), "Nina");
    EXPECT_EQ(own.second->Country, "AM");
    EXPECT_FALSE(own.second->IsGameChatAllowed());
    // The other chat switch was not touched and must keep its starting value.
    EXPECT_TRUE(own.second->IsVirtualGiftsAllowed());
}

TEST_F(DemoBackEndTest, TheFriendsListIsServedAndAnUnknownRewardIsRefused) {
    SignIn();
    const auto friends = Ask<FriendsListDTO>([](HttpWrapper& h, auto done) { h.FriendsList(done); });
    ASSERT_TRUE(friends.second);
    EXPECT_EQ(friends.first.StatusCode, 200);
    EXPECT_TRUE(friends.second->AllRels.empty()) << "a new user has no friends";
    EXPECT_EQ(friends.second->FriendsAmountMax, 50);
    std::optional<HttpResponseResult> obtained;
    // A new user has no such reward to take, so the call ends in a 422 with a named error and not
    // in a success with nothing in it.
    Http().ObtainReward("1", [&](const HttpResponseResult& result, const auto&) { obtained = result; });
    EXPECT_EQ(Await(obtained).StatusCode, 422);
    EXPECT_EQ(obtained->Error.Error, "invalid_params");
}

TEST_F(DemoBackEndTest, SignedCallsNeedAValidToken) {
    // There is no SignIn in this test, so the client has no valid token to send. The user's own
    // rating is refused with 401, while the light profile of another user is open to anyone.
    const auto rating = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); });
    EXPECT_EQ(rating.first.StatusCode, 401);
    const auto light = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRatingLight(done, "2"); });
    EXPECT_TRUE(light.second);
}

} // namespace
} // namespace qv::test
