#pragma once

#include "core/records/QLeague.h"
#include "core/records/profile/PromoParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <vector>

namespace qv {

// A promotion series: one mark per game, won, lost or next, and a hint of what the series is for. The end-of-game
// screens and the profiles draw it.
class PromoSeriesView : public platform::Component {
public:
    platform::Ref<platform::Text> HintLabel;      // Optional.
    platform::Ref<platform::GameObject> PromoGlow; // Optional.
    platform::Ref<platform::GameObject> PromoLegion;   // The five games of a league series.
    platform::Ref<platform::GameObject> PromoDivision; // The three games of a division series.
    std::vector<platform::Ref<platform::GameObject>> WinsLegion, LoosesLegion, NextLegion;
    std::vector<platform::Ref<platform::GameObject>> WinsDivision, LoosesDivision, NextDivision;

    // `division` from 0.
    void Set(const PromoParams& promo, QLeague league, int division);
};

} // namespace qv
