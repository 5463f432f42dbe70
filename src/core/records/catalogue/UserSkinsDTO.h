#pragma once

#include "core/records/RawRecord.h"
#include "core/records/catalogue/UserSkin.h"

#include <vector>

namespace qv {

// The skins that the user owns. Its text form is the reply it was built from.
struct UserSkinsDTO : RawRecord {
    std::vector<UserSkin> List;

    explicit UserSkinsDTO(std::string_view text)
        : RawRecord(text), List(JsonNode::Parse(text).List<UserSkin>("data")) {}
};

} // namespace qv
