#pragma once

#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"

#include <string>

namespace qv {

// A booster that a user owns.
struct UsersBooster {
    explicit UsersBooster(const JsonNode& node)
        : Id(node.Text("id")), BoosterId(node.Text("booster_id")), Size(node.Int("size")), Active(node.Int("active")),
          EndDate(ParseHelper::DecodeDateTime(node.Text("end_date"), ParseHelper::MinDate)) {}

    std::string Id;
    std::string BoosterId; // The catalogue product.
    int Size;
    int Active;                 // The slot it is installed in, from 1; 0 or less when in none.
    platform::DateTime EndDate; // `ParseHelper::MinDate` when it does not end.
};

} // namespace qv
