#pragma once

#include "platform/Engine.h"
#include "platform/scene/Component.h"

namespace qv {

// What the button of the scene "server unavailable" is wired to.
class PopupServerUnavailable : public platform::Component {
public:
    void CloseApplication() { platform::Engine::Current().RequestQuit(); }
};

} // namespace qv
