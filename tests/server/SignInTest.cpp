#include "platform/data/Encoding.h"
#include "server/Crypto.h"
#include "core/records/profile/UserRating.h"
#include "platform/graphics/ImageCodec.h"
#include "server/ServerHarness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Service<Clock>().UtcNow().time_since_epoch()).count();
}

// A device's request, signed as a client signs it.
AuthParams DeviceRequest(std::string id, std::int64_t expires, std::string random, const std::string& key) {
    AuthParams p;
    p.AuthType = AuthType::device_id;
    p.DeviceId = std::move(id);
    p.ExpiredAt = static_cast<int>(expires);
    p.RandomString = std::move(random);
    p.Confirmation =
        Base64Encode(Sha256("exp=" + std::to_string(expires) + "rnd=" + p.RandomString + "sub=" + p.DeviceId + key));
    return p;
}

AuthParams Email(std::string email, std::string password) {
    AuthParams p;
    p.UserName = "Ann";
    p.Country = "GE";
    p.Email = std::move(email);
    p.Password = std::move(password);
    return p;
}

class SignInTest : public ServerHarness {
protected:
    SignedIn DeviceSignIn(const AuthParams& p) {
        return SignInWith([&](HttpWrapper& http, auto done) { http.SignInDeviceId(p, done); });
    }

    HttpResponseResult Verify(const std::string& token) {
        QSession session;
        session.UserId = "1";
        session.AccessToken = token;
        Preferences().SetSession(session);
        return Send([](HttpWrapper& http, ServerApi::ResultCallback done) { http.VerifyToken(done); });
    }
};

TEST_F(SignInTest, ADeviceSignsUpOnceAndThenSignsIn) {
    const std::int64_t day = UnixNow() + 86400;
    const SignedIn first = DeviceSignIn(DeviceRequest("device-1", day, "abc123XYZ0", Key));
    EXPECT_EQ(first.Result.StatusCode, 201);
    EXPECT_NE(first.Session.UserId, "");
    EXPECT_NE(first.Session.AccessToken, "");

    const SignedIn again = DeviceSignIn(DeviceRequest("device-1", day, "abc123XYZ1", Key));
    EXPECT_EQ(again.Result.StatusCode, 200);
    EXPECT_EQ(again.Session.UserId, first.Session.UserId);

    const SignedIn other = DeviceSignIn(DeviceRequest("device-2", day, "abc123XYZ1", Key));
    EXPECT_EQ(other.Result.StatusCode, 201);
    EXPECT_NE(other.Session.UserId, first.Session.UserId);
}

TEST_F(SignInTest, ADeviceRequestThatIsNotFreshAndOursIsRefused) {
    const std::int64_t now = UnixNow();
    const AuthParams seen = DeviceRequest("device-1", now + 86400, "seen000000", Key);
    ASSERT_EQ(DeviceSignIn(seen).Result.StatusCode, 201);

    AuthParams changedSig = DeviceRequest("device-1", now + 86400, "fresh00000", Key);
    changedSig.Confirmation[3] = changedSig.Confirmation[3] == 'A' ? 'B' : 'A';
    AuthParams otherDevice = DeviceRequest("device-1", now + 86400, "fresh00001", Key);
    otherDevice.DeviceId = "device-3"; // Signed for another identifier.
    const std::pair<const char*, AuthParams> cases[] = {
        {"a changed signature", changedSig},
        {"another device's signature", otherDevice},
        {"another key", DeviceRequest("device-1", now + 86400, "fresh00002", "not the key")},
        {"a past expiry", DeviceRequest("device-1", now - 1, "fresh00003", Key)},
        {"an expiry over two days ahead", DeviceRequest("device-1", now + 2 * 86400 + 60, "fresh00004", Key)},
        {"a replay", seen},
    };
    for (const auto& [name, request] : cases) {
        const SignedIn refused = DeviceSignIn(request);
        EXPECT_EQ(refused.Result.StatusCode, 401) << name;
        EXPECT_EQ(refused.Session.AccessToken, "") << name;
    }
    // Each was refused for its own fault: the same device signs in with a fresh, true request.
    EXPECT_EQ(DeviceSignIn(DeviceRequest("device-1", now + 86400, "fresh00005", Key)).Result.StatusCode, 200);
}

