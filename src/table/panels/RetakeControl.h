#pragma once

#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// Offers the local seat a redeal under a rule: claim it or go on.
class RetakeControl : public platform::Component {
public:
    platform::Ref<WarningPopupAnimation> Anim;
    platform::Ref<platform::Text> HintLabel;

    static RetakeControl& Build(int sortingOrder = 20);

    virtual void SetDefaultState();
    // Fills the hint; opens the panel when it is not open.
    virtual void Show(const std::string& rule);
    virtual void Hide();
    virtual bool IsOpened() const { return Anim && Anim->IsOpened(); }

    void Retake();
    void Continue();

private:
    std::string _rule;
};

} // namespace qv
