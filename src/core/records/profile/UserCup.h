/*
 * Reads one entry of a profile's "user_cups" list, taking its date as optional text, unlike the
 * dates of gifts.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"

#include <string>

namespace qv {

struct UserCup {
    explicit UserCup(const JsonNode& node)
        : CupId(node.Text("cup_id")), ObtainedAt(ParseHelper::DecodeDateTime(node.OptionalText("obtained_at"))) {}

    std::string CupId;
    platform::DateTime ObtainedAt;
};

} // namespace qv
