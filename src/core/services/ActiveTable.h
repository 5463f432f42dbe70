#pragma once

#include "platform/scene/Component.h"

namespace qv {

// What the core needs of the table controller, which derives from this and sets `Current` when it becomes the scene's
// instance.
class ActiveTable : public platform::Component {
public:
    // Null outside a game.
    static inline platform::Ref<ActiveTable> Current;

    // A bot is playing the user's seat.
    virtual bool IsUserMissed() const = 0;

    // Asks for the whole state of the game again.
    virtual void GetUpdateGame() = 0;
};

} // namespace qv
