#include "platform/ui/layout/Layouts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"

#include <ranges>

namespace qv::platform {

namespace {

// Whether rebuilding from another enabled controller takes care of this one.
bool IsCoveredByAncestor(const LayoutController& controller) {
    for (const GameObject* above = controller.GetGameObject().Parent(); above; above = above->Parent())
        if (const auto* other = above->GetComponent<LayoutController>(); other && other->IsActiveAndEnabled())
            return true;
    return false;
}

} // namespace

void Layouts::Rebuild(GameObject& root) {
    auto controllers = root.GetComponentsInChildren<LayoutController>();
    std::erase_if(controllers, [](const auto* each) { return !each->Enabled() || !each->GetRectTransform(); });
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (LayoutController* controller : controllers | std::views::reverse)
            controller->FitSelf(axis);
        for (LayoutController* controller : controllers)
            controller->ArrangeChildren(axis);
    }
}

LayoutRequest Layouts::Measure(const GameObject& object, Axis axis) {
    LayoutRequest total{0, 0, 0};
    for (const Component* component : object.GetComponents<Component>()) {
        if (const auto* source = dynamic_cast<const LayoutSource*>(component); source && component->Enabled()) {
            const LayoutRequest own = source->Measure(axis);
            total = {std::max(total.Min, own.Min), std::max(total.Preferred, own.Preferred),
                     std::max(total.Flexible, own.Flexible)};
        }
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const auto pick = [axis](Vector2 set, float otherwise) { return set[axis] >= 0 ? set[axis] : otherwise; };
        total = {pick(element->MinSize, total.Min), pick(element->PreferredSize, total.Preferred),
                 pick(element->FlexibleSize, total.Flexible)};
    }
    total.Preferred = std::max(total.Preferred, total.Min);
    return total;
}

void Layouts::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Layout)
        return;
    const GameObject* previous = nullptr; // A group and its fitter are usually next to each other.
    for (LayoutController* controller : All()) {
        GameObject& object = controller->GetGameObject();
        if (std::exchange(previous, &object) != &object && !IsCoveredByAncestor(*controller))
            Rebuild(object);
    }
}

} // namespace qv::platform
