#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// An invitation to a free room, as a link carries it.
struct InviteGameData {
    static constexpr std::string_view LinkPath = "/invite?data=";

    InviteGameData(std::string roomId, std::string pin);
    // From a link's payload; `Error` when it is not Base64 of a JSON object with a "room_id".
    explicit InviteGameData(std::string_view base64);

    // The invitation base address, `LinkPath` and the payload; none with `Error`.
    std::optional<std::string> DeepLink() const;

    bool Error = false;
    std::string Pin; // The room's passcode; empty when there is none.
    std::string RoomId;
    std::string Base64Data;
};

} // namespace qv
