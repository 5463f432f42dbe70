// The calls about virtual gifts, notifications, the web settings, relationships and rewards.

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "platform/base/RunningPlatform.h"
#include "platform/data/Encoding.h"

namespace qv {

using namespace platform;

// The query key here is "user_id", not the "id" that the rating calls use. User "a&b" gives
// "?user_id=a%26b"; without a user the path goes out with no query. Get adds Host() afterwards, so
// only the path is built here.
void HttpWrapper::UserVirtualGiftsList(const std::optional<std::string>& userId,
                                       RecordCallback<UserVirtualGiftsDTO> callback) {
    Get(userId ? path_user_virtual_gifts + "?user_id=" + PercentEncode(*userId) : path_user_virtual_gifts,
        WithRecord<UserVirtualGiftsDTO>(std::move(callback)));
}

// The id is that of the gift as the user holds it, sent under the same field name as in the two
// block calls that start from a gift.
void HttpWrapper::UserVirtualGiftDelete(const std::string& userGiftId, FlagCallback callback) {
    PostForm(path_user_profile_gift_del, {{"user_gift_id", userGiftId}}, WithFlag(std::move(callback)));
}

// The caller gets the raw result and must check its Success itself, as in the other calls that
// take a ResultCallback.
void HttpWrapper::AddDeviceTokenFCM(const std::string& registrationToken, ResultCallback callback) {
    PostForm(path_notif_add_fcm, {{"registration_token", registrationToken}}, std::move(callback));
}

// This switch and the three after it post the same field, "value", so the path alone tells them
// apart. The relationship settings work the other way round: one path and different fields.
void HttpWrapper::UpdateIsNotificationsAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_notifications_allowed, "value", value, std::move(callback));
}

void HttpWrapper::UpdateIsInviteAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_invite_game_allowed, "value", value, std::move(callback));
}

void HttpWrapper::UpdateIsFriendsAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_friends_allowed, "value", value, std::move(callback));
}

void HttpWrapper::UpdateIsMessagesAllowed(bool value, ResultCallback callback) {
    PostSwitch(is_messages_allowed, "value", value, std::move(callback));
}

// The url is a complete address chosen by the caller, so Get, which would put Host() in front,
// cannot be used. The session is left out as well, so it plays no part in a request that may go to
// another host.
void HttpWrapper::GetWebSettings(const std::string& url, RecordCallback<WebSettingsDTO> callback) {
    SendGetRequest(url, WithRecord<WebSettingsDTO>(std::move(callback)), false, true);
}

void HttpWrapper::FriendsList(RecordCallback<FriendsListDTO> callback) {
    QDebug::Log("HTTP GetFriendsList");
    Get(path_friends_list, WithRecord<FriendsListDTO>(std::move(callback)));
}

// All three fields are sent each time; a room without a passcode goes out with an empty pass_code.
void HttpWrapper::CustomRoomInvite(const std::string& otherUserId, const std::string& roomId,
                                   const std::string& passCode, ResultCallback callback) {
    PostForm(path_custom_room_invite, {{"other_user_id", otherUserId}, {"room_id", roomId}, {"pass_code", passCode}},
             std::move(callback));
}

// Names the other person by user id, while accepting, declining and FriendsBlock name a
// relationship. Both are plain strings, so the compiler does not notice when one is passed for the
// other.
void HttpWrapper::FriendsRequest(const std::string& friendId, ResultCallback callback) {
    QDebug::Log("HTTP FriendsRequest " + friendId);
    PostForm(path_friends_request, {{"second_user_id", friendId}}, std::move(callback));
}

// Accepting and declining post the same field, and only the path carries the decision.
void HttpWrapper::FriendsAccept(const std::string& relationshipId, ResultCallback callback) {
    QDebug::Log("HTTP FriendsAccept");
    PostForm(path_friends_accept, {{"relationship_id", relationshipId}}, std::move(callback));
}

void HttpWrapper::FriendsDecline(const std::string& relationshipId, ResultCallback callback) {
    QDebug::Log("HTTP FriendsDecline");
    PostForm(path_friends_decline, {{"relationship_id", relationshipId}}, std::move(callback));
}

// Although it only reads, this call is a POST: the relationship id goes into the form and needs no
// encoding for a URL.
void HttpWrapper::FriendsGetMsgs(const std::string& relationshipId, RecordCallback<PrivateChatMessages> callback) {
    QDebug::Log("HTTP FriendsGetMsgs");
    PostForm(path_friends_get_msgs, {{"relationship_id", relationshipId}},
             WithRecord<PrivateChatMessages>(std::move(callback)));
}

