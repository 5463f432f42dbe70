#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

// Base of the server records that keep the JSON object they were read from.
class DTO {
public:
    virtual ~DTO() = default;

    // The kept object, compact or indented; "empty" when there is none.
    virtual std::string ToString() const;
    std::string ToString(std::string_view prefix) const;

    // False when the record could not be read from the input; it is then left as it was.
    virtual bool Parse(std::string_view /*value*/) { return false; }
    virtual bool Parse(const JsonNode& /*node*/) { return false; }

    // False for a record made from nothing, and for one whose constructor could not read its input.
    bool IsParsed() const { return static_cast<bool>(_node); }

protected:
    DTO() = default;
    DTO(const DTO&) = default;
    DTO& operator=(const DTO&) = default;

    JsonNode _node;
};

} // namespace qv
