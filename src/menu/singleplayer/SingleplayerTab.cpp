/*
 * Offers a new offline game or the saved one. A new game only moves the menu on to the setup
 * screen, whereas continuing writes the preferences and launches loading at once.
 */
#include "menu/singleplayer/SingleplayerTab.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/navigation/MenuAnimator.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void SingleplayerTab::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("NewGame", &SingleplayerTab::NewGame);
    methods.Add("ContinueGame", &SingleplayerTab::ContinueGame);
}

// The button follows the save flag as it stands at this moment; nothing here refreshes it later.
void SingleplayerTab::Start() {
    if (ContinueButton)
        ContinueButton->SetInteractable(Managers::Instance()->Preferences()->SingleplayerHasSave());
}

void SingleplayerTab::NewGame() {
    if (MenuAnimator)
        MenuAnimator->SelectGameToRight(MenuAnimator->Singleplayer);
}

// Static, with the loading screen passed in, so that the setup screen can continue a game without
// owning a tab. All three preferences are set before loading is launched.
void SingleplayerTab::ContinueSavedGame(LoadingScreenLogic* loadingScreen) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    preferences.SetSingleplayerEnabled(true);
    preferences.SetSingleplayerHasSave(true);
    preferences.SetSingleplayerGameOptions("continue");
    if (loadingScreen)
        loadingScreen->LounchLoading();
}

void SingleplayerTab::ContinueGame() {
    ContinueSavedGame(LoadingScreen);
}

} // namespace qv