TEST_F(SignInTest, OnlyATokenOfThisDataFolderPasses) {
    const std::string token =
        DeviceSignIn(DeviceRequest("device-1", UnixNow() + 86400, "abc0000000", Key)).Session.AccessToken;
    EXPECT_TRUE(Verify(token).Success);

    for (std::size_t at : {std::size_t(2), token.find('.') + 3, token.size() - 2}) {
        std::string changed = token;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        const HttpResponseResult result = Verify(changed);
        EXPECT_TRUE(result.IsInvalidLoginAccreditation()) << at;
        EXPECT_FALSE(result.Success) << at;
    }

    // Signed in on a back end of another data folder.
    server::Server& other = StartServer(Folder.Path() / "other");
    const AuthParams p = DeviceRequest("device-1", UnixNow() + 86400, "abc0000001", Key);
    std::optional<HttpResponseResult> elsewhere;
    Http().SendPostRequest(
        other.Url() + Http().path_users_sign_in_device_id,
        [&](const HttpResponseResult& result) { elsewhere = result; }, false,
        WriteJson(Json{{"exp", std::to_string(p.ExpiredAt)},
                       {"rnd", p.RandomString},
                       {"sub", p.DeviceId},
                       {"sig", p.Confirmation}}));
    ASSERT_EQ(Await(elsewhere).StatusCode, 201);
    const std::string foreign = QSession(elsewhere->DataAsText.value_or("")).AccessToken;
    ASSERT_NE(foreign, "");
    EXPECT_TRUE(Verify(foreign).IsInvalidLoginAccreditation());
    EXPECT_TRUE(Verify("").IsInvalidLoginAccreditation());
}

TEST_F(SignInTest, ATokenThatIsNotHs256OrHasExpiredIsRefused) {
    const std::string token =
        DeviceSignIn(DeviceRequest("device-1", UnixNow() + 86400, "abc0000000", Key)).Session.AccessToken;
    const std::string claims = token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1);
    // Unsigned, with the same claims.
    EXPECT_TRUE(Verify(server::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." + claims + ".")
                    .IsInvalidLoginAccreditation());
    EXPECT_TRUE(Verify(token).Success);
    Service<Clock>().SetUtcNow(Service<Clock>().UtcNow() + std::chrono::seconds(server::Tokens::Lifetime + 1));
    EXPECT_TRUE(Verify(token).IsInvalidLoginAccreditation());
}

TEST_F(SignInTest, AnEmailAccountSignsUpAndInWithItsPasswordOnly) {
    const SignedIn made =
        SignInWith([](HttpWrapper& http, auto done) { http.SignUp(Email("ann@x.org", "same pass"), done); });
    EXPECT_EQ(made.Result.StatusCode, 201);
    EXPECT_EQ(made.Session.Username, "Ann");

    const SignedIn in =
        SignInWith([](HttpWrapper& http, auto done) { http.SignIn(Email("ann@x.org", "same pass"), done); });
    EXPECT_EQ(in.Result.StatusCode, 200);
    EXPECT_EQ(in.Session.UserId, made.Session.UserId);

    const SignedIn wrong =
        SignInWith([](HttpWrapper& http, auto done) { http.SignIn(Email("ann@x.org", "same pasS"), done); });
    EXPECT_EQ(wrong.Result.StatusCode, 401);
    EXPECT_EQ(wrong.Session.AccessToken, "");
    const SignedIn nobody =
        SignInWith([](HttpWrapper& http, auto done) { http.SignIn(Email("bob@x.org", "same pass"), done); });
    EXPECT_EQ(nobody.Result.StatusCode, 401);
    const SignedIn taken =
        SignInWith([](HttpWrapper& http, auto done) { http.SignUp(Email("ann@x.org", "other"), done); });
    EXPECT_FALSE(taken.Result.Success);

    ASSERT_EQ(SignInWith([](HttpWrapper& http, auto done) {
                  http.SignUp(Email("bob@x.org", "same pass"), done);
              }).Result.StatusCode,
              201);
    const auto ann = server->Data().FindEmail("ann@x.org");
    const auto bob = server->Data().FindEmail("bob@x.org");
    ASSERT_TRUE(ann && bob);
    EXPECT_NE(ann->PasswordHash, bob->PasswordHash);
    EXPECT_THAT(ann->PasswordHash, testing::Not(testing::HasSubstr("same pass")));
    EXPECT_TRUE(server::CheckPassword("same pass", bob->PasswordHash));
}

