#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Toggle.h"

#include <string>

namespace qv {

// One receiver of a chat strip: all players (0) or a seat.
class ChatRadioItem : public platform::Component {
public:
    platform::Ref<platform::Text> NameTextMesh;
    platform::Ref<platform::Text> NameTextMesh2; // May be absent.
    int Receiver = 0;
    platform::Ref<platform::Toggle> Toggle;
    platform::Ref<platform::GameObject> SelectedState; // May be absent.

    // Names show as they are, never as markup.
    void Init(int receiver, const std::string& screenName, bool isActive);
    // Bound to the toggle: the selected state shows while it is on.
    void OnValueChanged();
};

} // namespace qv
