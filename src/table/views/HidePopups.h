#pragma once

#include "core/services/TableOverlays.h"

namespace qv {

// Coordinates the overlays of the table: the chat panels and what covers them. The first live one is the instance;
// a later one neither replaces it nor destroys itself.
class HidePopups : public TableOverlays {
public:
    static inline platform::Ref<HidePopups> Instance;

    // Restores the chat panels that a turn shrank.
    virtual void MaximizeChats() {}
    // Shrinks the chat panels so that the table shows.
    virtual void MinimizeChats() {}

    void HideImmediatelyChats() override {}

    // Closes the in-game menu, the score list, the chat panels and the missed-move block at once, before the
    // end-of-game screens.
    virtual void HideImmediatelyWithBlurForPodium() {}

protected:
    void Awake() override {
        if (Instance)
            return;
        Instance = this;
        TableOverlays::Instance = this;
    }
};

} // namespace qv
