/*
 * Answers the calls that list a user's relationships, end one of them or change the privacy
 * settings. Handle picks the call by method and path, then checks the user, and hands over to
 * List, Decline or Settings. Relationships and settings live in the store, so what Settings writes
 * decides whom List shows later. With games given, changes to a list are pushed to the users
 * concerned.
 */
#include "server/FriendsApi.h"
#include "server/ValuableGiftsApi.h"

#include "server/Games.h"
#include "server/Store.h"

#include <algorithm>
#include <charconv>

namespace qv::server {

using namespace platform;

namespace {

constexpr const char* FriendsChanged = "event:friends_list_changed";
// The keys serve both as the call's parameter names and as the store's, and Hidden and
// OnlineStatus read some of them by the same text, so a rename has to cover those places too.
constexpr const char* SettingKeys[] = {"show_status_online", "show_in_the_friends_list", "show_user_in_the_terminal",
                                       "disable_friends_feature", "allow_game_invites"};

std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? std::string() : found->second;
}

// Tells a missing value from an empty one, which Value gives alike as an empty string.
bool Has(const Api::Values& values, std::string_view name) {
    return std::ranges::find(values, name, &Api::Values::value_type::first) != values.end();
}

HttpAnswer Data(const Json& data = Json::object()) {
    return {200, WriteJson(Json{{"data", data}})};
}

} // namespace

// The exact stored texts count, so a user with neither value set this way is shown.
bool FriendsApi::Hidden(const std::string& userId) {
    return _store.UserValue(userId, "show_in_the_friends_list") == "0" ||
           _store.UserValue(userId, "disable_friends_feature") == "1";
}

std::string FriendsApi::OnlineStatus(const std::string& userId, const Games* games) {
    if (!_online || !_online(userId) || _store.UserValue(userId, "show_status_online") == "0")
        return "offline";
    // Without games, or with no running room, the user counts as being in the lobby.
    const int roomType = games ? games->RunningRoomTypeOf(userId) : 0;
    return roomType > 0 ? "roomtype_" + std::to_string(roomType) : "lobby";
}

HttpAnswer FriendsApi::List(const User& user, const Games* games) {
    Json list = Json::array();
    int friends = 0;
    for (const Store::Relationship& relationship : _store.Relationships(user.Id)) {
        const std::string& otherId = relationship.UserA == user.Id ? relationship.UserB : relationship.UserA;
        const auto other = _store.FindUser(otherId);
        // A user hidden from friends' lists is in none.
        if (!other || Hidden(otherId))
            continue;
        Json profile = _profile(*other);
        // Copied up from the nested settings; if the profile lacked them, the non-const [] would
        // give null and not fail.
        profile["allow_game_invites"] = profile["friends_setting"]["allow_game_invites"];
        profile["online_status"] = OnlineStatus(otherId, games);
        // Adds 1 for an accepted friend and 0 for a request: three friends and one request make
        // four entries with friends_amount 3.
        friends += relationship.Status == Store::Relationship::Friends;
        list.push_back({{"id", relationship.Id},
                        {"status", relationship.Status},
                        {"is_messaging_allowed", relationship.Status == Store::Relationship::Friends},
                        {"gift_counter", ValuableGiftsApi::Waiting(_store, relationship.Id, user.Id)},
                        {"message_counter", 0},
                        {"action_user_id", relationship.UserA},
                        {"friend_id", otherId},
                        {"friend", std::move(profile)}});
    }
    return Data({{"list", std::move(list)}, {"friends_amount", friends}, {"friends_amount_max", FriendsLimit}});
}

HttpAnswer FriendsApi::Decline(const User& user, const std::string& relationshipId, Games* games) {
    // Looked up before the removal, as both users' ids are needed afterwards for the push.
    const auto relationship = _store.FindRelationship(relationshipId);
    // Only one's own relationships.
    if (!relationship || (relationship->UserA != user.Id && relationship->UserB != user.Id))
        return Api::Error(404, "not_found", 0, "no such relationship");
    _store.RemoveRelationship(relationshipId);
    if (games)
        for (const std::string& id : {relationship->UserA, relationship->UserB})
            games->NotifyUser(id, FriendsChanged, Json{{"event_data", Json::object()}});
    return Data();
}

HttpAnswer FriendsApi::Settings(const User& user, const Api::Values& values, Games* games) {
    std::vector<Store::UserValueChange> changes;
    for (const char* key : SettingKeys)
        if (Has(values, key)) {
            const std::string value = Value(values, key);
            // Nothing is stored until the whole loop has passed, so one bad value leaves the other
            // settings of the call unchanged too.
            if (value != "0" && value != "1")
                return Api::Error(422, "invalid_params", 0, "the value is neither 0 nor 1");
            changes.push_back({user.Id, key, value});
        }
    if (changes.empty())
        return Api::Error(422, "invalid_params", 0, "no setting is named");
    // Read before the write, to compare. Setting show_in_the_friends_list to 0 while
    // disable_friends_feature is already 1 changes nothing for others, so no push is sent.
    const bool hiddenBefore = Hidden(user.Id);
    _store.SetUserValues(changes);
    // The friends' lists gain or lose the user.
    if (games && Hidden(user.Id) != hiddenBefore)
        for (const Store::Relationship& relationship : _store.Relationships(user.Id))
            games->NotifyUser(relationship.UserA == user.Id ? relationship.UserB : relationship.UserA,
                              FriendsChanged, Json{{"event_data", Json::object()}});
    return Data();
}

void FriendsApi::SeedDemoFriends(const std::string& userId) {
    const auto users = _store.FirstUsers(5); // Four besides the user.
    if (users.size() < 4 || _store.CountRelationships(userId) > 0)
        return;
    std::vector<std::string> others;
    for (const User& other : users)
        if (other.Id != userId && others.size() < 4)
            others.push_back(other.Id);
    // With just four users in the store and the user among them, three others remain, too few for
    // the set.
    if (others.size() < 4)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        // The other user becomes UserA, which List reports as action_user_id.
        const Store::Relationship made = _store.AddRelationship(others[i], userId);
        if (i == 1)
            for (const char* gift : {"chips_small", "coffee_cup"})
                _gifts.Send(made.Id, others[i], gift);
    }
    _store.AddRelationship(others[3], userId, Store::Relationship::Requested);
}

std::optional<HttpAnswer> FriendsApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                             const Api::Values& values, Games* games) {
    const bool list = call.Method == "GET" && call.Path == "/api/relationships/list";
    const bool decline = call.Method == "POST" && call.Path == "/api/relationships/decline";
    const bool settings = call.Method == "POST" && call.Path == "/api/relationships/settings";
    // Comes before the check of the user, so that a call meant for another handler gets none and
    // not a 401.
    if (!list && !decline && !settings)
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (list)
        return List(*user, games);
    if (decline)
        return Decline(*user, Value(values, "relationship_id"), games);
    return Settings(*user, values, games);
}

} // namespace qv::server
