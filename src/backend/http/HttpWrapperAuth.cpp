// The sign-in, sign-up and account-link calls.

#include "backend/http/HttpWrapper.h"
#include "core/records/json/JsonWriter.h"

#include <initializer_list>

namespace qv {

using namespace platform;

namespace {

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Form fields in the order given; a field whose value may be left out goes through `Optional`.
struct Form {
    HttpFields Fields;

    Form(Pairs pairs) {
        for (const auto& [name, value] : pairs)
            Fields.emplace_back(name, value);
    }

    Form&& Optional(std::string_view name, const std::string& value) && {
        if (!value.empty())
            Fields.emplace_back(name, value);
        return std::move(*this);
    }
};

// A JSON object of strings, members in the order given.
std::string JsonObject(Pairs pairs) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, value] : pairs)
        writer.Key(name).Text(value);
    writer.EndObject();
    return std::move(writer).Take();
}

} // namespace

void HttpWrapper::PostSignIn(const std::string& path, const AuthParams& authParams, const Body& body,
                             SessionCallback callback) {
    const bool file = body.WithAvatar && authParams.Avatar;
    SendPostRequest(
        Host() + path,
        [callback](const HttpResponseResult& result) {
            if (callback)
                callback(result, result.Success ? QSession(result.DataAsText.value_or("")) : QSession());
        },
        false, body.Json, body.Form, file ? std::optional<std::string>("avatar") : std::nullopt,
        file ? authParams.Avatar : std::nullopt);
}

void HttpWrapper::PostAppend(const std::string& path, const AuthParams&, const Body& body, ResultCallback callback) {
    SendPostRequest(Host() + path, std::move(callback), true, body.Json, body.Form);
}

void HttpWrapper::SignUp(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up, p,
               {.Form = Form({{"username", p.UserName},
                              {"country", p.Country},
                              {"email", p.Email},
                              {"password", p.Password},
                              {"password_confirmation", p.Password}})
                            .Fields,
                .WithAvatar = true},
               std::move(callback));
}

void HttpWrapper::SignIn(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_in, p, {.Form = Form({{"email", p.Email}, {"password", p.Password}}).Fields},
               std::move(callback));
}

void HttpWrapper::AuthLegacy(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_auth_legacy, p, {.Form = Form({{"email", p.Email}, {"password", p.Password}}).Fields},
               std::move(callback));
}

void HttpWrapper::SignUpIOSSub(AuthParams p, SessionCallback callback) {
    const std::string expiredAt = std::to_string(p.ExpiredAt);
    PostSignIn(path_users_sign_up_ios_sub, p,
               {.Form = Form({{"username", p.UserName},
                              {"expired_at", expiredAt},
                              {"sig", p.Confirmation},
                              {"random_string", p.RandomString}})
                            .Fields,
                .WithAvatar = true},
               std::move(callback));
}

void HttpWrapper::SignInIOSSub(AuthParams p, SessionCallback callback) {
    const std::string expiredAt = std::to_string(p.ExpiredAt);
    PostSignIn(path_users_sign_in_ios_sub, p,
               {.Json = JsonObject({{"ios_sub", p.IOSSub}, {"expired_at", expiredAt}, {"sig", p.Confirmation}})},
               std::move(callback));
}

void HttpWrapper::SignInDeviceId(AuthParams p, SessionCallback callback) {
    const std::string expiredAt = std::to_string(p.ExpiredAt);
    PostSignIn(path_users_sign_in_device_id, p,
               {.Json = JsonObject(
                    {{"exp", expiredAt}, {"rnd", p.RandomString}, {"sub", p.DeviceId}, {"sig", p.Confirmation}})},
               std::move(callback));
}

void HttpWrapper::SignInGPG(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_in_gpg, p, {.Json = JsonObject({{"id_token", p.IdToken}})}, std::move(callback));
}

