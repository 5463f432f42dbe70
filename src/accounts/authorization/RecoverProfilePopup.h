#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The offer to undo a pending deletion of the profile that just signed in.
class RecoverProfilePopup : public platform::Component {
public:
    void Recover();
    void Cancel();

private:
    bool _isBusy = false;
};

} // namespace qv
