#pragma once

#include "core/records/RawRecord.h"

namespace qv {

// The content-pack list. Its packs are not read yet.
struct DlcPacksList : RawRecord {
    explicit DlcPacksList(std::string_view text) : RawRecord(text) {}
};

} // namespace qv
