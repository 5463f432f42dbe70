// The calls about the user's profile and settings, other users' profiles, the tops and the balances; and the shared
// forms of the calls that follow the usual pattern.

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "platform/data/Encoding.h"

namespace qv {

using namespace platform;

namespace {

// Goes along as the file name in UpdateProfile and in the SetAvatar that takes bytes. The picture
// data is not looked at, so the name stays the same whatever format the bytes have.
constexpr const char* AvatarFileName = "avatar.png";

// The id becomes the first query parameter, so the URL passed in must not have a "?" yet. With key
// "id" and id "a&b" the result ends in "?id=a%26b"; without the encoding the "&" would start
// another parameter.
std::string WithId(std::string url, std::string_view key, const std::optional<std::string>& id) {
    // Only an absent id leaves the URL as it is: a present but empty string still adds "?id=".
    if (id)
        url += "?" + std::string(key) + "=" + PercentEncode(*id);
    return url;
}

} // namespace

// Adapts a callback that wants a plain yes or no. The flag is just the result's Success, and
// nothing is read from the answer's text. The callback is moved into the returned one and so lives
// as long as it does; an empty callback is allowed and skipped.
HttpWrapper::ResultCallback HttpWrapper::WithFlag(FlagCallback callback) {
    return [callback = std::move(callback)](const HttpResponseResult& result) {
        if (callback)
            callback(result, result.Success);
    };
}

// The path is joined to Host() as it stands, so any query in it must already be encoded.
void HttpWrapper::Get(const std::string& path, ResultCallback callback, bool useSession) {
    SendGetRequest(Host() + path, std::move(callback), useSession);
}

// The values are handed on as they are, while ids that go into a URL are percent-encoded first. An
// empty field list still counts as a form here.
void HttpWrapper::PostForm(const std::string& path, HttpFields fields, ResultCallback callback) {
    SendPostRequest(Host() + path, std::move(callback), true, std::nullopt, std::move(fields));
}

// Passes no form at all, where PostForm with {} passes an empty one.
void HttpWrapper::PostEmpty(const std::string& path, ResultCallback callback) {
    SendPostRequest(Host() + path, std::move(callback), true);
}

// A switch travels as text: true under the field "value" is posted as value=1, false as value=0.
void HttpWrapper::PostSwitch(const std::string& path, std::string_view field, bool value, ResultCallback callback) {
    PostForm(path, {{std::string(field), value ? "1" : "0"}}, std::move(callback));
}

// The form has no fields, so nothing in it says whose profile is meant.
void HttpWrapper::DeleteProfile(FlagCallback callback) {
    PostForm(path_users_delete, {}, WithFlag(std::move(callback)));
}

void HttpWrapper::RecoverProfile(FlagCallback callback) {
    PostForm(path_users_recover, {}, WithFlag(std::move(callback)));
}

// Both fields are sent in every call. An empty argument goes out as an empty field and is not left
// out.
void HttpWrapper::UsersSearch(const std::string& username, const std::string& publicId,
                              RecordCallback<UsersListDTO> callback) {
    PostForm(path_users_search, {{"username", username}, {"public_id", publicId}},
             WithRecord<UsersListDTO>(std::move(callback)));
}

// Asked without the session, unlike GetRating, so userId is the only thing here that names a
// player.
void HttpWrapper::GetRatingLight(RecordCallback<UserRating> callback, const std::optional<std::string>& userId) {
    SendGetRequest(WithId(Host() + path_get_rating_light, "id", userId), WithRecord<UserRating>(std::move(callback)),
                   false);
}

// WithId needs the full address, so this goes straight to SendGetRequest; Get would put Host() in
// front a second time.
void HttpWrapper::GetRating(RecordCallback<UserRating> callback, const std::optional<std::string>& userId) {
    SendGetRequest(WithId(Host() + path_get_rating, "id", userId), WithRecord<UserRating>(std::move(callback)), true);
}

void HttpWrapper::GetFunStatistics(RecordCallback<UserFunStatisticsDTO> callback,
                                   const std::optional<std::string>& userId) {
    SendGetRequest(WithId(Host() + path_users_fun_statistics, "id", userId),
                   WithRecord<UserFunStatisticsDTO>(std::move(callback)), true);
}

void HttpWrapper::GetTop(RecordCallback<TopsDTO> callback) {
    Get(path_top, WithRecord<TopsDTO>(std::move(callback)));
}

// The numbers need no encoding and are not checked for range: league 3 and division 2 give
// "?league=3&division=2". The path itself must not carry a query.
void HttpWrapper::GetHallOfFame(int league, int division, RecordCallback<HallOfFameDTO> callback) {
    Get(path_users_hall + "?league=" + std::to_string(league) + "&division=" + std::to_string(division),
        WithRecord<HallOfFameDTO>(std::move(callback)));
}

void HttpWrapper::EatGame(const std::string&, std::function<void(bool, const std::string&)> callback) {
    if (callback)
        callback(false, "{}");
}

void HttpWrapper::GetCoins(RecordCallback<CurrencyDTO> callback) {
    Get(path_get_coins, WithRecord<CurrencyDTO>(std::move(callback)));
}

// The answer is read as the same record that GetCoins delivers, so one handler can serve both
// calls. The chips calls are paired in the same way.
void HttpWrapper::RechargeCoins(RecordCallback<CurrencyDTO> callback) {
    PostEmpty(path_recharge_coins, WithRecord<CurrencyDTO>(std::move(callback)));
}

void HttpWrapper::GetChips(RecordCallback<CurrencyDTO> callback) {
    Get(path_get_chips, WithRecord<CurrencyDTO>(std::move(callback)));
}

void HttpWrapper::RechargeChips(RecordCallback<CurrencyDTO> callback) {
    PostEmpty(path_recharge_chips, WithRecord<CurrencyDTO>(std::move(callback)));
}

void HttpWrapper::GetGems(RecordCallback<CurrencyDTO> callback) {
    Get(path_get_gems, WithRecord<CurrencyDTO>(std::move(callback)));
}

// The username is part of the form in every call, while the picture is optional: without
// avatarData the form is still sent. SetUsername and SetAvatar each change just one of the two,
// through paths of their own.
void HttpWrapper::UpdateProfile(const std::string& username, const std::optional<Bytes>& avatarData,
                                FlagCallback callback) {
    SendPostRequest(Host() + path_profile, WithFlag(std::move(callback)), true, std::nullopt,
                    HttpFields{{"username", username}}, std::string(AvatarFileName), avatarData);
}

void HttpWrapper::UpdateLocale(const std::string& locale, ResultCallback callback) {
    PostForm(path_users_locale, {{"locale", locale}}, std::move(callback));
}

void HttpWrapper::UpdateSelectedCup(const std::string& cupId, ResultCallback callback) {
    PostForm(path_users_selected_cup, {{"cup_id", cupId}}, std::move(callback));
}

void HttpWrapper::SetUsername(const std::string& username, FlagCallback callback) {
    PostForm(path_username, {{"username", username}}, WithFlag(std::move(callback)));
}

void HttpWrapper::SetCountry(const std::string& country, FlagCallback callback) {
    PostForm(path_country, {{"country", country}}, WithFlag(std::move(callback)));
}

// Despite its name, is_game_chat_allowed is a path and not a flag; the flag is the argument. The
// same holds for is_virtual_gifts_allowed.
void HttpWrapper::UpdateIsGameChatAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_game_chat_allowed, "value", value, std::move(callback));
}