void HttpWrapper::SignUpGPG(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_gpg, p,
               {.Form = Form({{"username", p.UserName}, {"id_token", p.IdToken}})
                            .Optional("avatar", p.AvatarURL)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::SignInGoogle(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_in_google, p, {.Json = JsonObject({{"id_token", p.IdToken}})}, std::move(callback));
}

void HttpWrapper::SignUpGoogle(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_google, p,
               {.Form = Form({{"username", p.UserName}, {"id_token", p.IdToken}, {"device_id", p.DeviceId}})
                            .Optional("avatar", p.AvatarURL)
                            .Optional("friend_invite_link_id", p.FriendInviteLinkId)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::SignInFB(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_in_fb, p,
               {.Json = JsonObject({{"fb_id", p.SocialId}, {"access_token", p.AccessToken}})}, std::move(callback));
}

void HttpWrapper::SignUpFB(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_fb, p,
               {.Form = Form({{"fb_id", p.SocialId}, {"access_token", p.AccessToken}, {"device_id", p.DeviceId}})
                            .Optional("friend_invite_link_id", p.FriendInviteLinkId)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::SignUpGC(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_gc, p,
               {.Form = Form({{"gc_id", p.SocialId},
                              {"gc_team_player_id", p.SocialId2},
                              {"identity", p.Confirmation},
                              {"username", p.UserName}})
                            .Fields,
                .WithAvatar = true},
               std::move(callback));
}

void HttpWrapper::SignUpWebGLVK(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_vk, p,
               {.Json = JsonObject({{"viewer_id", p.SocialId},
                                    {"auth_key", p.AuthKey},
                                    {"username", p.UserName},
                                    {"avatar", p.AvatarURL}})},
               std::move(callback));
}

void HttpWrapper::SignInWebGLVK(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_in_vk, p, {.Json = JsonObject({{"viewer_id", p.SocialId}, {"auth_key", p.AuthKey}})},
               std::move(callback));
}

void HttpWrapper::SignUpVK(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_vk, p,
               {.Form = Form({{"access_token", p.AccessToken}, {"device_id", p.DeviceId}})
                            .Optional("email", p.Email)
                            .Optional("friend_invite_link_id", p.FriendInviteLinkId)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::SignUpOK(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_ok, p,
               {.Form = Form({{"access_token", p.AccessToken},
                              {"access_token_secret_key", p.SessionKey},
                              {"device_id", p.DeviceId}})
                            .Optional("friend_invite_link_id", p.FriendInviteLinkId)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::SignUpApple(AuthParams p, SessionCallback callback) {
    PostSignIn(path_users_sign_up_apple, p,
               {.Form = Form({{"id_token", p.IdToken}, {"username", p.UserName}, {"device_id", p.DeviceId}})
                            .Optional("friend_invite_link_id", p.FriendInviteLinkId)
                            .Fields},
               std::move(callback));
}

void HttpWrapper::AppendApple(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_apple, p, {.Form = Form({{"id_token", p.IdToken}}).Fields}, std::move(callback));
}

void HttpWrapper::AppendGPG(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_gpg, p, {.Form = Form({{"id_token", p.IdToken}}).Fields}, std::move(callback));
}

void HttpWrapper::AppendGoogle(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_google, p, {.Form = Form({{"id_token", p.IdToken}}).Fields}, std::move(callback));
}

void HttpWrapper::AppendFB(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_fb, p, {.Form = Form({{"fb_id", p.SocialId}, {"access_token", p.AccessToken}}).Fields},
               std::move(callback));
}

void HttpWrapper::AppendGC(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_gc, p,
               {.Form = Form({{"gc_id", p.SocialId}, {"gc_team_player_id", p.SocialId2}, {"identity", p.Confirmation}})
                            .Fields},
               std::move(callback));
}

void HttpWrapper::AppendVK(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_vk, p,
               {.Form = Form({{"access_token", p.AccessToken}}).Optional("email", p.Email).Fields},
               std::move(callback));
}

void HttpWrapper::AppendOK(AuthParams p, ResultCallback callback) {
    PostAppend(path_users_append_ok, p,
               {.Form = Form({{"access_token", p.AccessToken}, {"access_token_secret_key", p.SessionKey}}).Fields},
               std::move(callback));
}

} // namespace qv