// The answer is read as one ValuableGift and not as a list.
void HttpWrapper::ValuableGiftObtain(const std::string& valuableGiftId, RecordCallback<ValuableGift> callback) {
    PostForm(path_purchase_gift_obtain, {{"valuable_gift_id", valuableGiftId}},
             WithRecord<ValuableGift>(std::move(callback)));
}

// Blocks through an existing relationship. For a person known only by user id or by a gift there
// are FriendsBlockUser and FriendsBlockUserByUPG.
void HttpWrapper::FriendsBlock(const std::string& relationshipId, ResultCallback callback) {
    QDebug::Log("HTTP FriendsBlock");
    PostForm(path_friends_block, {{"relationship_id", relationshipId}}, std::move(callback));
}

// Shares its path with FriendsBlockUserByUPG. The field name, "user_id" here and "user_gift_id"
// there, tells how the person is identified.
void HttpWrapper::FriendsBlockUser(const std::string& otherUserId, FlagCallback callback) {
    QDebug::Log("HTTP FriendsBlockUser");
    PostForm(path_friends_block_user, {{"user_id", otherUserId}}, WithFlag(std::move(callback)));
}

// Uses a path of its own instead of a flag on the plain block call, and adds the platform the
// application runs on to the form.
void HttpWrapper::FriendsBlockUserAndReport(const std::string& otherUserId, FlagCallback callback) {
    QDebug::Log("HTTP FriendsBlockUserAndReport");
    PostForm(path_friends_block_user_and_report,
             {{"user_id", otherUserId}, {"reporter_platform", std::string(RunningPlatformName)}},
             WithFlag(std::move(callback)));
}

// For a caller who has only a gift at hand: the gift's id stands in for the user's.
void HttpWrapper::FriendsBlockUserByUPG(const std::string& userGiftId, FlagCallback callback) {
    QDebug::Log("HTTP FriendsBlockUserByUPG");
    PostForm(path_friends_block_user, {{"user_gift_id", userGiftId}}, WithFlag(std::move(callback)));
}

void HttpWrapper::FriendsBlockUserAndReportByUPG(const std::string& userGiftId, FlagCallback callback) {
    QDebug::Log("HTTP FriendsBlockUserAndReportByUPG");
    PostForm(path_friends_block_user_and_report,
             {{"user_gift_id", userGiftId}, {"reporter_platform", std::string(RunningPlatformName)}},
             WithFlag(std::move(callback)));
}

void HttpWrapper::FriendsDeleteMsgs(const std::string& relationshipId, ResultCallback callback) {
    QDebug::Log("HTTP FriendsDeleteMsgs");
    PostForm(path_friends_delete_msgs, {{"relationship_id", relationshipId}}, std::move(callback));
}

// The record is read by ParseRawJSON instead of WithRecord. The log line calls this request
// "FriendsMakeRequest", so look for that name in a log.
void HttpWrapper::CreateFriendsInvite(RecordCallback<InviteFriendsData> callback) {
    QDebug::Log("HTTP FriendsMakeRequest");
    PostForm(path_friends_invite_create, {}, [callback = std::move(callback)](const HttpResponseResult& result) {
        // There are two kinds of failure to tell apart. A failed request gives no record. A
        // successful one whose answer lacks a "link_id", an empty answer included, gives a record
        // with Error set, so the callback must check both before sharing a link.
        if (callback)
            callback(result, result.Success
                                 ? std::optional(InviteFriendsData::ParseRawJSON(result.DataAsText.value_or("")))
                                 : std::nullopt);
    });
}

// The field has the same key as an invitation's payload, so the LinkId of a received
// InviteFriendsData can be passed on unchanged.
void HttpWrapper::AcceptFriendInvite(const std::string& linkId, FlagCallback callback) {
    QDebug::Log("HTTP AcceptFriendsInvite");
    PostForm(path_friends_invite_accept, {{"link_id", linkId}}, WithFlag(std::move(callback)));
}

void HttpWrapper::RewardsList(RecordCallback<RewardsListDTO> callback) {
    QDebug::Log("HTTP RewardsList");
    Get(path_reward_list, WithRecord<RewardsListDTO>(std::move(callback)));
}

void HttpWrapper::ObtainReward(const std::string& rewardId, RecordCallback<Reward> callback) {
    QDebug::Log("HTTP ObtainReward");
    PostForm(path_reward_obtain, {{"reward_id", rewardId}}, WithRecord<Reward>(std::move(callback)));
}

// The record type has the same name as this method. Inside the class the plain name finds the
// method, so the type must be written with "qv::".
void HttpWrapper::FriendRewardsHistoryList(RecordCallback<qv::FriendRewardsHistoryList> callback) {
    QDebug::Log("HTTP FriendRewardsHistoryList");
    Get(path_friend_rewards_history_list, WithRecord<qv::FriendRewardsHistoryList>(std::move(callback)));
}

} // namespace qv
