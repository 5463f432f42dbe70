#include "backend/http/HttpWrapper.h"
#include "platform/base/Random.h"
#include "platform/net/FakeHttpClient.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;

AuthParams Full() {
    AuthParams p;
    p.IOSSub = "ios";
    p.UserName = "Ann";
    p.Email = "a@b.c";
    p.Password = "pw";
    p.Country = "GE";
    p.Avatar = ToBytes("img");
    p.Confirmation = "sig";
    p.RandomString = "rnd";
    p.ExpiredAt = 1700000000;
    p.IdToken = "idt";
    p.AvatarURL = "https://pic";
    p.AccessToken = "at";
    p.SocialId = "sid";
    p.SocialId2 = "sid2";
    p.AuthKey = "ak";
    p.SessionKey = "sk";
    p.DeviceId = "dev";
    p.FriendInviteLinkId = "link";
    return p;
}

// Without the values that some calls leave out when empty.
AuthParams Sparse() {
    AuthParams p = Full();
    p.Avatar.reset();
    p.AvatarURL.clear();
    p.Email.clear();
    p.FriendInviteLinkId.clear();
    return p;
}

class SignInCallsTest : public ClientHarness {
protected:
    SignInCallsTest() : http(Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>())) {
        QSession stored;
        stored.AccessToken = "stored";
        Preferences().SetSession(stored);
    }

    HttpWrapper& Http() { return *Registry().Http(); }

    const HttpRequest& Sent() {
        EXPECT_FALSE(http.Requests().empty());
        return http.Requests().back();
    }

    FakeHttpClient& http;
};

using Call = std::function<void(HttpWrapper&, AuthParams)>;

template <auto Method>
Call SessionCall() {
    return [](HttpWrapper& http, AuthParams p) { (http.*Method)(std::move(p), nullptr); };
}

template <auto Method>
Call AppendCall() {
    return [](HttpWrapper& http, AuthParams p) { (http.*Method)(std::move(p), nullptr); };
}

struct Row {
    const char* Name;
    Call Send;
    const char* Path;
    bool Signed;
    std::optional<std::string> Json; // Else a form.
    HttpFields Form;                  // With every parameter set.
    std::vector<std::string> Sparse;  // The form's names without the optional values.
    bool File = false;                // With a picture.
};

std::vector<std::string> Names(const HttpFields& fields) {
    std::vector<std::string> names;
    for (const auto& [name, value] : fields)
        names.push_back(name);
    return names;
}

