#pragma once

#include <string>

namespace qv {

struct DebugAudioMenuItemData {
    std::string Codename; // The name of an entry of the sound table.
};

} // namespace qv
