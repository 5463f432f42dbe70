/*
 * Decides each frame which layouts are out of date and runs those. `Plan` turns the registered
 * controllers into roots, each with the controllers to run and the objects they read; these are
 * raw pointers, so a change of the scene's shape calls for a new plan. `OnFrame` has `Note` write
 * down a root's inputs and calls `Run` only if they differ from those kept after its last run.
 * `Rebuild` goes straight to `Run`, and `Measure` answers groups and fitters during it.
 */
#include "platform/ui/layout/Layouts.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneGraph.h"
#include "platform/ui/layout/LayoutElement.h"

#include <ranges>
#include <unordered_set>

namespace qv::platform {

namespace {

// Whether rebuilding from another enabled controller takes care of this one.
bool IsCoveredByAncestor(const LayoutController& controller) {
    // The search starts at the parent, so controllers on the same object do not cover each other.
    for (const GameObject* above = controller.GetGameObject().Parent(); above; above = above->Parent())
        if (const auto* other = above->GetComponent<LayoutController>(); other && other->IsActiveAndEnabled())
            return true;
    return false;
}

void NoteRect(const RectTransform& rect, LayoutInputs& inputs) {
    inputs.Add(rect.AnchorMin);
    inputs.Add(rect.AnchorMax);
    inputs.Add(rect.Pivot);
    inputs.Add(rect.SizeDelta);
    inputs.Add(rect.AnchoredPosition);
}

} // namespace

std::vector<LayoutController*> Layouts::ControllersUnder(GameObject& root) {
    auto controllers = root.GetComponentsInChildren<LayoutController>();
    // Checks the controller's own flag, not whether its object is active. Those without a
    // rectangle must go, because `Note` dereferences it.
    std::erase_if(controllers, [](const auto* each) { return !each->Enabled() || !each->GetRectTransform(); });
    return controllers;
}

void Layouts::Run(const std::vector<LayoutController*>& controllers) {
    // A grid with free columns takes its row count from its width, so every width has to be final
    // before heights are measured.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // A parent's fit may depend on the sizes its children came to. Going backwards reaches the
        // children first only if the list has parents before children.
        for (LayoutController* controller : controllers | std::views::reverse)
            controller->FitSelf(axis);
        // A nested group divides the size that its parent has just given it, hence the forward
        // order.
        for (LayoutController* controller : controllers)
            controller->ArrangeChildren(axis);
    }
}

void Layouts::Rebuild(GameObject& root) {
    Run(ControllersUnder(root));
}

LayoutRequest Layouts::Measure(const GameObject& object, Axis axis) {
    // Starting at 0 makes negative requests, which have no opinion, drop out of the maximum.
    LayoutRequest total{0, 0, 0};
    for (const Component* component : object.GetComponents<Component>()) {
        if (const auto* source = dynamic_cast<const LayoutSource*>(component); source && component->Enabled()) {
            const LayoutRequest own = source->Measure(axis);
            total = {std::max(total.Min, own.Min), std::max(total.Preferred, own.Preferred),
                     std::max(total.Flexible, own.Flexible)};
        }
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        // A set value replaces the total even when it is smaller: 0 over 80 gives 0, while -1
        // leaves 80.
        const auto pick = [axis](Vector2 set, float otherwise) { return set[axis] >= 0 ? set[axis] : otherwise; };
        total = {pick(element->MinSize, total.Min), pick(element->PreferredSize, total.Preferred),
                 pick(element->FlexibleSize, total.Flexible)};
    }
    // A minimum of 120 set over a preferred 80 gives 120 for both, so a preferred size is not
    // below the minimum.
    total.Preferred = std::max(total.Preferred, total.Min);
    return total;
}

void Layouts::Plan() {
    std::vector<Root> roots;
    const GameObject* previous = nullptr; // A group and its fitter are usually next to each other.
    for (LayoutController* controller : All()) {
        GameObject& object = controller->GetGameObject();
        // The exchange comes first so that `previous` moves on for covered controllers too.
        if (std::exchange(previous, &object) == &object || IsCoveredByAncestor(*controller))
            continue;
        Root& root = roots.emplace_back(Root{.Object = &object, .Controllers = ControllersUnder(object)});

        // A rebuild reads the objects that hold controllers and their children, which a group measures.
        std::unordered_set<const GameObject*> seen;
        const auto watch = [&](const GameObject& watched) {
            // A child that holds a controller comes up twice, once as a child and once for itself,
            // but is listed once.
            if (!seen.insert(&watched).second)
                return;
            Watched& entry = root.Reads.emplace_back(Watched{&watched, watched.GetComponent<LayoutElement>(), {}});
            for (const Component* component : watched.GetComponents<Component>())
                if (const auto* source = dynamic_cast<const LayoutSource*>(component))
                    entry.Sources.push_back({component, source});
        };
        for (const LayoutController* each : root.Controllers) {
            watch(each->GetGameObject());
            for (const GameObject* child : each->GetGameObject().Children())
                watch(*child);
        }
        // Inputs name the objects and components they come from, so those that match what a previous plan saw need no
        // rebuild either.
        for (Root& old : _roots)
            if (old.Object == root.Object)
                root.Inputs = std::move(old.Inputs);
    }
    _roots = std::move(roots);
}

void Layouts::Note(const Root& root, LayoutInputs& inputs) {
    inputs.Clear();
    // Inputs are compared word by word, so the same state has to be written in the same order each
    // time.
    for (const LayoutController* controller : root.Controllers) {
        inputs.AddPointer(controller);
        inputs.Add(controller->GetRectTransform()->Size()); // Whatever above it sets that.
        inputs.AddWord(controller->GetGameObject().Children().size());
        controller->NoteInputs(inputs);
    }
    for (const auto& [object, element, sources] : root.Reads) {
        inputs.AddPointer(object);
        inputs.AddWord(object->ActiveSelf());
        if (const RectTransform* rect = object->GetRectTransform())
            NoteRect(*rect, inputs);
        inputs.AddPointer(element);
        if (element) {
            // The shift binds before the `|`: bit 0 is the enabled flag, bit 1 the ignore flag.
            inputs.AddWord(element->Enabled() | element->IgnoreLayout << 1);
            inputs.Add(element->MinSize);
            inputs.Add(element->PreferredSize);
            inputs.Add(element->FlexibleSize);
        }
        for (const auto& [part, source] : sources) {
            inputs.AddPointer(part);
            inputs.AddWord(part->Enabled());
            source->NoteInputs(inputs);
        }
    }
}

void Layouts::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Layout)
        return;
    // `_planned` brings about the first plan even if the version equals the initial 0.
    if (const std::uint64_t shape = Service<SceneGraph>().ShapeVersion(); !_planned || shape != _plannedShape) {
        Plan();
        _planned = true;
        _plannedShape = shape;
    }
    for (Root& root : _roots) {
        Note(root, _current);
        if (_current == root.Inputs)
            continue;
        Run(root.Controllers);
        // The run itself changes rectangles that count as inputs. Keeping `_current` instead would
        // show a difference in the next frame and run the layout again for nothing.
        Note(root, root.Inputs);
    }
}

} // namespace qv::platform
