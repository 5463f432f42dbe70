/*
 * A popup component that keeps the rules it was last shown with; whoever builds it must fill
 * Labels first, because Show draws straight into them.
 */
#pragma once

#include "core/popups/PopupArgs.h"
#include "engine/model/GameRules.h"
#include "menu/rooms/RuleLabels.h"
#include "platform/scene/Component.h"

namespace qv {

// The rules of a free room, read-only.
class RoomRulesPopup : public platform::Component {
public:
    RuleLabels Labels;
    platform::Color GoldenColor = platform::Color::FromRgb(0xf2c14e);
    platform::Color WhiteColor = platform::Color::White();

    void Show(const PopupArgsPtr& args);

private:
    GameRules _gameRules;
};

} // namespace qv
