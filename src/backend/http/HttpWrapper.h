/*
 * Declares the client's way to the back end: the endpoint paths, the shapes of the callbacks and
 * the operations. A typical operation joins Host() with a path and goes through SendGetRequest or
 * SendPostRequest to the private Send; WithRecord and WithFlag adapt the result to the callback
 * the caller gave. The server and the session are asked from other managers at each use and are
 * not kept here. The object's own state is the client version, which OnInit must set before the
 * first post, and the calls in `_unsent`, which Update empties.
 */
#pragma once

#include "backend/links/InviteFriendsData.h"
#include "backend/records/AdsRewardDTO.h"
#include "backend/records/AuthParams.h"
#include "backend/records/ClientSettingsDTO.h"
#include "backend/records/CurrencyDTO.h"
#include "backend/records/FriendRewardsHistoryList.h"
#include "backend/records/FriendsListDTO.h"
#include "backend/records/GamesCount.h"
#include "backend/records/HallOfFameDTO.h"
#include "backend/records/CurrentGamesDTO.h"
#include "backend/records/CurrentOnlineDTO.h"
#include "backend/records/JoinGameResult.h"
#include "backend/records/RoomListDTO.h"
#include "engine/model/GameRules.h"
#include "backend/records/LicenseTermsVersionVersion.h"
#include "backend/records/PrivateChatMessages.h"
#include "backend/records/Reward.h"
#include "backend/records/RewardsListDTO.h"
#include "backend/records/TopsDTO.h"
#include "backend/records/UserBoostersDTO.h"
#include "backend/records/UserCurrentSkin.h"
#include "backend/records/UserFunStatisticsDTO.h"
#include "backend/records/UserOffers.h"
#include "backend/records/UserVirtualGiftsDTO.h"
#include "backend/records/UsersListDTO.h"
#include "backend/records/ValuableGift.h"
#include "backend/records/WebSettingsDTO.h"
#include "core/records/DlcPacksList.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/records/catalogue/UserSkinsDTO.h"
#include "core/records/profile/UserRating.h"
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

    // The record is none unless the call succeeded; the flag is the call's `Success`.
    template <class Record>
    using RecordCallback = std::function<void(const HttpResponseResult&, const std::optional<Record>&)>;
    using FlagCallback = std::function<void(const HttpResponseResult&, bool)>;

    HttpWrapper() : Manager("HttpClient Manager Init") {}

    // The paths start with a slash, and Send relies on it: behind an empty Host() the leading
    // slash marks a request that cannot go out. As const members and not static ones they are held
    // by each instance, and they rule out assigning one wrapper to another.
    const std::string path_version = "/api/version";
    const std::string path_license_terms_version = "/api/license_terms_version";
    const std::string path_users_verify_token = "/api/users/verify_token";
    const std::string path_users_sign_up = "/api/users/sign_up_email";
    const std::string path_users_sign_in = "/api/users/sign_in_email";
    const std::string path_users_auth_legacy = "/api/users/auth_email_legacy";
    const std::string path_users_sign_up_ios_sub = "/api/users/sign_up_ios_sub";
    const std::string path_users_sign_in_ios_sub = "/api/users/sign_in_ios_sub";
    // The name speaks of a device id, the address of a silent sign-in, so search for both when
    // tracing this call.
    const std::string path_users_sign_in_device_id = "/api/users/sign_in_silent";
    const std::string path_users_sign_in_gpg = "/api/users/sign_in_gpg";
    const std::string path_users_sign_up_gpg = "/api/users/sign_up_gpg";
    const std::string path_users_sign_in_google = "/api/users/sign_in_google";
    const std::string path_users_sign_up_google = "/api/users/sign_up_google";
    const std::string path_users_sign_in_fb = "/api/users/sign_in_fb";
    const std::string path_users_sign_up_fb = "/api/users/sign_up_fb";
    // `gc`, `ok` and `apple` have a sign-up path but no sign-in path, while `gpg`, `google`, `fb`
    // and `vk` have both.
    const std::string path_users_sign_up_gc = "/api/users/sign_up_gc";
    const std::string path_users_sign_up_vk = "/api/users/sign_up_vk";
    const std::string path_users_sign_in_vk = "/api/users/sign_in_vk";
    const std::string path_users_sign_up_ok = "/api/users/sign_up_ok";
    const std::string path_users_sign_up_apple = "/api/users/sign_up_apple";
    // The append paths cover seven providers, the same seven as the Append methods.
    const std::string path_users_append_apple = "/api/users/append_apple";
    const std::string path_users_append_gpg = "/api/users/append_gpg";
    const std::string path_users_append_google = "/api/users/append_google";
    const std::string path_users_append_fb = "/api/users/append_fb";
    const std::string path_users_append_gc = "/api/users/append_gc";
    const std::string path_users_append_vk = "/api/users/append_vk";
    const std::string path_users_append_ok = "/api/users/append_ok";
    const std::string path_reports_avatar = "/api/reports/avatar";
    // Only the member is spelled `raiting`; the address says `rating`. Renaming the member leaves
    // the request as it is, changing the text does not.
    const std::string path_join_raiting_game = "/api/rating_game/join";
    const std::string path_recover_game = "/api/rating_game/recover";
    const std::string path_custom_room_create = "/api/custom_game/create";
    const std::string path_custom_room_list = "/api/custom_game/list";
    const std::string path_custom_room_list_all = "/api/custom_game/list_all";
    const std::string path_current_games = "/api/users/current_games";
    const std::string path_current_online = "/api/users/current_online";

    // Profile, statistics, tops, balances and settings.
    const std::string path_users_delete = "/api/users/delete";
    const std::string path_users_recover = "/api/users/recover";
    const std::string path_users_search = "/api/users/search";
    // The light and the full rating have separate addresses, but GetRatingLight and GetRating hand
    // back the same record type.
    const std::string path_get_rating_light = "/api/users/rating_light";
    const std::string path_get_rating = "/api/users/rating";
    const std::string path_users_fun_statistics = "/api/users/statistics";
    const std::string path_top = "/api/top";
    const std::string path_users_hall = "/api/users/hall";
    const std::string path_get_coins = "/api/users/coins";
    const std::string path_recharge_coins = "/api/users/recharge_coins";
    const std::string path_get_chips = "/api/users/chips";
    const std::string path_recharge_chips = "/api/users/recharge_chips";
    const std::string path_get_gems = "/api/users/gems";
    const std::string path_profile = "/api/users/profile";
    const std::string path_users_locale = "/api/users/locale";
    const std::string path_users_selected_cup = "/api/users/selected_cup";
    const std::string path_username = "/api/users/username";
    const std::string path_country = "/api/users/country";
    // A path like its neighbours in spite of the `is_` prefix, not a flag. The value to set is a
    // parameter of the matching Update method.
    const std::string is_game_chat_allowed = "/api/users/game_chat";
    const std::string is_virtual_gifts_allowed = "/api/users/virtual_gifts";
    const std::string path_relationships_settings = "/api/relationships/settings";
    const std::string path_avatar = "/api/users/avatar";
    const std::string path_user_boosters = "/api/boosters/user_boosters";

    // Skins, boosters, settings, ads, content, store and offers.
    const std::string path_user_skins = "/api/skins/user_skins";
    const std::string path_skins_set_avatar_frame = "/api/skins/set_avatar_frame";
    const std::string path_install_booster = "/api/boosters/install_booster";
    const std::string path_settings = "/api/settings";
    const std::string path_ads_reward = "/api/ads_reward";
    const std::string path_dlc_list = "/api/dlc";
    const std::string path_product_list = "/api/purchase/products";
    const std::string path_purchase_internal_skin = "/api/purchase/internal_skin";
    const std::string path_purchase_gift = "/api/purchase/internal_gift";
    const std::string path_purchase_adid = "/api/purchase/adid";
    const std::string path_purchase_games = "/api/purchase/games";
    const std::string path_purchase_gift_obtain = "/api/purchase/valuable_gift_obtain";
    const std::string path_offers_current = "/api/special_offers/current";
    const std::string path_offers_inc_views = "/api/special_offers/inc_views";

    // Social, notifications and rewards.
    const std::string path_user_virtual_gifts = "/api/virtual_gifts/user";
    const std::string path_user_profile_gift_del = "/api/virtual_gifts/delete";
    const std::string path_notif_add_fcm = "/api/notifications/add_fcm";
    // These four are paths as well, one for each of the notification switches, whose Update
    // methods take the value.
    const std::string is_notifications_allowed = "/api/notifications/is_notifications_allowed";
    const std::string is_invite_game_allowed = "/api/notifications/is_invite_game_allowed";
    const std::string is_friends_allowed = "/api/notifications/is_friends_allowed";
    const std::string is_messages_allowed = "/api/notifications/is_messages_allowed";
    const std::string path_custom_room_invite = "/api/custom_game/invite";
    const std::string path_friends_list = "/api/relationships/list";
    const std::string path_friends_request = "/api/relationships/request";
    const std::string path_friends_accept = "/api/relationships/accept";
    const std::string path_friends_decline = "/api/relationships/decline";
    const std::string path_friends_block = "/api/relationships/block";
    // Blocks by user, while the path before it blocks by relationship. The two need different ids.
    const std::string path_friends_block_user = "/api/relationships/block_user";
    const std::string path_friends_block_user_and_report = "/api/relationships/block_user_and_report";
    const std::string path_friends_delete_msgs = "/api/relationships/delete_msgs";
    const std::string path_friends_get_msgs = "/api/relationships/msgs";
    const std::string path_friends_invite_create = "/api/relationships/create_friend_invite";
    const std::string path_friends_invite_accept = "/api/relationships/accept_friend_invite";
    const std::string path_reward_list = "/api/reward/list";
    const std::string path_reward_obtain = "/api/reward/obtain";
    const std::string path_friend_rewards_history_list = "/api/reward/friend_rewards_history";

    // Held, but sent by no call.
    const std::string path_custom_room_current = "/api/custom_game/current";
    // The one path that does not lie under "/api/".
    const std::string path_reset = "/auth/password";
    const std::string path_rich = "/api/users/rich";
    const std::string path_get_info = "/api/users/info";
    const std::string path_preferences = "/api/users/preferences";
    const std::string path_podium = "/api/game/podium";
    const std::string path_game_list = "/api/game/list";
    const std::string path_room_list = "/api/room/list";
    const std::string path_room_join = "/api/room/join";
    const std::string path_room_start = "/api/room/start";
    const std::string path_room_kick = "/api/room/kick";
    const std::string path_room_drop = "/api/room/drop";
    const std::string path_room_view = "/api/room/view";
    const std::string path_room_leave = "/api/room/leave";
    const std::string path_room_ready = "/api/room/ready";
    const std::string path_booster_list = "/api/purchase/boosters";
    const std::string path_ping = "/api/ping";

    // 36 characters, lower case and digits only. GenerateRandomString takes its range from the
    // size, so a longer or shorter set needs no other change there.
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // `Host` of the server choice, read anew for every request.
    std::string Host() const;
    // Ask this before a call with `useSession`, because the senders add the token without checking
    // that there is a session.
    bool IsHaveSession() const;
    // Returns a copy, so a session held by a caller does not follow later changes in the
    // preferences.
    QSession Session() const;

    // A GET carries no body.
    void SendGetRequest(const std::string& url, ResultCallback callback, bool useSession, bool disableCache = false);
    // The body is the JSON text if any, else the form (also an empty one); the file goes with the form, as a multipart
    // body, when it has both a name and bytes.
    void SendPostRequest(const std::string& url, ResultCallback callback, bool useSession,
                         std::optional<std::string> rawData = {}, std::optional<platform::HttpFields> fields = {},
                         std::optional<std::string> binaryFieldName = {},
                         std::optional<platform::Bytes> binaryData = {});

    // Needs no session, and neither does GetLicenseTermsVersion, so both can be asked before
    // sign-in. The callback gets the version only on success and none otherwise.
    void GetVersion(VersionCallback callback) override;
    void GetLicenseTermsVersion(LicenseTermsCallback callback);
    // Checks the current session's token, so it takes no argument for it. The plain result carries
    // the verdict.
    void VerifyToken(ResultCallback callback);
    using JoinGameCallback = std::function<void(const HttpResponseResult&, const std::optional<JoinGameResult>&)>;
    using RoomListCallback = std::function<void(const HttpResponseResult&, const std::optional<RoomListDTO>&)>;
    using CurrentGamesCallback = std::function<void(const HttpResponseResult&, const std::optional<CurrentGamesDTO>&)>;
    using CurrentOnlineCallback =
        std::function<void(const HttpResponseResult&, const std::optional<CurrentOnlineDTO>&)>;

    // Games and rooms. `gametype` 1 is a short rating game, 0 a regular one.
    void JoinRatingGame(int gametype, JoinGameCallback callback);
    // The game is named by its text id. The answer is a flag only, not a JoinGameResult as from
    // joining.
    void RecoverGame(const std::string& gameid, FlagCallback callback);
    // Calls back with the same record type as joining a rating game, so one handler can serve
    // both. The password and the three skins are plain texts in a row, so the compiler does not
    // notice when two of them are swapped.
    void CreateCustomRoom(const std::string& roomname, int chips_bet, const GameRules& gameRules,
                          const std::string& password, const std::string& skinDeck, const std::string& skinTable,
                          const std::string& skinCardBack, JoinGameCallback callback);
    // Whether the game is short is a parameter of its own here, beside `gametype`.
    void GetRoomList(int gametype, bool isShort, RoomListCallback callback);
    // Takes no filter but answers with the same record type as GetRoomList, so both results can be
    // handled alike.
    void GetRoomListAll(RoomListCallback callback);
    void GetCurrentGames(CurrentGamesCallback callback);
    void GetCurrentOnline(CurrentOnlineCallback callback);

    // The rules as the free-room call sends them: indented, every leaf a quoted text.
    static std::string RulesText(const GameRules& rules);

    // Posts both ids and the platform as form fields under the current session. The reporting user
    // comes first and the reported one second; both are texts, so a swap compiles.
    void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                      ResultCallback callback) override;

    // Sign-in and sign-up: the session is empty unless the call succeeded.
    void SignUp(AuthParams authParams, SessionCallback callback);
    // The parameters are taken by value, so a method may change its copy without touching the
    // caller's. The callback gets a session object even after a failure, so look at the result's
    // `Success` before using it.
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
    // Both this and SignUpVK carry VK in their names, but the paths hold a single `vk` sign-up
    // entry. Keep both methods in mind when that address changes.
    void SignUpWebGLVK(AuthParams authParams, SessionCallback callback);
    void SignInWebGLVK(AuthParams authParams, SessionCallback callback);
    void SignUpVK(AuthParams authParams, SessionCallback callback);
    void SignUpOK(AuthParams authParams, SessionCallback callback);
    void SignUpApple(AuthParams authParams, SessionCallback callback);

    // Links a further provider to the signed-in account.
    void AppendApple(AuthParams authParams, ResultCallback callback);
    // Unlike the sign-in calls, these hand back only the result and no session.
    void AppendGPG(AuthParams authParams, ResultCallback callback);
    void AppendGoogle(AuthParams authParams, ResultCallback callback);
    void AppendFB(AuthParams authParams, ResultCallback callback);
    void AppendGC(AuthParams authParams, ResultCallback callback);
    void AppendVK(AuthParams authParams, ResultCallback callback);
    void AppendOK(AuthParams authParams, ResultCallback callback);

    // Profile, statistics, tops, balances and settings. A user id goes percent-encoded after "?id="; with none, the
    // call is about the signed-in user.
    void DeleteProfile(FlagCallback callback);
    // Takes no user id, so it can concern only the signed-in account, as DeleteProfile does.
    void RecoverProfile(FlagCallback callback);
    // Neither criterion is optional, so a caller who has only one still has to pass a text for the
    // other.
    void UsersSearch(const std::string& username, const std::string& publicId, RecordCallback<UsersListDTO> callback);
    // The callback stands first so that the id can be left out: with the callback alone the call
    // asks about the signed-in user. An id "a b" would go out as "?id=a%20b".
    void GetRatingLight(RecordCallback<UserRating> callback, const std::optional<std::string>& userId = {});
    void GetRating(RecordCallback<UserRating> callback, const std::optional<std::string>& userId = {});
    void GetFunStatistics(RecordCallback<UserFunStatisticsDTO> callback,
                          const std::optional<std::string>& userId = {});
    void GetTop(RecordCallback<TopsDTO> callback);
    // League and division are both plain numbers, in this order, and together they choose the
    // table that is asked for.
    void GetHallOfFame(int league, int division, RecordCallback<HallOfFameDTO> callback);
    // Sends nothing: calls back at once with false and "{}".
    void EatGame(const std::string& gameid, std::function<void(bool, const std::string&)> callback);
    // Coins and chips can be read and recharged, gems can only be read. All five calls answer with
    // the same record type, so one handler can update any of the balances.
    void GetCoins(RecordCallback<CurrencyDTO> callback);
    void RechargeCoins(RecordCallback<CurrencyDTO> callback);
    void GetChips(RecordCallback<CurrencyDTO> callback);
    void RechargeChips(RecordCallback<CurrencyDTO> callback);
    void GetGems(RecordCallback<CurrencyDTO> callback);
    // The picture is optional. SendPostRequest adds a file only when it has both a name and bytes,
    // so without a picture only the name is left to send.
    void UpdateProfile(const std::string& username, const std::optional<platform::Bytes>& avatarData,
                       FlagCallback callback);
    void UpdateLocale(const std::string& locale, ResultCallback callback);
    void UpdateSelectedCup(const std::string& cupId, ResultCallback callback);
    void SetUsername(const std::string& username, FlagCallback callback);
    void SetCountry(const std::string& country, FlagCallback callback);
    // In these switches `value` is the state wanted, not a request to toggle, so the caller must
    // know the new state.
    void UpdateIsGameChatAllowed(bool value, ResultCallback callback);
    void UpdateIsVirtualGiftsAllowed(bool value, ResultCallback callback);
    // The paths hold a single relationships settings address for these five switches, so the name
    // of the field sent has to tell them apart.
    void UpdateFriendsSettingShowStatusOnline(bool value, ResultCallback callback);
    void UpdateFriendsSettingShowInTheFriendsList(bool value, ResultCallback callback);
    void UpdateFriendsSettingShowUserInTheTerminal(bool value, ResultCallback callback);
    // By its name this switch runs the other way: true turns the feature off, while true shows or
    // allows something in the neighbouring ones.
    void UpdateFriendsSettingDisableFriendsFeature(bool value, ResultCallback callback);
    void UpdateFriendsSettingAllowGameInvites(bool value, ResultCallback callback);
    // Takes the picture's bytes, the other overload an address as text. std::nullopt selects this
    // one, a string the other.
    void SetAvatar(const std::optional<platform::Bytes>& avatarData, FlagCallback callback);
    void SetAvatar(const std::string& avatarUri, FlagCallback callback);
    void GetUserBoosters(RecordCallback<UserBoostersDTO> callback);

    // Skins, boosters, settings, ads, content, store and offers.
    void GetUserSkins(RecordCallback<UserSkinsDTO> callback);
    void SetCurrentAvatarFrame(const std::string& skinId, RecordCallback<UserCurrentSkin> callback);
    // Answers with the same record type as GetUserBoosters, so the handler that reads the boosters
    // can take this result as well.
    void InstallBooster(int slot, const std::string& boosterId, RecordCallback<UserBoostersDTO> callback);
    void GetClientSettings(RecordCallback<ClientSettingsDTO> callback);
    void GetAdsReward(RecordCallback<AdsRewardDTO> callback);
    // Has the same callback type as GetAdsReward, so only the method chosen tells reading from
    // obtaining.
    void ObtainAdsReward(RecordCallback<AdsRewardDTO> callback);
    void GetDLCList(RecordCallback<DlcPacksList> callback);
    void GetProductsList(RecordCallback<ServerProductList> callback);
    void PurchaseInternalSkin(const std::string& codename, FlagCallback callback);
    // `priv` and `anon` are neighbouring bools, and `count` before them would accept a bool too,
    // so the compiler does not notice arguments in the wrong order.
    void PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count, bool priv,
                              bool anon, FlagCallback callback);
    // One method for each platform, but the paths hold a single `adid` entry for both.
    void UpdateAndroidAdid(const std::string& adid, FlagCallback callback);
    void UpdateIOSAdid(const std::string& adid, FlagCallback callback);
    void GetGamesCount(RecordCallback<GamesCount> callback);
    // The list is empty, never none, when the call failed.
    void OffersCurrent(std::function<void(const HttpResponseResult&, const UserSpecialOffersList&)> callback);
    void OffersIncViews(const std::string& special_offer_id, FlagCallback callback);

    // Social, notifications and rewards. A user id goes percent-encoded after "?user_id=".
    void UserVirtualGiftsList(const std::optional<std::string>& userId, RecordCallback<UserVirtualGiftsDTO> callback);
    // Takes the id of the gift as the user holds it, not the codename that PurchaseInternalGift
    // expects.
    void UserVirtualGiftDelete(const std::string& userGiftId, FlagCallback callback);
    void AddDeviceTokenFCM(const std::string& registrationToken, ResultCallback callback);
    // The first of four switches of the same form. Each sets only its own permission, so changing
    // several takes several calls.
    void UpdateIsNotificationsAllowed(bool value, ResultCallback callback);
    void UpdateIsInviteAllowed(bool value, ResultCallback callback);
    void UpdateIsFriendsAllowed(bool value, ResultCallback callback);
    void UpdateIsMessagesAllowed(bool value, ResultCallback callback);
    // Invites a user into a free room with its passcode.
    void CustomRoomInvite(const std::string& otherUserId, const std::string& roomId, const std::string& passCode,
                          ResultCallback callback);
    // The whole URL, without `Host`, and with the cache off.
    void GetWebSettings(const std::string& url, RecordCallback<WebSettingsDTO> callback);
    void FriendsList(RecordCallback<FriendsListDTO> callback);
    // Takes the other user's id, while accepting, declining, blocking, reading and deleting
    // messages take the id of the relationship. Both are texts, so mixing them up compiles.
    void FriendsRequest(const std::string& friendId, ResultCallback callback);
    void FriendsAccept(const std::string& relationshipId, ResultCallback callback);
    void FriendsDecline(const std::string& relationshipId, ResultCallback callback);
    void FriendsGetMsgs(const std::string& relationshipId, RecordCallback<PrivateChatMessages> callback);
    // Answers with the gift's record, not just a flag, so the caller can show what was obtained.
    void ValuableGiftObtain(const std::string& valuableGiftId, RecordCallback<ValuableGift> callback);
    void FriendsBlock(const std::string& relationshipId, ResultCallback callback);
    // Needs only the user's id, which serves a caller who holds no relationship id for
    // FriendsBlock.
    void FriendsBlockUser(const std::string& otherUserId, FlagCallback callback);
    void FriendsBlockUserAndReport(const std::string& otherUserId, FlagCallback callback);
    // This call and the next one point to the user through the id of a gift, for a caller who
    // holds the gift's id and not the user's.
    void FriendsBlockUserByUPG(const std::string& userGiftId, FlagCallback callback);
    void FriendsBlockUserAndReportByUPG(const std::string& userGiftId, FlagCallback callback);
    void FriendsDeleteMsgs(const std::string& relationshipId, ResultCallback callback);
    // Yields the data of a new invitation. The other side answers with AcceptFriendInvite, which
    // takes a link id and reports only success or failure.
    void CreateFriendsInvite(RecordCallback<InviteFriendsData> callback);
    void AcceptFriendInvite(const std::string& linkId, FlagCallback callback);
    void RewardsList(RecordCallback<RewardsListDTO> callback);
    // Takes one reward by its id and answers with that single record, where RewardsList answers
    // with a list.
    void ObtainReward(const std::string& rewardId, RecordCallback<Reward> callback);
    // The `qv::` is needed: inside the class the method's name hides the record type of the same
    // name.
    void FriendRewardsHistoryList(RecordCallback<qv::FriendRewardsHistoryList> callback);

    // `charAmount` letters and digits from the engine's random source; empty for 0 or less.
    static std::string GenerateRandomString(int charAmount);

