/*
 * Joins the "lobby" topic when the socket opens and turns the frames that arrive on it into typed
 * events. A frame passes the topic test in OnReceivedMessage, its event name is looked up in one
 * table, and RaiseFor builds the record and raises the list which the table names. The lists live
 * in a service apart from the component, so subscribing needs no live channel.
 */
#include "backend/socket/LobbyChannel.h"

#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChannelSocket.h"
#include "core/records/json/JsonWriter.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {

constexpr const char* Topic = "lobby";

struct LobbyEvent {
    std::string_view Name;
    // A pointer to member, so the table can be constexpr and is tied to the real lists only in
    // RaiseFor.
    Event<const NotificationData&> LobbyChannel::Events::*List;
    std::string_view Member; // What the record is built from.
};

// RaiseFor treats "event_data" as optional and any other member name as required, so the last
// column also decides what happens to a payload without its record.
constexpr LobbyEvent LobbyEvents[] = {
    {"notification:invite_to_free_game", &LobbyChannel::Events::OnInviteToFreeGameReceived, "notification_data"},
    {"notification:valuable_gift", &LobbyChannel::Events::OnValuableGiftReceived, "notification_data"},
    {"notification:friend_invite_accepted", &LobbyChannel::Events::OnFriendInviteAccepted, "notification_data"},
    {"notification:friend_invite_reward", &LobbyChannel::Events::OnFriendInviteReward, "notification_data"},
    {"event:friends_list_changed", &LobbyChannel::Events::OnFriendsListChanged, "event_data"},
    {"event:friend_rewards_history_list_changed", &LobbyChannel::Events::OnFriendRewardsHistoryListChanged,
     "event_data"},
};

// A notification needs its record; a change signal without one is raised with an empty record.
void RaiseFor(const LobbyEvent& entry, const JsonNode& payload) {
    const Event<const NotificationData&>& list = LobbyChannel::Lists().*entry.List;
    // Without listeners the record is not built, and a missing member is not warned of either.
    if (!list.HasListeners())
        return;
    if (payload.Has(entry.Member)) {
        list.Raise(NotificationData(CompactJson(payload[entry.Member].Value())));
    } else if (entry.Member == "event_data") {
        list.Raise(NotificationData());
    } else {
        Log::Warning("LobbyChannel " + std::string(entry.Name) + " without notification_data: nothing raised");
    }
}

} // namespace

LobbyChannel::Events& LobbyChannel::Lists() {
    return Service<Events>();
}

void LobbyChannel::Start() {
    if (BecomeInstance(Instance, *this))
        GetGameObject().KeepAcrossScenes();
}

void LobbyChannel::OnEnable() {
    ListenToSocket(*this);
}

void LobbyChannel::OnDisable() {
    StopListeningToSocket(*this);
}

void LobbyChannel::Join() {
    // Without a socket nothing is sent, and Send itself drops the frame while the connection is
    // not open.
    if (WsWrapper* socket = ChannelSocket())
        socket->Send(ChannelReply::Frame(Topic, "phx_join", {{"message", "hello"}}));
}

void LobbyChannel::Leave() {
    if (WsWrapper* socket = ChannelSocket())
        socket->Send(ChannelReply::Frame(Topic, "lobby:leave", {{"message", "bye"}}));
}

void LobbyChannel::OnConnectionOpened() {
    Join();
}

void LobbyChannel::OnReceivedMessage(const JsonNode& node) {
    if (!node.Has("topic") || node.Text("topic") != Topic)
        return;
    const std::string event = node.Text("event");
    const JsonNode payload = node["payload"];
    const std::string compact = CompactJson(payload.Value());
    Log::Info("LobbyChannel lobby:state: " + compact);
    if (event == "lobby:state") {
        Log::Info("LobbyChannel lobby:state: " + compact);
        return;
    }
    // The whole name must match; an event outside the table raises nothing.
    for (const LobbyEvent& entry : LobbyEvents)
        if (entry.Name == event) {
            Log::Info("LobbyChannel " + event + ": " + compact);
            RaiseFor(entry, payload);
            return;
        }
}

} // namespace qv
