#pragma once

#include "core/records/json/JsonNode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Frames of the room and chat topics, both ways.
namespace ChannelReply {

// The kind of a received frame: "payload"."type", else "payload"."response"."type", else its "reason"; none
// otherwise.
std::optional<std::string> KindOf(const JsonNode& frame);

// A command sent under "payload"."command" or under "payload"."response"."command".
JsonNode CommandOf(const JsonNode& frame);

// What a room reads from its own topic.
struct RoomReplies {
    std::function<void(const JsonNode& command)> Command;
    std::function<void(const JsonNode& result)> JoinResult;
    std::function<void(const JsonNode& error)> Error;
};

// Hands a frame of `topic` with a command, a join result or an error to its reader; ignores everything else.
void ReadRoomFrame(const JsonNode& frame, std::string_view topic, const RoomReplies& readers);

// A channel frame as the client writes it: "topic", "event", "ref" "1", then the payload's members, every leaf a
// string.
std::string Frame(std::string_view topic, std::string_view event,
                  const std::vector<std::pair<std::string_view, std::string_view>>& payload);

} // namespace ChannelReply

} // namespace qv
