#pragma once

#include "core/records/catalogue/StoreProduct.h"
#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class ValuableGiftStatus { prepared, canceled, paid, sended, obtained, expired };

// A valuable gift between two friends, as a chat message or the answer of accepting it carries it.
struct ValuableGift {
    ValuableGift() = default;

    // An answer text: every field.
    explicit ValuableGift(std::string_view text);

    // Every field but the two dates, which keep the earliest date.
    explicit ValuableGift(const JsonNode& node);

    std::string Id;
    bool Obtained = false;
    ValuableGiftStatus Status = ValuableGiftStatus::prepared;
    std::string RecipientId;
    std::string SenderId;
    std::string ProductId;
    std::optional<StoreProduct> Product;
    platform::DateTime InsertedAt = ParseHelper::MinDate;
    platform::DateTime UpdatedAt = ParseHelper::MinDate;
};

} // namespace qv
