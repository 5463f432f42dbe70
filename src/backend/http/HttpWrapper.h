#pragma once

#include "backend/records/AuthParams.h"
#include "backend/records/CurrentGamesDTO.h"
#include "backend/records/CurrentOnlineDTO.h"
#include "backend/records/JoinGameResult.h"
#include "backend/records/RoomListDTO.h"
#include "engine/model/GameRules.h"
#include "backend/records/LicenseTermsVersionVersion.h"
#include "core/managers/Manager.h"
#include "core/records/QSession.h"
#include "core/services/ServerApi.h"
#include "platform/net/HttpFields.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The back end's HTTP API: one method per operation, each ending in exactly one callback on a later frame.
class HttpWrapper : public Manager, public ServerApi {
public:
    using SessionCallback = std::function<void(const HttpResponseResult&, const QSession&)>;
    using LicenseTermsCallback =
        std::function<void(const HttpResponseResult&, const std::optional<LicenseTermsVersionVersion>&)>;

    HttpWrapper() : Manager("HttpClient Manager Init") {}

    const std::string path_version = "/api/version";
    const std::string path_license_terms_version = "/api/license_terms_version";
    const std::string path_users_verify_token = "/api/users/verify_token";
    const std::string path_users_sign_up = "/api/users/sign_up_email";
    const std::string path_users_sign_in = "/api/users/sign_in_email";
    const std::string path_users_auth_legacy = "/api/users/auth_email_legacy";
    const std::string path_users_sign_up_ios_sub = "/api/users/sign_up_ios_sub";
    const std::string path_users_sign_in_ios_sub = "/api/users/sign_in_ios_sub";
    const std::string path_users_sign_in_device_id = "/api/users/sign_in_silent";
    const std::string path_users_sign_in_gpg = "/api/users/sign_in_gpg";
    const std::string path_users_sign_up_gpg = "/api/users/sign_up_gpg";
    const std::string path_users_sign_in_google = "/api/users/sign_in_google";
    const std::string path_users_sign_up_google = "/api/users/sign_up_google";
    const std::string path_users_sign_in_fb = "/api/users/sign_in_fb";
    const std::string path_users_sign_up_fb = "/api/users/sign_up_fb";
    const std::string path_users_sign_up_gc = "/api/users/sign_up_gc";
    const std::string path_users_sign_up_vk = "/api/users/sign_up_vk";
    const std::string path_users_sign_in_vk = "/api/users/sign_in_vk";
    const std::string path_users_sign_up_ok = "/api/users/sign_up_ok";
    const std::string path_users_sign_up_apple = "/api/users/sign_up_apple";
    const std::string path_users_append_apple = "/api/users/append_apple";
    const std::string path_users_append_gpg = "/api/users/append_gpg";
    const std::string path_users_append_google = "/api/users/append_google";
    const std::string path_users_append_fb = "/api/users/append_fb";
    const std::string path_users_append_gc = "/api/users/append_gc";
    const std::string path_users_append_vk = "/api/users/append_vk";
    const std::string path_users_append_ok = "/api/users/append_ok";
    const std::string path_reports_avatar = "/api/reports/avatar";
    const std::string path_join_raiting_game = "/api/rating_game/join";
    const std::string path_recover_game = "/api/rating_game/recover";
    const std::string path_custom_room_create = "/api/custom_game/create";
    const std::string path_custom_room_list = "/api/custom_game/list";
    const std::string path_custom_room_list_all = "/api/custom_game/list_all";
    const std::string path_current_games = "/api/users/current_games";
    const std::string path_current_online = "/api/users/current_online";

    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // `Host` of the server choice, read anew for every request.
    std::string Host() const;
    bool IsHaveSession() const;
    QSession Session() const;

    // A GET carries no body.
    void SendGetRequest(const std::string& url, ResultCallback callback, bool useSession, bool disableCache = false);
    // The body is the JSON text if any, else the form (also an empty one); the file goes with the form, as a multipart
    // body, when it has both a name and bytes.
    void SendPostRequest(const std::string& url, ResultCallback callback, bool useSession,
                         std::optional<std::string> rawData = {}, std::optional<platform::HttpFields> fields = {},
                         std::optional<std::string> binaryFieldName = {},
                         std::optional<platform::Bytes> binaryData = {});

