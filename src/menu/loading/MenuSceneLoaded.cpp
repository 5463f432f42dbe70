/*
 * Waits for a scene to load, then uses up a flag left in the preferences and opens the matching
 * menu screen.
 */
#include "menu/loading/MenuSceneLoaded.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/selectgame/RatingGameStart.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <utility>

namespace qv {

using namespace platform;

void MenuSceneLoaded::Awake() {
    Service<SceneManager>().SceneLoaded.Subscribe(this, &MenuSceneLoaded::OnSceneLoaded);
}

void MenuSceneLoaded::OnSceneLoaded(const std::string&) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // The exchange clears the flag as it reads it, so one request opens the setup once. It takes
    // precedence over `OneMoreGame`.
    if (std::exchange(preferences.BackToSingleplayer, false)) {
        if (MenuAnimator)
            MenuAnimator->ShowSingleplayerImmediately();
        return;
    }
    if (!preferences.OneMoreGame)
        return;
    preferences.OneMoreGame = false;
    if (!MenuAnimator)
        return;
    const bool isShort = preferences.OneMoreGameType > 0;
    // The lambda keeps its own copies, because it runs later, behind the blackout.
    MenuAnimator->ShowGameSelectImmediately([start = RatingGameStart, isShort] {
        if (start)
            start->PrepareRatingGame(isShort);
    });
}

} // namespace qv
