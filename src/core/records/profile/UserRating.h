#pragma once

#include "core/records/AvatarFrame.h"
#include "core/records/QLeague.h"
#include "core/records/json/JsonNode.h"
#include "core/records/profile/FriendSetting.h"
#include "core/records/profile/PromoParams.h"
#include "core/records/profile/Relationship.h"
#include "core/records/profile/UserAchievement.h"
#include "core/records/profile/UserAchievementCounter.h"
#include "core/records/profile/UserCup.h"
#include "core/records/profile/UserVirtualGift.h"
#include "core/records/profile/UsersBooster.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A user's profile. The properties live in its JSON object and so survive `ToString` and a reload; of the fields,
// only `FriendSetting` and `AuthFB` do.
class UserRating {
public:
    UserRating() = default;

    // From the profile object, or from a reply that holds it under "data". Anything else reads as an empty object.
    explicit UserRating(std::string_view text) : UserRating(JsonNode::Parse(text)) {}
    explicit UserRating(const JsonNode& node);

    // Fills the fields from the profile object.
    void Parse();

    // The compact text of the profile object.
    std::string ToString() const;

    std::string Username() const { return _node.Text("username"); }
    void SetUsername(std::string_view value) { Set("username", value); }
    std::string Avatar() const { return _node.Text("avatar"); }
    void SetAvatar(std::string_view value) { Set("avatar", value); }
    std::string AvatarThumb() const { return _node.Text("avatar_thumb"); }
    void SetAvatarThumb(std::string_view value) { Set("avatar_thumb", value); }
    int Coins() const { return _node.Int("coins"); }
    void SetCoins(int value) { Set("coins", value); }
    int Chips() const { return _node.Int("chips"); }
    void SetChips(int value) { Set("chips", value); }
    int Gems() const { return _node.Int("gems"); }
    void SetGems(int value) { Set("gems", value); }
    bool IsNotificationsAllowed() const { return _node.Flag("is_notifications_allowed", true); }
    void SetIsNotificationsAllowed(bool value) { Set("is_notifications_allowed", value); }

    // "-1" for no frame.
    std::string AvatarFrameId() const;
    void SetAvatarFrameId(std::string_view value) { Set(AvatarFrame::Key, value); }

    // Phrases and smiles together.
    bool IsGameChatAllowed() const;
    void SetIsGameChatAllowed(bool value);
    bool IsVirtualGiftsAllowed() const;
    void SetIsVirtualGiftsAllowed(bool value);

    // The first with that id, or null.
    const UserAchievement* FindUserAchievement(std::string_view id) const;
    const UserAchievementCounter* FindUserAchievementCounter(std::string_view id) const;

    std::string Id;
    std::string PublicId;
    std::string Country;
    bool BanUsername = false;
    bool BanAvatar = false;
    int Rating = 0;
    int RatingDiff = 0;
    int Rank = 0;         // Set by the tops, not by the back end.
    int DivisionRank = 0; // From 1.
    int TotalRank = 0;    // From 1.
    QLeague League = QLeague::newbie;
    int Division = 0; // From 0.
    int Place1 = 0;
    int Place2 = 0;
    int Place3 = 0;
    int Place4 = 0;
    int GamesTotal = 0;
    PromoParams PromoDTO;
    int DivisionMin = 0;
    int DivisionMax = 0;
    qv::FriendSetting FriendSetting;
    std::optional<qv::Relationship> Relationship;
    int AchievementsCounter = 0;
    std::vector<UsersBooster> Boosters;
    std::vector<UserAchievement> UserAchievements;
    std::vector<UserAchievementCounter> UserAchievementCounters;
    std::vector<UserVirtualGift> UserVirtualGifts;
    std::vector<UserCup> UserCups;
    std::string SelectedCupId;
    bool Confirm = false;
    std::string OnlineStatus;
    bool IsInviteGameAllowed = false;
    int ChangeUsernameCount = 0;
    bool AuthEmail = false;
    bool AuthIOSSub = false;
    bool AuthGPG = false;
    bool AuthGC = false;
    bool AuthVK = false;
    bool AuthOK = false;
    bool AuthFB = false;
    bool AuthApple = false;

private:
    void ParseStanding();
    void ParseCollections();
    void ParseAccount();

    void Set(std::string_view key, platform::Json value) const;
    void SetChatFlag(std::string_view key, bool value);

    mutable JsonNode _node; // Reading the frame and `ToString` complete it.

    // Parsing promises the name, picture and balance keys. They are added at the first write, so that a profile
    // that is only read goes on sharing the tree of its reply.
    mutable bool _owesBasicKeys = false;
};

} // namespace qv
