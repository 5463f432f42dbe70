#pragma once

#include "engine/model/GameRules.h"
#include "menu/rooms/RuleLabels.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/InputField.h"

#include <string>

namespace qv {

class GameDropdown;
class MenuAnimator;

// The create-room screen: name, passcode, stake and rules of a new free room, and its create request.
class RoomPrepare : public platform::Component {
public:
    static constexpr std::size_t MaxNameLength = 12; // Code points.

    platform::Ref<platform::InputField> RoomName;
    platform::Ref<platform::InputField> RoomPassword;
    platform::Ref<platform::RectTransform> RoomPassRect;
    platform::Ref<GameDropdown> BidDropdown;
    platform::Ref<qv::MenuAnimator> MenuAnimator;
    RuleLabels Labels;
    platform::Color GoldenColor = platform::Color::FromRgb(0xf2c14e);
    platform::Color WhiteColor = platform::Color::White();

    void SwitchGoldenRounds();
    void SwitchAceMarriage();
    void SwitchAutoFall555();
    void SwitchBidsStep5();
    void SwitchWin1001();
    void ShowMakePass();
    void ShowBidDropdown();
    void Prepare();

    // The name a room is created under: the typed one, else the user's own, at most 12 code points.
    static std::string RoomNameToSend(const std::string& typed, const std::string& ownName);

    const GameRules& Rules() const { return _gameRules; }
    bool IsBusy() const { return _isBusy; }

protected:
    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void UpdateScreen();

    GameRules _gameRules;
    bool _isBusy = false;
};

} // namespace qv
