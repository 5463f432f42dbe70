#pragma once

#include "core/services/AppRating.h"

namespace qv {

// Asks for a rating after a winning streak, ever more rarely. Its counters are in the stored preferences; nothing
// counts finished games there yet.
class RateUsManager : public AppRating {
public:
    void ReturnToMainMenu() override;
    void GoRateApp() override;
};

} // namespace qv
