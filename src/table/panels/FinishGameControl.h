#pragma once

#include "platform/scene/Component.h"

namespace qv {

// A development aid: ends the game with the user in first or second place. Its buttons show in debug builds only.
class FinishGameControl : public platform::Component {
public:
    // A canvas with the buttons "Finish/Win" and "Finish/Lose" under a debug-only container.
    static FinishGameControl& Build(int sortingOrder = 30);

    void Win();
    void Lose();
};

} // namespace qv
