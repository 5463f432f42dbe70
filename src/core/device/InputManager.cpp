/*
 * Polls two keys on each update and passes a press on to the debug log or to the active table, if
 * there is one.
 */
#include "core/device/InputManager.h"

#include "core/debug/QDebug.h"
#include "core/services/ActiveTable.h"
#include "platform/input/Input.h"

namespace qv {

using namespace platform;

void InputManager::Update() {
    const auto& input = Service<Input>();
    if (input.WasPressed(Key::S))
        QDebug::SaveGameLog();
    if (input.WasPressed(Key::U) && ActiveTable::Current)
        ActiveTable::Current->GetUpdateGame();
}

} // namespace qv
