/*
 * Keeps one set of rules for a new offline game, lets the player flip them one by one, and passes
 * them on through the user preferences. Each switch changes the rule object and then redraws the
 * labels from it, so the labels hold no state of their own. Starting or continuing writes the
 * preferences first and launches the loading screen last.
 */
#include "menu/singleplayer/SingleplayerPrepare.h"

#include "accounts/services/AnalyticsManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/rooms/RuleLabels.h"
#include "menu/singleplayer/SingleplayerTab.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;


void SingleplayerPrepare::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("SwitchGoldenRounds", &SingleplayerPrepare::SwitchGoldenRounds);
    methods.Add("SwitchAceMarriage", &SingleplayerPrepare::SwitchAceMarriage);
    methods.Add("SwitchAutoFall555", &SingleplayerPrepare::SwitchAutoFall555);
    methods.Add("SwitchBidsStep5", &SingleplayerPrepare::SwitchBidsStep5);
    methods.Add("SwitchWin1001", &SingleplayerPrepare::SwitchWin1001);
    methods.Add("StartGame", &SingleplayerPrepare::StartGame);
    methods.Add("ContinueGame", &SingleplayerPrepare::ContinueGame);
}

// Rules are created on the first activation only, so choices made earlier survive leaving the
// screen and coming back. The labels are redrawn on each activation.
void SingleplayerPrepare::OnEnable() {
    if (!_gameRules)
        _gameRules = std::make_shared<GameRules>();
    UpdateLabels();
}

void SingleplayerPrepare::UpdateLabels() {
    if (_gameRules)
        RuleLabels{GoldenRoundsValue, AceMarriageValue, AutoFallValue, BidsTypeValue, Win1001Value}.Draw(
            *_gameRules, GoldenColor, WhiteColor);
}

void SingleplayerPrepare::SwitchGoldenRounds() {
    if (!_gameRules)
        return;
    // This rule is a number, not a bool, so it is flipped by arithmetic: 0 gives (0 + 1) % 2 = 1,
    // and 1 gives (1 + 1) % 2 = 0.
    _gameRules->GoldenRound = (_gameRules->GoldenRound + 1) % 2;
    UpdateLabels();
}

void SingleplayerPrepare::SwitchAceMarriage() {
    if (!_gameRules)
        return;
    _gameRules->AceMarriage = !_gameRules->AceMarriage;
    UpdateLabels();
}

void SingleplayerPrepare::SwitchAutoFall555() {
    if (!_gameRules)
        return;
    _gameRules->AutoFall555 = !_gameRules->AutoFall555;
    UpdateLabels();
}

void SingleplayerPrepare::SwitchBidsStep5() {
    if (!_gameRules)
        return;
    _gameRules->BidsStep5 = !_gameRules->BidsStep5;
    UpdateLabels();
}

void SingleplayerPrepare::SwitchWin1001() {
    if (!_gameRules)
        return;
    _gameRules->Win1001 = !_gameRules->Win1001;
    UpdateLabels();
}

void SingleplayerPrepare::StartGame() {
    Managers& managers = *Managers::Instance();
    managers.Analytics()->SendStartSingleplayerEvent();
    UserPreferenceManager& preferences = *managers.Preferences();
    preferences.SetSingleplayerEnabled(true);
    preferences.SingleplayerGameRules = _gameRules;
    // The save flag is cleared along with the "new" option; ContinueSavedGame sets the opposite
    // pair, true and "continue". Keep each pair consistent when changing either path.
    preferences.SetSingleplayerHasSave(false);
    preferences.SetSingleplayerGameOptions("new");
    if (LoadingScreenWithoutLoading)
        LoadingScreenWithoutLoading->LounchLoading();
}

void SingleplayerPrepare::ContinueGame() {
    // Leaves the rules chosen on this screen out: only StartGame stores them in the preferences.
    SingleplayerTab::ContinueSavedGame(LoadingScreenWithoutLoading);
}

} // namespace qv
