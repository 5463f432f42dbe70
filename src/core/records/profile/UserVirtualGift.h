/*
 * Reads one entry of a profile's "user_gifts" list into plain fields, decoding both dates on
 * construction, so that users of the gift never handle the date texts.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"

#include <string>

namespace qv {

// A virtual gift that a user has received.
struct UserVirtualGift {
    // Fills every field; `Count`, `Private` and `Anon` have no initial values of their own, so a
    // field added beside them must be set here too.
    explicit UserVirtualGift(const JsonNode& node)
        : Id(node.Text("id")), UserId(node.Text("user_id")), GiftId(node.Text("gift_id")),
          SenderId(node.Text("sender_id")), Count(node.Int("count")),
          ExpiresOn(ParseHelper::DecodeDateTime(node.Text("expires_on"))),
          InsertedAt(ParseHelper::DecodeDateTime(node.Text("inserted_at"))), Private(node.Flag("private")),
          Anon(node.Flag("anon")) {}

    std::string Id;
    std::string UserId;
    std::string GiftId; // The catalogue product.
    std::string SenderId;
    int Count;
    platform::DateTime ExpiresOn;
    platform::DateTime InsertedAt;
    bool Private;
    bool Anon;
};

} // namespace qv