    void GetVersion(VersionCallback callback) override;
    void GetLicenseTermsVersion(LicenseTermsCallback callback);
    void VerifyToken(ResultCallback callback);
    using JoinGameCallback = std::function<void(const HttpResponseResult&, const std::optional<JoinGameResult>&)>;
    using RoomListCallback = std::function<void(const HttpResponseResult&, const std::optional<RoomListDTO>&)>;
    using FlagCallback = std::function<void(const HttpResponseResult&, bool)>;
    using CurrentGamesCallback = std::function<void(const HttpResponseResult&, const std::optional<CurrentGamesDTO>&)>;
    using CurrentOnlineCallback =
        std::function<void(const HttpResponseResult&, const std::optional<CurrentOnlineDTO>&)>;

    // Games and rooms. `gametype` 1 is a short rating game, 0 a regular one.
    void JoinRatingGame(int gametype, JoinGameCallback callback);
    void RecoverGame(const std::string& gameid, FlagCallback callback);
    void CreateCustomRoom(const std::string& roomname, int chips_bet, const GameRules& gameRules,
                          const std::string& password, const std::string& skinDeck, const std::string& skinTable,
                          const std::string& skinCardBack, JoinGameCallback callback);
    void GetRoomList(int gametype, bool isShort, RoomListCallback callback);
    void GetRoomListAll(RoomListCallback callback);
    void GetCurrentGames(CurrentGamesCallback callback);
    void GetCurrentOnline(CurrentOnlineCallback callback);

    // The rules as the free-room call sends them: indented, every leaf a quoted text.
    static std::string RulesText(const GameRules& rules);

    void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                      ResultCallback callback) override;

    // Sign-in and sign-up: the session is empty unless the call succeeded.
    void SignUp(AuthParams authParams, SessionCallback callback);
    void SignIn(AuthParams authParams, SessionCallback callback);
    void AuthLegacy(AuthParams authParams, SessionCallback callback);
    void SignUpIOSSub(AuthParams authParams, SessionCallback callback);
    void SignInIOSSub(AuthParams authParams, SessionCallback callback);
    void SignInDeviceId(AuthParams authParams, SessionCallback callback);
    void SignInGPG(AuthParams authParams, SessionCallback callback);
    void SignUpGPG(AuthParams authParams, SessionCallback callback);
    void SignInGoogle(AuthParams authParams, SessionCallback callback);
    void SignUpGoogle(AuthParams authParams, SessionCallback callback);
    void SignInFB(AuthParams authParams, SessionCallback callback);
    void SignUpFB(AuthParams authParams, SessionCallback callback);
    void SignUpGC(AuthParams authParams, SessionCallback callback);
    void SignUpWebGLVK(AuthParams authParams, SessionCallback callback);
    void SignInWebGLVK(AuthParams authParams, SessionCallback callback);
    void SignUpVK(AuthParams authParams, SessionCallback callback);
    void SignUpOK(AuthParams authParams, SessionCallback callback);
    void SignUpApple(AuthParams authParams, SessionCallback callback);

    // Links a further provider to the signed-in account.
    void AppendApple(AuthParams authParams, ResultCallback callback);
    void AppendGPG(AuthParams authParams, ResultCallback callback);
    void AppendGoogle(AuthParams authParams, ResultCallback callback);
    void AppendFB(AuthParams authParams, ResultCallback callback);
    void AppendGC(AuthParams authParams, ResultCallback callback);
    void AppendVK(AuthParams authParams, ResultCallback callback);
    void AppendOK(AuthParams authParams, ResultCallback callback);

    // `charAmount` letters and digits from the engine's random source; empty for 0 or less.
    static std::string GenerateRandomString(int charAmount);

protected:
    void Update() override;

private:
    struct Body {
        std::optional<std::string> Json;
        std::optional<platform::HttpFields> Form;
        bool WithAvatar = false; // The avatar file, when the parameters hold a picture.
    };

    void OnInit(const ManagerArgs& args) override;
    void Send(platform::HttpRequest request, ResultCallback callback);
    void PostSignIn(const std::string& path, const AuthParams& authParams, const Body& body,
                    SessionCallback callback);
    void PostAppend(const std::string& path, const AuthParams& authParams, const Body& body, ResultCallback callback);

    std::string _clientVersion;
    // Calls that could not be sent for want of a server: they fail on the next frame.
    std::vector<std::pair<std::string, ResultCallback>> _unsent;
};

} // namespace qv