TEST_F(SignInTest, AProviderTokenNamesItsAccountForSignUpSignInAndLinking) {
    AuthParams google;
    google.UserName = "Gia";
    google.IdToken = "google-subject";
    const SignedIn made = SignInWith([&](HttpWrapper& http, auto done) { http.SignUpGoogle(google, done); });
    EXPECT_EQ(made.Result.StatusCode, 201);
    const SignedIn back = SignInWith([&](HttpWrapper& http, auto done) { http.SignUpGoogle(google, done); });
    EXPECT_EQ(back.Result.StatusCode, 200);
    EXPECT_EQ(back.Session.UserId, made.Session.UserId);
    EXPECT_EQ(SignInWith([&](HttpWrapper& http, auto done) { http.SignInGoogle(google, done); }).Session.UserId,
              made.Session.UserId);

    AuthParams facebook;
    facebook.SocialId = "fb-user";
    facebook.AccessToken = "fb-subject";
    EXPECT_EQ(SignInWith([&](HttpWrapper& http, auto done) { http.SignInFB(facebook, done); }).Result.StatusCode, 401);
    Preferences().SetSession(made.Session);
    EXPECT_TRUE(
        Send([&](HttpWrapper& http, ServerApi::ResultCallback done) { http.AppendFB(facebook, done); }).Success);
    EXPECT_EQ(SignInWith([&](HttpWrapper& http, auto done) { http.SignInFB(facebook, done); }).Session.UserId,
              made.Session.UserId);

    // Linked to one account, it cannot be linked to another; nor can a call without a valid session link at all.
    const SignedIn device = DeviceSignIn(DeviceRequest("device-1", UnixNow() + 86400, "abc0000000", Key));
    Preferences().SetSession(device.Session);
    EXPECT_EQ(
        Send([&](HttpWrapper& http, ServerApi::ResultCallback done) { http.AppendFB(facebook, done); }).StatusCode,
        409);
    QSession forged = device.Session;
    forged.AccessToken += "x";
    Preferences().SetSession(forged);
    EXPECT_TRUE(Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
                    http.AppendGoogle(google, done);
                }).IsInvalidLoginAccreditation());
}

TEST_F(SignInTest, AProviderAccountStartsInTheDefaultCountryAndTakesAJpegOrPngPictureWithItsName) {
    AuthParams vk;
    vk.AccessToken = "vk-subject";
    vk.FriendInviteLinkId = "invite-7";
    const SignedIn made = SignInWith([&](HttpWrapper& http, auto done) { http.SignUpVK(vk, done); });
    ASSERT_EQ(made.Result.StatusCode, 201);
    Preferences().SetSession(made.Session);
    const auto profile = [&] {
        std::optional<UserRating> own;
        Http().GetRating([&](const HttpResponseResult&, const std::optional<UserRating>& got) {
            own = got.value_or(UserRating("{}"));
        });
        return Await(own);
    };
    EXPECT_EQ(profile().Country, "RUS");
    EXPECT_EQ(profile().PublicId, "Q" + made.Session.UserId);

    const auto update = [&](const std::string& name, const Bytes& picture) {
        std::optional<HttpResponseResult> outcome;
        Http().UpdateProfile(name, picture, [&](const HttpResponseResult& result, bool) { outcome = result; });
        return Await(outcome);
    };
    const Bytes png = SolidPng(8, 8);
    const Bytes jpeg = EncodeJpeg(*DecodeImage(png).Image, 75);
    EXPECT_TRUE(update("Lasha", jpeg).Success);
    EXPECT_EQ(profile().Username(), "Lasha");
    EXPECT_FALSE(profile().AvatarThumb().empty());
    EXPECT_TRUE(update("Lasha", png).Success);
    EXPECT_EQ(update("Lasha", ToBytes("GIF89a")).Error.Code, 101);
    EXPECT_EQ(update("support team", png).Error.Code, 14);
}

