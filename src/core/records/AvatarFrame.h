#pragma once

#include <string_view>

namespace qv {

// Where a profile and a player keep the skin id of their avatar frame, and the id that stands for no frame.
struct AvatarFrame {
    static constexpr std::string_view Key = "avatar_frame_id";
    static constexpr std::string_view None = "-1";
};

} // namespace qv
