#pragma once

#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace qv {

// The local declarer's take-widow panel; `rule` is the retake that it may also offer instead of the surrender.
class WidowControl : public platform::Component {
public:
    platform::Ref<WarningPopupAnimation> Anim;
    platform::Ref<platform::GameObject> SurrenderContainer;
    platform::Ref<platform::GameObject> RetakeContainer;
    platform::Ref<platform::Text> HintLabel;

    // The panel on a canvas of its own, wired to its buttons.
    static WidowControl& Build(int sortingOrder = 20);

    virtual void SetDefaultState();
    // Sets the hint and the buttons for `rule`, then opens the panel unless it is open.
    virtual void Show(const std::optional<std::string>& rule);
    virtual void Hide();

    // The buttons.
    void TakeWidow();
    void Surrender();
    void Retake();

    // The hint for a retake rule: its text in the hint's format, or the default hint when the rule has no text.
    static std::string HintFor(const std::string& rule);

private:
    std::optional<std::string> _rule;
};

} // namespace qv
