#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <vector>

namespace qv {

// A user's promotion and deflation series, read from the top level of the profile object.
class PromoParams {
public:
    PromoParams() = default;
    explicit PromoParams(const JsonNode& profile);

    void AddLoose() { PromoHistory.push_back(false); }
    std::string ToString() const;

    int PromoSize = 0;
    bool PromoGame = false;
    int PromoType = 0; // 0 for a division, 1 for a league.
    int PromoWinCount = 0;
    int PromoLooseCount = 0;
    std::vector<bool> PromoHistory; // True for a win; oldest first.
    bool DeflationGame = false;
    int DeflationSeries = 0;
    int DeflationSize = 0;

private:
    JsonNode _node;
};

} // namespace qv
