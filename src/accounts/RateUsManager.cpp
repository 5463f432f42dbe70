/*
 * Counts finished rating games and decides on the return to the main menu whether to show the
 * rating prompt. SetGameFinished updates the counters that IsPromptDue later reads, so it has to
 * run before ReturnToMainMenu.
 */
#include "accounts/RateUsManager.h"

#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/native/UrlOpener.h"

#include <array>
#include <string>

namespace qv {

using namespace platform;

namespace {

// Finished rating games needed, by how often the prompt has been shown.
constexpr std::array GamesNeeded{2, 4, 8, 18, 32, 100, 200};

bool IsPromptDue(UserPreferenceManager& preferences) {
    // Needs a win in the last game and at least two wins in a row.
    if (preferences.LastRatingGameResult() != 1 || preferences.RatingGameWinCounter() <= 1)
        return false;
    const int shown = preferences.RateAppShowCounter();
    // After three prompts the total has to reach 18 games; after seven the table is used up and no
    // prompt comes.
    return shown >= 0 && shown < std::ssize(GamesNeeded) && preferences.RatingGameCounter() >= GamesNeeded[shown];
}

void CountPrompt() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    preferences.SetRateAppShowCounter(preferences.RateAppShowCounter() + 1);
}

} // namespace

void RateUsManager::SetGameFinished(int place) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const int count = preferences.RatingGameCounter() + 1;
    preferences.SetRatingGameCounter(count);
    preferences.SetLastRatingGameResult(place);
    Log::Info("RateUsManager.SetGameFinished place: " + std::to_string(place) + ", RatingGameCounter: " +
              std::to_string(count));
    // Any place but the first ends the streak.
    preferences.SetRatingGameWinCounter(place == 1 ? preferences.RatingGameWinCounter() + 1 : 0);
}

void RateUsManager::ReturnToMainMenu() {
    if (!IsPromptDue(*Managers::Instance()->Preferences()))
        return;
    Log::Info("RateUsManager.ShowRateApp");
    PopupController::Instance->ShowPopup(PopupType::RateUs);
    CountPrompt();
}

void RateUsManager::GoRateApp() {
    const GameSettings& settings = *Managers::Instance()->Settings();
    Service<UrlOpener>().Open(settings.StoreAddress + "/store/apps/details?id=" + settings.BundleIdentifier);
    // Counts on top of the prompt itself: a first prompt that leads here moves the counter from 0
    // to 2, so the next one needs 8 games.
    CountPrompt();
}

} // namespace qv