TEST_F(SignInTest, AClientBelowTheLowestVersionGetsCodeNineOnEveryPost) {
    // The client is 1.0.0.
    const std::pair<const char*, int> cases[] = {{"1.0.1", 9}, {"2.0.0", 9}, {"1.0.0", 0}, {"0.9.9", 0}};
    int folder = 0;
    for (const auto& [lowest, code] : cases) {
        server::ServerOptions options = Options(Folder.Path() / ("strict-" + std::to_string(++folder)));
        options.MinClientVersion = lowest;
        const std::string url = backEnds->Start(options).Url();
        std::optional<HttpResponseResult> post;
        Http().SendPostRequest(
            url + Http().path_users_sign_up, [&](const auto& result) { post = result; }, false, std::nullopt,
            HttpFields{{"username", "A"}, {"email", "a@x.org"}, {"password", "p"}, {"password_confirmation", "p"}});
        EXPECT_EQ(Await(post).Error.Code, code) << lowest;
        EXPECT_EQ(post->Success, code == 0) << lowest;
        std::optional<HttpResponseResult> get; // A GET carries no version, and is served.
        Http().SendGetRequest(
            url + Http().path_version, [&](const auto& result) { get = result; }, false);
        EXPECT_TRUE(Await(get).Success) << lowest;
    }
}

TEST_F(SignInTest, ABannedUserIsRefusedWithCodeTenAndARevokedTokenNoLonger) {
    const SignedIn first = DeviceSignIn(DeviceRequest("device-9", UnixNow() + 86400, "ban0000000", Key));
    ASSERT_EQ(first.Result.StatusCode, 201);
    Advance(1.5); // A token of a later second differs.
    const std::string other = server->TokenFor(first.Session.UserId);
    ASSERT_NE(other, first.Session.AccessToken);

    server->BanUser(first.Session.UserId);
    const SignedIn banned = DeviceSignIn(DeviceRequest("device-9", UnixNow() + 86400, "ban0000001", Key));
    EXPECT_EQ(banned.Result.StatusCode, 401);
    EXPECT_EQ(banned.Result.Error.Code, 10);
    const HttpResponseResult check = Verify(first.Session.AccessToken);
    EXPECT_EQ(check.StatusCode, 401);
    EXPECT_EQ(check.Error.Code, 10);

    server->BanUser(first.Session.UserId, false);
    EXPECT_TRUE(Verify(first.Session.AccessToken).Success);
    EXPECT_TRUE(server->RevokeToken(first.Session.AccessToken));
    EXPECT_EQ(Verify(first.Session.AccessToken).StatusCode, 401);
    EXPECT_EQ(Verify(first.Session.AccessToken).Error.Code, 0);
    EXPECT_TRUE(Verify(other).Success); // Only that token.
    EXPECT_FALSE(server->RevokeToken("not a token"));
}

TEST_F(SignInTest, TheSessionCarriesTheDeleteStatusAndTheGamesCountAndAdvertisingIdAreKept) {
    const SignedIn first = DeviceSignIn(DeviceRequest("device-8", UnixNow() + 86400, "del0000000", Key));
    ASSERT_EQ(first.Session.DeleteStatus, 0);
    server->Data().SetUserValue(first.Session.UserId, "delete_status", "1");
    server->Data().SetUserValue(first.Session.UserId, "games_count", "17");
    EXPECT_EQ(DeviceSignIn(DeviceRequest("device-8", UnixNow() + 86400, "del0000001", Key)).Session.DeleteStatus, 1);

    Preferences().SetSession(first.Session);
    std::optional<int> count;
    Http().GetGamesCount(
        [&](const HttpResponseResult&, const std::optional<GamesCount>& games) { count = games ? games->Count : -1; });
    EXPECT_EQ(Await(count), 17);
    std::optional<bool> sent;
    Http().UpdateAndroidAdid("ad-id-1", [&](const HttpResponseResult&, bool success) { sent = success; });
    EXPECT_TRUE(Await(sent));
    EXPECT_EQ(server->Data().UserValue(first.Session.UserId, "adid_android"), "ad-id-1");
}

} // namespace
} // namespace qv::test
