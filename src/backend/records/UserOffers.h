#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/json/JsonWriter.h"
#include "core/text/ParseHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A special offer made to the user.
struct UserSpecialOffer {
    explicit UserSpecialOffer(const JsonNode& node)
        : Id(node.Text("id")), Views(node.Int("views")),
          ExpiredAt(ParseHelper::DecodeDateTime(node.Text("expired_at"))), Status(node.Text("status")),
          Codename(node.Text("codename")), ProductId(node.Text("product_id")) {}

    std::string Id;
    int Views;
    platform::DateTime ExpiredAt;
    std::string Status;
    std::string Codename;
    std::string ProductId;
};

// The user's current special offers.
class UserSpecialOffersList {
public:
    // No offers; the raw form is an empty object.
    UserSpecialOffersList() : _node(platform::Json::object()) {}
    explicit UserSpecialOffersList(std::string_view text)
        : _node(JsonNode::Parse(text)), Items(_node.List<UserSpecialOffer>("data")) {}

    std::string ToString() const { return CompactJson(_node.Value()); }

private:
    JsonNode _node;

public:
    std::vector<UserSpecialOffer> Items;
};

} // namespace qv