TEST_F(SignInCallsTest, EveryCallSendsItsPathSessionAndBody) {
    using H = HttpWrapper;
    const std::vector<Row> rows = {
        {"SignUp", SessionCall<&H::SignUp>(), "/api/users/sign_up_email", false, {},
         {{"username", "Ann"}, {"country", "GE"}, {"email", "a@b.c"}, {"password", "pw"},
          {"password_confirmation", "pw"}},
         {"username", "country", "email", "password", "password_confirmation"}, true},
        {"SignIn", SessionCall<&H::SignIn>(), "/api/users/sign_in_email", false, {},
         {{"email", "a@b.c"}, {"password", "pw"}}, {"email", "password"}},
        {"AuthLegacy", SessionCall<&H::AuthLegacy>(), "/api/users/auth_email_legacy", false, {},
         {{"email", "a@b.c"}, {"password", "pw"}}, {"email", "password"}},
        {"SignUpIOSSub", SessionCall<&H::SignUpIOSSub>(), "/api/users/sign_up_ios_sub", false, {},
         {{"username", "Ann"}, {"expired_at", "1700000000"}, {"sig", "sig"}, {"random_string", "rnd"}},
         {"username", "expired_at", "sig", "random_string"}, true},
        {"SignInIOSSub", SessionCall<&H::SignInIOSSub>(), "/api/users/sign_in_ios_sub", false,
         R"({"ios_sub":"ios", "expired_at":"1700000000", "sig":"sig"})"},
        {"SignInDeviceId", SessionCall<&H::SignInDeviceId>(), "/api/users/sign_in_silent", false,
         R"({"exp":"1700000000", "rnd":"rnd", "sub":"dev", "sig":"sig"})"},
        {"SignInGPG", SessionCall<&H::SignInGPG>(), "/api/users/sign_in_gpg", false, R"({"id_token":"idt"})"},
        {"SignUpGPG", SessionCall<&H::SignUpGPG>(), "/api/users/sign_up_gpg", false, {},
         {{"username", "Ann"}, {"id_token", "idt"}, {"avatar", "https://pic"}}, {"username", "id_token"}},
        {"SignInGoogle", SessionCall<&H::SignInGoogle>(), "/api/users/sign_in_google", false,
         R"({"id_token":"idt"})"},
        {"SignUpGoogle", SessionCall<&H::SignUpGoogle>(), "/api/users/sign_up_google", false, {},
         {{"username", "Ann"}, {"id_token", "idt"}, {"device_id", "dev"}, {"avatar", "https://pic"},
          {"friend_invite_link_id", "link"}},
         {"username", "id_token", "device_id"}},
        {"SignInFB", SessionCall<&H::SignInFB>(), "/api/users/sign_in_fb", false,
         R"({"fb_id":"sid", "access_token":"at"})"},
        {"SignUpFB", SessionCall<&H::SignUpFB>(), "/api/users/sign_up_fb", false, {},
         {{"fb_id", "sid"}, {"access_token", "at"}, {"device_id", "dev"}, {"friend_invite_link_id", "link"}},
         {"fb_id", "access_token", "device_id"}},
        {"SignUpGC", SessionCall<&H::SignUpGC>(), "/api/users/sign_up_gc", false, {},
         {{"gc_id", "sid"}, {"gc_team_player_id", "sid2"}, {"identity", "sig"}, {"username", "Ann"}},
         {"gc_id", "gc_team_player_id", "identity", "username"}, true},
        {"SignUpWebGLVK", SessionCall<&H::SignUpWebGLVK>(), "/api/users/sign_up_vk", false,
         R"({"viewer_id":"sid", "auth_key":"ak", "username":"Ann", "avatar":"https://pic"})"},
        {"SignInWebGLVK", SessionCall<&H::SignInWebGLVK>(), "/api/users/sign_in_vk", false,
         R"({"viewer_id":"sid", "auth_key":"ak"})"},
        {"SignUpVK", SessionCall<&H::SignUpVK>(), "/api/users/sign_up_vk", false, {},
         {{"access_token", "at"}, {"device_id", "dev"}, {"email", "a@b.c"}, {"friend_invite_link_id", "link"}},
         {"access_token", "device_id"}},
        {"SignUpOK", SessionCall<&H::SignUpOK>(), "/api/users/sign_up_ok", false, {},
         {{"access_token", "at"}, {"access_token_secret_key", "sk"}, {"device_id", "dev"},
          {"friend_invite_link_id", "link"}},
         {"access_token", "access_token_secret_key", "device_id"}},
        {"SignUpApple", SessionCall<&H::SignUpApple>(), "/api/users/sign_up_apple", false, {},
         {{"id_token", "idt"}, {"username", "Ann"}, {"device_id", "dev"}, {"friend_invite_link_id", "link"}},
         {"id_token", "username", "device_id"}},
        {"AppendApple", AppendCall<&H::AppendApple>(), "/api/users/append_apple", true, {}, {{"id_token", "idt"}},
         {"id_token"}},
        {"AppendGPG", AppendCall<&H::AppendGPG>(), "/api/users/append_gpg", true, {}, {{"id_token", "idt"}},
         {"id_token"}},
        {"AppendGoogle", AppendCall<&H::AppendGoogle>(), "/api/users/append_google", true, {},
         {{"id_token", "idt"}}, {"id_token"}},
        {"AppendFB", AppendCall<&H::AppendFB>(), "/api/users/append_fb", true, {},
         {{"fb_id", "sid"}, {"access_token", "at"}}, {"fb_id", "access_token"}},
        {"AppendGC", AppendCall<&H::AppendGC>(), "/api/users/append_gc", true, {},
         {{"gc_id", "sid"}, {"gc_team_player_id", "sid2"}, {"identity", "sig"}},
         {"gc_id", "gc_team_player_id", "identity"}},
        {"AppendVK", AppendCall<&H::AppendVK>(), "/api/users/append_vk", true, {},
         {{"access_token", "at"}, {"email", "a@b.c"}}, {"access_token"}},
        {"AppendOK", AppendCall<&H::AppendOK>(), "/api/users/append_ok", true, {},
         {{"access_token", "at"}, {"access_token_secret_key", "sk"}}, {"access_token", "access_token_secret_key"}},
    };

    for (const Row& row : rows) {
        for (const bool sparse : {false, true}) {
            row.Send(Http(), sparse ? Sparse() : Full());
            const HttpRequest& request = Sent();
            const std::string label = std::string(row.Name) + (sparse ? " (sparse)" : "");
            EXPECT_EQ(request.Method, HttpMethod::Post) << label;
            EXPECT_EQ(request.Url, "http://127.0.0.1:4000/" + std::string(row.Path)) << label;
            EXPECT_EQ(FindHeader(request.Headers, "Authorization"),
                      row.Signed ? std::optional<std::string>("Bearer stored") : std::nullopt)
                << label;
            EXPECT_TRUE(FindHeader(request.Headers, "client-version")) << label;
            std::optional<std::string> json = row.Json;
            if (json && sparse) // A JSON body always has every member; the picture address is empty now.
                if (const auto at = json->find("https://pic"); at != std::string::npos)
                    json->erase(at, std::string_view("https://pic").size());
            EXPECT_EQ(request.JsonBody, json) << label;
            if (row.Json) {
                EXPECT_FALSE(request.Form) << label;
            } else if (!sparse) {
                EXPECT_EQ(request.Form, row.Form) << label;
            } else {
                ASSERT_TRUE(request.Form) << label;
                EXPECT_EQ(Names(*request.Form), row.Sparse) << label;
            }
            const bool file = row.File && !sparse;
            ASSERT_EQ(request.File.has_value(), file) << label;
            if (file) {
                EXPECT_EQ(request.File->FieldName, "avatar");
                EXPECT_EQ(request.File->FileName, "avatar");
                EXPECT_EQ(request.File->Content, ToBytes("img"));
            }
        }
    }
}

TEST_F(SignInCallsTest, APictureOfNoBytesStillGoesAsTheFile) {
    AuthParams p = Sparse();
    p.Avatar = Bytes();
    Http().SignUp(p, nullptr);
    ASSERT_TRUE(Sent().File);
    EXPECT_TRUE(Sent().File->Content.empty());
}

TEST_F(SignInCallsTest, TheSessionComesFromASuccessfulAnswerOnly) {
    http.Route("/sign_in_email", HttpResponse::Finished(200, R"({"data": {"user_id": "42", "jwt": "j.w.t",
        "username": "Ann", "division": 3, "rating": 1500}})"));
    http.Route("/sign_up_email", HttpResponse::Finished(401, R"({"error": "unauthorized", "code": 1})"));
    std::vector<std::pair<bool, QSession>> outcomes;
    const auto keep = [&](const HttpResponseResult& result, const QSession& session) {
        outcomes.emplace_back(result.Success, session);
    };
    Http().SignIn(Full(), keep);
    Http().SignUp(Full(), keep);
    Http().SignUpApple(Full(), nullptr); // No callback: it is sent all the same.
    Step(2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].first);
    EXPECT_EQ(outcomes[0].second.UserId, "42");
    EXPECT_EQ(outcomes[0].second.AccessToken, "j.w.t");
    EXPECT_EQ(outcomes[0].second.Division, 3);
    EXPECT_EQ(outcomes[0].second.Rating, 1500);
    EXPECT_FALSE(outcomes[1].first);
    EXPECT_EQ(outcomes[1].second.UserId, "");
    EXPECT_EQ(outcomes[1].second.AccessToken, "");
    EXPECT_EQ(outcomes[1].second.Division, 0);
    EXPECT_EQ(http.Requests().size(), 3u);
}

TEST(RandomStringTest, DrawsLowercaseLettersAndDigits) {
    platform::Engine engine;
    Random::Seed(7);
    const std::string text = HttpWrapper::GenerateRandomString(400);
    EXPECT_EQ(text.size(), 400u);
    EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return std::islower(c) || std::isdigit(c); }));
    EXPECT_NE(text.find('z'), std::string::npos);
    EXPECT_NE(text.find('9'), std::string::npos);
    EXPECT_EQ(HttpWrapper::GenerateRandomString(0), "");
    EXPECT_EQ(HttpWrapper::GenerateRandomString(-3), "");
}

} // namespace
} // namespace qv::test