protected:
    // Has work only while `_unsent` holds calls; requests handed to the HTTP client are answered
    // by that client's own callback.
    void Update() override;

private:
    // What a sign-in or append call sends, gathered in one value for PostSignIn and PostAppend.
    struct Body {
        // Goes before the form if both are set, by the rule of SendPostRequest.
        std::optional<std::string> Json;
        // None and empty differ: an empty form is still a body, none is not.
        std::optional<platform::HttpFields> Form;
        bool WithAvatar = false; // The avatar file, when the parameters hold a picture.
    };

    void OnInit(const ManagerArgs& args) override;
    // The public senders both end here, and this is the only check for a missing server. A request
    // that went round it would reach the HTTP client with a bare path.
    void Send(platform::HttpRequest request, ResultCallback callback);
    // Shared by the sign-in and sign-up calls: the path and the body vary, the callback with a
    // session stays the same.
    void PostSignIn(const std::string& path, const AuthParams& authParams, const Body& body,
                    SessionCallback callback);
    // The counterpart of PostSignIn for linking, with a plain result in place of a session.
    void PostAppend(const std::string& path, const AuthParams& authParams, const Body& body, ResultCallback callback);

    // Callbacks of the three shapes, from the pipeline's result.
    template <class Record>
    static ResultCallback WithRecord(RecordCallback<Record> callback) {
        // The record is parsed from the body only on success, so a failure gives none and not a
        // half-filled record. A success without a body is parsed from an empty text, so each
        // record type needs a constructor that copes with one. The returned function holds only
        // the callback and not the wrapper, and a null callback is simply skipped.
        return [callback = std::move(callback)](const HttpResponseResult& result) {
            if (callback)
                callback(result, result.Success ? std::optional<Record>(Record(result.DataAsText.value_or("")))
                                                : std::nullopt);
        };
    }
    // Serves the operations whose answer is only whether they succeeded; the full result still
    // comes along for the error details.
    static ResultCallback WithFlag(FlagCallback callback);

    // The signed-in forms that most calls send.
    void Get(const std::string& path, ResultCallback callback, bool useSession = true);
    // The fields are taken by value, so a caller can write them in place and hand them over
    // without keeping them.
    void PostForm(const std::string& path, platform::HttpFields fields, ResultCallback callback);
    void PostEmpty(const std::string& path, ResultCallback callback); // No body at all.
    // Sends one named bool, which lets several switches share an address and differ only in
    // `field`.
    void PostSwitch(const std::string& path, std::string_view field, bool value, ResultCallback callback);

    // Set in OnInit and sent as the "client-version" header of each post; empty until then.
    std::string _clientVersion;
    // Calls that could not be sent for want of a server: they fail on the next frame.
    std::vector<std::pair<std::string, ResultCallback>> _unsent;
};

} // namespace qv
