/*
 * Reads the found users from the "data" list of a reply.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "core/records/profile/UserRating.h"

#include <string_view>
#include <vector>

namespace qv {

// Users found by a search.
class UsersListDTO {
public:
    explicit UsersListDTO(std::string_view text)
        : _node(JsonNode::Parse(text)), List(_node.List<UserRating>("data")) {}

    std::string ToString() const { return CompactJson(_node.Value()); }

private:
    // Must stay declared before `List`: members initialise in declaration order, and `List` is
    // read from it.
    JsonNode _node;

public:
    std::vector<UserRating> List;
};

} // namespace qv
