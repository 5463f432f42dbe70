/*
 * Converts both kinds of invitation to and from the payload of a link. Payload writes the members
 * as JSON and encodes them in Base64, ReadPayload goes the other way, and DeepLink joins the base
 * address, the path and the stored Base64 text. An invitation read from a link keeps the text it
 * came with, so its DeepLink carries that same payload and not a newly encoded one.
 */
#include "backend/links/InviteFriendsData.h"
#include "backend/links/InviteGameData.h"
#include "core/managers/Managers.h"
#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "core/text/StringExtended.h"

namespace qv {

namespace {

// The compact object of the given members, Base64-encoded.
std::string Payload(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    // Each value is written as text: room 7 becomes {"room_id":"7"}, with the quotes.
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : members)
        writer.Key(key).Text(value);
    writer.EndObject();
    return StringExtended::Base64Encode(std::move(writer).Take());
}

// The object of a payload; absent for what is not Base64 of a JSON object.
JsonNode ReadPayload(std::string_view base64) {
    const auto text = StringExtended::Base64Decode(base64);
    if (!text)
        return {};
    JsonNode node = JsonNode::Parse(*text);
    // Valid JSON that is not an object, such as an array, ends up as the same empty node as bad
    // Base64, so callers need a single test.
    return node.IsObject() ? node : JsonNode();
}

// Empty without settings. DeepLink then gives only path and payload, which DeepLinkManager
// ignores.
std::string BaseAddress() {
    const GameSettings* settings = Managers::Instance()->Settings();
    return settings ? settings->InvitationHost : std::string();
}

} // namespace

// Members are initialized in the order of their declaration, not of this list. Base64Data reads
// RoomId and Pin, so it must stay declared after them.
InviteGameData::InviteGameData(std::string roomId, std::string pin)
    : Pin(std::move(pin)), RoomId(std::move(roomId)), Base64Data(Payload({{"room_id", RoomId}, {"pin", Pin}})) {}

InviteGameData::InviteGameData(std::string_view base64) {
    const JsonNode payload = ReadPayload(base64);
    if (!payload) {
        Error = true;
        return;
    }
    Pin = payload.Text("pin");
    // Only the key's presence counts here, while ParseRawJSON also refuses an empty id.
    if (payload.Has("room_id"))
        RoomId = payload.Text("room_id");
    else
        Error = true;
    Base64Data = base64;
}

std::optional<std::string> InviteGameData::DeepLink() const {
    if (Error)
        return std::nullopt;
    return BaseAddress() + std::string(LinkPath) + Base64Data;
}

InviteFriendsData::InviteFriendsData(bool error, std::string inviteId)
    : Error(error), LinkId(std::move(inviteId)), Base64Data(Payload({{"link_id", LinkId}})) {}

InviteFriendsData::InviteFriendsData(std::string_view base64) {
    const JsonNode payload = ReadPayload(base64);
    if (!payload) {
        Error = true;
        return;
    }
    if (payload.Has("link_id"))
        LinkId = payload.Text("link_id");
    else
        Error = true;
    Base64Data = base64;
}

InviteFriendsData InviteFriendsData::ParseRawJSON(std::string_view dataAsText) {
    std::string linkId = JsonNode::Parse(dataAsText).Text("link_id");
    // Worked out before the move in the next line, which may leave linkId empty.
    const bool error = linkId.empty();
    return {error, std::move(linkId)};
}

std::optional<std::string> InviteFriendsData::DeepLink() const {
    if (Error)
        return std::nullopt;
    return BaseAddress() + std::string(LinkPath) + Base64Data;
}

} // namespace qv
