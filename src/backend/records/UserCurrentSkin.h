/*
 * Takes the user's id and the id of the avatar frame from the "data" object of a reply, both as
 * text.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

// The avatar frame the user wears.
struct UserCurrentSkin {
    explicit UserCurrentSkin(std::string_view text) {
        const JsonNode data = JsonNode::Parse(text)["data"];
        UserId = data.Text("user_id");
        AvatarFrameId = data.Text("avatar_frame_id");
    }

    std::string UserId;
    std::string AvatarFrameId;
};

} // namespace qv
