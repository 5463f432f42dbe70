/*
 * Redraws the labels on each show; arguments of another type leave the previously held rules in
 * place.
 */
#include "menu/rooms/RoomRulesPopup.h"

#include "menu/rooms/RoomPopupArgs.h"

namespace qv {

void RoomRulesPopup::Show(const PopupArgsPtr& args) {
    if (const auto* rules = dynamic_cast<const RoomRulesArgs*>(args.get()))
        _gameRules = rules->GameRules;
    Labels.Draw(_gameRules, GoldenColor, WhiteColor);
}

} // namespace qv
