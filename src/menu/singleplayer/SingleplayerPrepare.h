/*
 * Declares the setup screen that edits a shared set of rules and shows each value in its own
 * label. The switches and start actions are public and registered by name, while redrawing stays
 * private because it follows from every change.
 */
#pragma once

#include "engine/model/GameRules.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <memory>

namespace qv {

class LoadingScreenLogic;

// The single-player setup screen: five rule switches and the start of a new offline game with them.
class SingleplayerPrepare : public platform::Component {
public:
    // May be unset: the preferences are still written, but no loading is launched.
    platform::Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;
    platform::Ref<platform::Text> GoldenRoundsValue;
    platform::Ref<platform::Text> AceMarriageValue;
    platform::Ref<platform::Text> AutoFallValue;
    platform::Ref<platform::Text> BidsTypeValue;
    platform::Ref<platform::Text> Win1001Value;
    platform::Color GoldenColor = platform::Color::FromRgb(0xf2c14e);
    platform::Color WhiteColor = platform::Color::White();

    void SwitchGoldenRounds();
    void SwitchAceMarriage();
    void SwitchAutoFall555();
    void SwitchBidsStep5();
    void SwitchWin1001();
    void StartGame();
    void ContinueGame();

    const std::shared_ptr<GameRules>& Rules() const { return _gameRules; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;

private:
    void UpdateLabels();

    // Null until the first OnEnable; the switches and UpdateLabels do nothing before that, and
    // Rules() returns the null pointer.
    std::shared_ptr<GameRules> _gameRules;
};

} // namespace qv
