/*
 * Renders the kept JSON node as text; without a node both forms give the bare word "empty", which
 * is not JSON.
 */
#include "core/records/DTO.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

std::string DTO::ToString() const {
    return _node ? CompactJson(_node.Value()) : "empty";
}

std::string DTO::ToString(std::string_view prefix) const {
    return _node ? IndentedJson(_node.Value(), prefix) : "empty";
}

} // namespace qv
