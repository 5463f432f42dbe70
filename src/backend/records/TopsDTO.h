#pragma once

#include "backend/records/TemporaryTopDTO.h"
#include "core/records/json/JsonNode.h"
#include "core/records/profile/UserRating.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The top 20 and the temporary tops.
class TopsDTO {
public:
    explicit TopsDTO(std::string_view text);

    // The first temporary top of at most 2 days, or null.
    const TemporaryTopDTO* GetDailyTop() const;
    // The first of more than 26 days, or null.
    const TemporaryTopDTO* GetMounthlyTop() const;

    // "null" when the reply held no object.
    std::string ToString() const;

    std::vector<UserRating> RatingTopItems;
    std::vector<TemporaryTopDTO> TemporaryTops;

private:
    JsonNode _node;
};

} // namespace qv
