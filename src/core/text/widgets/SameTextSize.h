#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace qv {

// Neighbouring labels that shrink to fit, shown at one size: the size at which the longest of them fits, no larger
// than `Size` and no smaller than `MinSize`. It works the sizes out again when a text or a rectangle changes.
class SameTextSize : public platform::Component {
public:
    std::vector<platform::Ref<platform::Text>> Labels;
    // When set, the labels are the "Label" texts of its children, whichever they are by then (a row of buttons that
    // other builders add to).
    platform::Ref<platform::GameObject> Row;
    float Size = 28;
    float MinSize = 14;

    // On `owner`, for the "Label" texts of `controls` (buttons as the builders make them), at their present size.
    static SameTextSize& ForLabelsOf(platform::GameObject& owner, const std::vector<platform::GameObject*>& controls);
    // On the row itself, for the buttons that it holds now and later.
    static SameTextSize& ForButtonsIn(platform::GameObject& row, float size, float minSize);

    // Now, without waiting for the late update.
    void Fit();

protected:
    void LateUpdate() override;

private:
    std::string Signature() const;

    platform::Transient<std::string> _fitted;
};

} // namespace qv
