/*
 * Keeps a user's profile in two forms: a JSON node, which the accessors read and write directly,
 * and plain fields, which `Parse` copies out of it. Writes to the node go through `Set`, which
 * first completes the basic keys of a freshly parsed profile. A change to a field stays out of the
 * node, except for the two that `ToString` copies back, and a change to the node reaches the
 * fields only through another `Parse`.
 */
#include "core/records/profile/UserRating.h"

#include "core/records/ClampedSum.h"
#include "core/records/json/JsonWriter.h"
#include "core/records/profile/ChatSettings.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The pointer leads into the vector itself, so it is good only until that vector changes, as it
// does on the next `Parse`.
template <class Record>
const Record* FindByAchievement(const std::vector<Record>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &Record::AchievementId);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

UserRating::UserRating(const JsonNode& node) : _node(node.Has("data") ? node["data"] : node) {
    Parse();
}

void UserRating::Parse() {
    ParseAccount();
    ParseStanding();
    ParseCollections();
    // Set again on each parse; the next write through `Set` settles it.
    _owesBasicKeys = true;
}

void UserRating::ParseAccount() {
    Id = _node.Text("id", "0");
    PublicId = _node.Text("public_id");
    Country = _node.Text("country");
    BanUsername = _node.Flag("ban_username");
    BanAvatar = _node.Flag("ban_avatar");
    // An absent object must give the default switches, since reading them from an empty node would
    // turn them all off.
    const JsonNode friendSetting = _node["friends_setting"];
    FriendSetting = friendSetting ? qv::FriendSetting(friendSetting) : qv::FriendSetting();
    // `Parse` can run more than once, and a relationship from an earlier run must not outlive its
    // key.
    Relationship.reset();
    if (const JsonNode relationship = _node["relationship"])
        Relationship.emplace(relationship);
    Confirm = _node.Flag("confirm");
    OnlineStatus = _node.Text("online_status", "offline");
    IsInviteGameAllowed = _node.Flag("allow_game_invites");
    ChangeUsernameCount = _node.Int("change_username_count");
    AuthEmail = _node.Flag("auth_email");
    AuthIOSSub = _node.Flag("auth_ios_sub");
    AuthGPG = _node.Flag("auth_gpg");
    AuthGC = _node.Flag("auth_gc");
    AuthVK = _node.Flag("auth_vk");
    AuthOK = _node.Flag("auth_ok");
    AuthFB = _node.Flag("auth_fb");
    AuthApple = _node.Flag("auth_apple");
}

void UserRating::ParseStanding() {
    Rating = _node.Int("rating");
    RatingDiff = _node.Int("rating_diff");
    // Ranks are shifted to count from 1, so 0 in the profile becomes 1.
    DivisionRank = ClampedSum({_node.Int("division_rank"), 1});
    TotalRank = ClampedSum({_node.Int("total_rank"), 1});
    League = static_cast<QLeague>(_node.Int("league"));
    Division = _node.Int("division");
    Place1 = _node.Int("place_1");
    Place2 = _node.Int("place_2");
    Place3 = _node.Int("place_3");
    Place4 = _node.Int("place_4");
    // Falls back on the sum of the places, which must therefore be read first: 3, 2, 1 and 4 give
    // 10 games.
    GamesTotal = _node.Int("games_total", ClampedSum({Place1, Place2, Place3, Place4}));
    PromoDTO = PromoParams(_node);
    const JsonNode bounds = _node["division_details"];
    DivisionMin = bounds.Int("min");
    DivisionMax = bounds.Int("max");
}

void UserRating::ParseCollections() {
    AchievementsCounter = _node.Int("achievements_counter");
    Boosters = _node.List<UsersBooster>("user_boosters");
    UserAchievements = _node.List<UserAchievement>("user_achievements");
    UserAchievementCounters = _node.List<UserAchievementCounter>("achievement_counters");
    UserVirtualGifts = _node.List<UserVirtualGift>("user_gifts");
    UserCups = _node.List<UserCup>("user_cups");
    SelectedCupId = _node.Text("selected_cup_id", "0");
}

// Brings the node up to date with these two fields before printing. Going through `Set` also means
// that the text of a parsed profile has the basic keys.
std::string UserRating::ToString() const {
    Set("auth_fb", AuthFB);
    Set("friends_setting", FriendSetting.ToJSON());
    return CompactJson(_node.Value());
}

// The first read of a missing frame stores the "none" value, which later shows in `ToString` as
// well.
std::string UserRating::AvatarFrameId() const {
    if (!_node.Has(AvatarFrame::Key))
        Set(AvatarFrame::Key, AvatarFrame::None);
    return _node.Text(AvatarFrame::Key);
}

// Looks at phrases alone, so a profile with phrases off and smiles on counts as not allowed. With
// no setting at all, chat is allowed.
bool UserRating::IsGameChatAllowed() const {
    return _node["chat_settings"].Flag(ChatSettings::PhrasesKey, true);
}

void UserRating::SetIsGameChatAllowed(bool value) {
    SetChatFlag(ChatSettings::PhrasesKey, value);
    SetChatFlag(ChatSettings::SmilesKey, value);
}

bool UserRating::IsVirtualGiftsAllowed() const {
    return _node["chat_settings"].Flag(ChatSettings::GiftsKey, true);
}

void UserRating::SetIsVirtualGiftsAllowed(bool value) {
    SetChatFlag(ChatSettings::GiftsKey, value);
}

const UserAchievement* UserRating::FindUserAchievement(std::string_view id) const {
    return FindByAchievement(UserAchievements, id);
}

const UserAchievementCounter* UserRating::FindUserAchievementCounter(std::string_view id) const {
    return FindByAchievement(UserAchievementCounters, id);
}

void UserRating::Set(std::string_view key, platform::Json value) const {
    // The flag is cleared as it is tested, so this runs once per parse. Each key is written back
    // with the value it reads as, which adds the missing ones, and before the caller's value, so
    // that setting "coins" ends with the new amount.
    if (std::exchange(_owesBasicKeys, false)) {
        for (const char* text : {"username", "avatar", "avatar_thumb"})
            _node.Set(text, _node.Text(text));
        for (const char* balance : {"coins", "chips"})
            _node.Set(balance, _node.Int(balance));
    }
    _node.Set(key, std::move(value));
}

// Changes one switch in the nested object and stores the whole of it back, so the other switches
// in it are kept.
void UserRating::SetChatFlag(std::string_view key, bool value) {
    JsonNode settings = _node["chat_settings"];
    settings.Set(key, value);
    Set("chat_settings", settings.Value());
}

} // namespace qv