void HttpWrapper::UpdateIsVirtualGiftsAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_virtual_gifts_allowed, "value", value, std::move(callback));
}

// The relationship settings share one path, and each call posts only its own field. The field name
// therefore decides which setting changes, and a misspelt one would not show up at compile time.
void HttpWrapper::UpdateFriendsSettingShowStatusOnline(bool value, ResultCallback callback) {
    PostSwitch(path_relationships_settings, "show_status_online", value, std::move(callback));
}

void HttpWrapper::UpdateFriendsSettingShowInTheFriendsList(bool value, ResultCallback callback) {
    PostSwitch(path_relationships_settings, "show_in_the_friends_list", value, std::move(callback));
}

void HttpWrapper::UpdateFriendsSettingShowUserInTheTerminal(bool value, ResultCallback callback) {
    PostSwitch(path_relationships_settings, "show_user_in_the_terminal", value, std::move(callback));
}

// This switch is a negative one: true posts disable_friends_feature=1 and so asks for the feature
// to be turned off.
void HttpWrapper::UpdateFriendsSettingDisableFriendsFeature(bool value, ResultCallback callback) {
    PostSwitch(path_relationships_settings, "disable_friends_feature", value, std::move(callback));
}

void HttpWrapper::UpdateFriendsSettingAllowGameInvites(bool value, ResultCallback callback) {
    PostSwitch(path_relationships_settings, "allow_game_invites", value, std::move(callback));
}

// Uploads the picture itself, while the other overload posts a string to the same path. The
// argument's type picks between them. An absent picture still sends a request.
void HttpWrapper::SetAvatar(const std::optional<Bytes>& avatarData, FlagCallback callback) {
    // Without a picture the form is left out too, so the request has no body.
    SendPostRequest(Host() + path_avatar, WithFlag(std::move(callback)), true, std::nullopt,
                    avatarData ? std::optional(HttpFields{}) : std::nullopt, std::string(AvatarFileName), avatarData);
}

// The address goes as the ordinary form field "avatar", with neither a file name nor bytes.
void HttpWrapper::SetAvatar(const std::string& avatarUri, FlagCallback callback) {
    PostForm(path_avatar, {{"avatar", avatarUri}}, WithFlag(std::move(callback)));
}

void HttpWrapper::GetUserBoosters(RecordCallback<UserBoostersDTO> callback) {
    QDebug::Log("HTTP GetUserBoosters");
    Get(path_user_boosters, WithRecord<UserBoostersDTO>(std::move(callback)));
}

} // namespace qv
