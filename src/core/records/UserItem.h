#pragma once

#include "core/records/QLeague.h"
#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "core/records/profile/ChatSettings.h"
#include "platform/graphics/Texture.h"

#include <optional>
#include <string>

namespace qv {

// One player at a table or in a free room.
class UserItem {
public:
    UserItem() = default;
    explicit UserItem(const JsonNode& node);

    // "-1" for no frame.
    std::string AvatarFrameId() const;

    // The object it was read from, compact; "null" when there is none.
    std::string ToString() const;

    void Write(JsonWriter& out) const;
    platform::Json ToJSON() const { return RecordTree(*this); }

    std::string Id;
    std::string Username;
    std::string Country;
    int Rating = 0;
    QLeague League = QLeague::newbie;
    int Division = 0;
    int Position = 0;
    bool Confirm = false;
    bool Online = false;
    std::optional<std::string> Photo;
    std::optional<std::string> Avatar;
    std::optional<std::string> AvatarThumb;
    int Chips = 0;
    int Place1 = 0;
    int Place2 = 0;
    int Place3 = 0;
    int GamesTotal = 0;
    bool ControlledByBot = false;
    std::optional<qv::ChatSettings> ChatSettings; // None for a record without them, such as an offline bot's.
    platform::TexturePtr BotAvatar; // The picture of an offline seat; never read or written.

private:
    mutable JsonNode _node; // Reading the frame completes it.
};

} // namespace qv
