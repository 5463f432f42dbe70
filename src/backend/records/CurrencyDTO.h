#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

// One currency balance, and when it refills.
class CurrencyDTO {
public:
    explicit CurrencyDTO(std::string_view text);

    // "null" when the reply held nothing.
    std::string ToString() const;

    int Amount = 0;
    int Diff = 0;
    float Seconds = 0; // Until the next refill.
    int Refill = 0;
    int Max = 0;

private:
    JsonNode _node;
};

} // namespace qv
