#pragma once

#include "core/records/DlcPack.h"
#include "core/records/RawRecord.h"

#include <vector>

namespace qv {

// The content-pack list; its text form is the answer it was read from.
struct DlcPacksList : RawRecord {
    explicit DlcPacksList(std::string_view text)
        : RawRecord(text), List(JsonNode::Parse(text).List<DlcPack>("data")) {}

    std::vector<DlcPack> List;
};

} // namespace qv
