/*
 * Sorts incoming channel frames by kind and builds outgoing ones. `ReadRoomFrame` uses the kind to
 * pick one reader and the part of the payload it gets, while `Frame` writes the text that the
 * channels send.
 */
#include "backend/socket/ChannelReply.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

std::optional<std::string> ChannelReply::KindOf(const JsonNode& frame) {
    const JsonNode payload = frame["payload"];
    if (payload.Has("type"))
        return payload.Text("type");
    if (!payload.Has("response"))
        return std::nullopt;
    const JsonNode response = payload["response"];
    if (response.Has("type"))
        return response.Text("type");
    // The last resort: a response with no "type" but the "reason" "error" is of kind "error".
    if (response.Has("reason"))
        return response.Text("reason");
    return std::nullopt;
}

JsonNode ChannelReply::CommandOf(const JsonNode& frame) {
    const JsonNode payload = frame["payload"];
    return payload.Has("command") ? payload["command"] : payload["response"]["command"];
}

void ChannelReply::ReadRoomFrame(const JsonNode& frame, std::string_view topic, const RoomReplies& readers) {
    if (!frame.Has("topic") || !frame.Has("payload"))
        return;
    const auto kind = KindOf(frame);
    // The channels listen to the same socket, so frames of other topics arrive here too and must
    // be skipped.
    if (!kind || frame.Text("topic") != topic)
        return;
    // A join result and an error are read only from "response"; a command may lie in either place.
    const JsonNode payload = frame["payload"];
    if (*kind == "command")
        readers.Command(CommandOf(frame));
    else if (*kind == "join_result" && payload.Has("response"))
        readers.JoinResult(payload["response"]["join_result"]);
    else if (*kind == "error" && payload["response"].Has("error"))
        readers.Error(payload["response"]["error"]);
}

std::string ChannelReply::Frame(std::string_view topic, std::string_view event,
                                const std::vector<std::pair<std::string_view, std::string_view>>& payload) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("topic").Text(topic);
    writer.Key("event").Text(event);
    // Every frame carries the same "ref", so it can't tell which request a reply belongs to.
    writer.Key("ref").Name("1");
    writer.Key("payload").BeginObject();
    for (const auto& [key, value] : payload)
        writer.Key(key).Text(value);
    writer.EndObject();
    writer.EndObject();
    return std::move(writer).Take();
}

} // namespace qv
