/*
 * Keeps a group of labels at the smallest size that any visible one of them needs. The two
 * builders set up a group from given controls or from a row, whose labels are collected anew in
 * each late update. That update compares a signature of the labels with the one saved by the last
 * fit, and fits again only when they differ.
 */
#include "core/text/widgets/SameTextSize.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace qv {

using namespace platform;

SameTextSize& SameTextSize::ForLabelsOf(GameObject& owner, const std::vector<GameObject*>& controls) {
    auto& group = owner.AddComponent<SameTextSize>();
    // Zero marks that no label has been found yet; the default of 14 would otherwise take part in
    // the minimum below.
    group.MinSize = 0;
    for (GameObject* control : controls)
        if (GameObject* label = control ? control->Find("Label") : nullptr)
            if (Text* text = label->GetComponent<Text>()) {
                group.Labels.push_back(text);
                // The last label found sets the size for the whole group.
                group.Size = text->FontSize;
                const float least = text->MinFontSize > 0 ? text->MinFontSize : text->FontSize;
                group.MinSize = group.MinSize > 0 ? std::min(group.MinSize, least) : least;
            }
    return group;
}

SameTextSize& SameTextSize::ForButtonsIn(GameObject& row, float size, float minSize) {
    auto& group = row.AddComponent<SameTextSize>();
    group.Row = &row;
    group.Size = size;
    group.MinSize = minSize;
    return group;
}

void SameTextSize::LateUpdate() {
    if (Row) {
        Labels.clear();
        for (const GameObject* child : Row->Children())
            if (const GameObject* label = child->Find("Label"))
                if (Text* text = label->GetComponent<Text>())
                    Labels.push_back(text);
    }
    if (Signature() != *_fitted)
        Fit();
}

void SameTextSize::Fit() {
    float shared = Size;
    for (Text* label : Labels) {
        if (!label || !label->GetGameObject().ActiveInHierarchy())
            continue;
        // Back to the full size before measuring; otherwise the group could shrink but never grow
        // again.
        label->FontSize = Size;
        label->MinFontSize = MinSize;
        // The runs carry the sizes that the layout arrived at: with `Size` 28 and runs of 28, 22
        // and 25, the group gets 22.
        for (const TextRun& run : label->Layout().Runs)
            shared = std::min(shared, run.Font.Size);
    }
    for (Text* label : Labels) {
        if (!label)
            continue;
        label->FontSize = shared;
        label->MinFontSize = MinSize; // Still shrinks a text that comes later, until the group fits again.
    }
    _fitted = Signature();
}

// The texts, their rectangles and which of them show.
std::string SameTextSize::Signature() const {
    // Font sizes are left out, so the sizes that `Fit` sets do not cause another fit. After
    // changing `Size` or `MinSize` alone, call `Fit`.
    std::string signature;
    for (const Text* label : Labels) {
        if (!label)
            continue;
        const Rect rect = label->LocalRect();
        signature += label->GetText() + '\x1f' + std::to_string(rect.width) + 'x' + std::to_string(rect.height) +
                     (label->GetGameObject().ActiveInHierarchy() ? "+" : "-") + '\x1e';
    }
    return signature;
}

} // namespace qv
