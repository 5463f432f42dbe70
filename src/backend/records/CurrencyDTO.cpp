/*
 * Reads the balance from the top level of the reply, not from a "data" object, and keeps the
 * parsed node for ToString.
 */
#include "backend/records/CurrencyDTO.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

CurrencyDTO::CurrencyDTO(std::string_view text) : _node(JsonNode::Parse(text)) {
    Amount = _node.Int("amount");
    Diff = _node.Int("diff");
    Seconds = _node.Fraction("seconds");
    Refill = _node.Int("refill");
    Max = _node.Int("max");
}

std::string CurrencyDTO::ToString() const {
    return _node ? CompactJson(_node.Value()) : "null";
}

} // namespace qv
