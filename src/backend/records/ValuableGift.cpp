/*
 * Builds a gift from a node without its dates, or from an answer text with them.
 */
#include "backend/records/ValuableGift.h"

namespace qv {

ValuableGift::ValuableGift(const JsonNode& node)
    : Id(node.Text("id")), Obtained(node.Flag("obtained")), Status(static_cast<ValuableGiftStatus>(node.Int("status"))),
      RecipientId(node.Text("recipient_id")), SenderId(node.Text("sender_id")), ProductId(node.Text("product_id")) {
    if (node.Has("product"))
        Product = StoreProduct(node["product"]);
}

// The delegated constructor fills the common fields first; the body then replaces the `MinDate` in
// both dates.
ValuableGift::ValuableGift(std::string_view text) : ValuableGift(JsonNode::Parse(text)) {
    const JsonNode node = JsonNode::Parse(text);
    InsertedAt = ParseHelper::DecodeDateTime(node.OptionalText("inserted_at"));
    UpdatedAt = ParseHelper::DecodeDateTime(node.OptionalText("updated_at"));
}

} // namespace qv
