#pragma once

#include "platform/scene/Component.h"

namespace qv {

class MenuAnimator;

// The select-game screen's two free-room buttons: create a room and find one, each for a signed-in, connected user.
class RoomMenu : public platform::Component {
public:
    platform::Ref<qv::MenuAnimator> MenuAnimator;

    void CreateRoom();
    void JoinRoom();

    // Shows the popup of what is missing: no session, or no connection.
    static bool CanPlayOnline();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
