#pragma once

#include "core/services/AppRating.h"

namespace qv {

// Asks for a rating after a winning streak, ever more rarely. Its counters are in the stored preferences.
class RateUsManager : public AppRating {
public:
    void SetGameFinished(int place) override;
    void ReturnToMainMenu() override;
    void GoRateApp() override;
};

} // namespace qv
