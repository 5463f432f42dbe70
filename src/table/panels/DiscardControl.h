#pragma once

#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace qv {

// The local declarer's discard panel: sends the two cards in the discard slots, or surrenders, or, when a retake rule
// applies, claims the retake instead.
class DiscardControl : public platform::Component {
public:
    platform::Ref<WarningPopupAnimation> Anim;
    platform::Ref<platform::GameObject> SurrenderContainer;
    platform::Ref<platform::GameObject> RetakeContainer;
    platform::Ref<platform::Text> HintLabel;

    static DiscardControl& Build(int sortingOrder = 20);

    virtual void SetDefaultState();
    virtual void Show(const std::optional<std::string>& rule);
    virtual void Hide();
    bool IsOpened() const { return Anim && Anim->IsOpened(); }

    // Sends only when the discard place holds exactly two cards.
    void Discard();
    void Surrender();
    void Retake();

private:
    std::optional<std::string> _rule;
};

} // namespace qv
