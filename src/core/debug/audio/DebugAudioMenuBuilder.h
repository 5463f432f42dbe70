#pragma once

#include "core/debug/audio/DebugAudioMenu.h"
#include "platform/ui/builders/Graphics.h"

namespace qv {

// The whole menu, wired and closed, as the child "Audio Menu".
DebugAudioMenu& AddDebugAudioMenu(platform::ui::Parent parent);

} // namespace qv
