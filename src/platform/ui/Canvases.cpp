/*
 * Lists the graphics on enabled canvases in drawing order, and finds the one under a point from
 * the same list. Collect walks each root canvas's tree and hands inherited state down by value;
 * SortByLayer then groups the result by canvas. The canvases are refitted on a screen change and
 * in the Poll and Layout phases, so that the maps to the screen are current.
 */
#include "platform/ui/Canvases.h"

#include "platform/graphics/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

#include <algorithm>
#include <tuple>

namespace qv::platform {

namespace {

// `state` arrives as the parent's, but with `ToScreen` already that of `object`.
void Collect(const GameObject& object, PlacedGraphic state, std::vector<PlacedGraphic>& placed) {
    if (auto* canvas = object.GetComponent<Canvas>()) {
        // A disabled nested canvas hides its whole subtree, not only its own graphic.
        if (!canvas->IsActiveAndEnabled())
            return;
        // A canvas with its own order also leaves the masks above it, but the alpha and pointer
        // state of the outer groups still apply.
        if (canvas->OverrideSorting) {
            state.Layer = canvas;
            state.Clip.reset();
        }
    }
    // `state` is a copy, so this reaches only this object and its subtree: a group of 0.5 inside
    // one of 0.5 gives 0.25.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        state.Alpha *= group->Alpha();
        state.BlocksRaycasts &= group->BlocksRaycasts;
    }
    state.Source = object.GetComponent<Graphic>();
    if (state.Source && state.Source->IsActiveAndEnabled())
        placed.push_back(state);

    // Comes after the object's own graphic is listed, so a mask clips its children and not itself.
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->Enabled() && object.GetRectTransform()) {
        const Rect bounds = state.ToScreen.MapBounds(object.GetRectTransform()->LocalRect());
        state.Clip = state.Clip ? state.Clip->Intersection(bounds) : bounds;
    }
    // Kept aside because the loop overwrites `state.ToScreen`; without it each child would be
    // placed relative to its previous sibling.
    const Affine toScreen = state.ToScreen;
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) {
            state.ToScreen = toScreen * child->GetTransform().LocalToParent();
            Collect(*child, state, placed);
        }
    }
}

bool Catches(const PlacedGraphic& graphic, Vector2 point) {
    if (!graphic.BlocksRaycasts || !graphic.Source->RaycastTarget || (graphic.Clip && !graphic.Clip->Contains(point)))
        return false;
    // The clip is tested in pixels, the rectangle in the graphic's own space. A point that cannot
    // be mapped back is a miss.
    const auto local = graphic.ToScreen.UnmapPoint(point);
    return local && graphic.Source->LocalRect().Contains(*local);
}

} // namespace

Canvases::Canvases() {
    Service<Screen>().Changed.Subscribe(this, &Canvases::FitToScreen);
}

std::vector<PlacedGraphic> Canvases::DrawOrder() const {
    std::vector<PlacedGraphic> placed;
    DrawOrder(placed);
    return placed;
}

void Canvases::DrawOrder(std::vector<PlacedGraphic>& placed) const {
    placed.clear();
    for (Canvas* canvas : All())
        if (canvas->IsRoot())
            Collect(canvas->GetGameObject(),
                    {.Layer = canvas, .ToScreen = canvas->WorldToScreen() * canvas->GetTransform().LocalToWorld()},
                    placed);
    SortByLayer(placed);
}

// Sorts whole canvases; the graphics of one keep their tree order. Layers are few: each is sorted in by insertion.
void Canvases::SortByLayer(std::vector<PlacedGraphic>& placed) const {
    // False sorts before true, so camera canvases come first. Among those of equal order the
    // larger z is drawn first: z 10 gives -10, ahead of -5 for z 5.
    const auto key = [](const Canvas* layer) {
        const bool overlay = !layer->ViewCamera();
        return std::tuple(overlay, layer->SortingOrder, overlay ? 0 : -layer->GetTransform().Position().z);
    };
    _layers.clear();
    for (const PlacedGraphic& graphic : placed) {
        if (std::ranges::find(_layers, graphic.Layer) != _layers.end())
            continue;
        // The strict comparison leaves canvases with equal keys in the order in which they were
        // first met.
        auto at = _layers.end();
        while (at != _layers.begin() && key(graphic.Layer) < key(*(at - 1)))
            --at;
        _layers.insert(at, graphic.Layer);
    }
    // Swapping lets both buffers keep their capacity. The copy below then takes one layer at a
    // time, which preserves the tree order within it.
    _unsorted.swap(placed);
    placed.clear();
    for (const Canvas* layer : _layers)
        std::ranges::copy_if(_unsorted, std::back_inserter(placed),
                             [&](const PlacedGraphic& graphic) { return graphic.Layer == layer; });
}

Graphic* Canvases::Raycast(Vector2 point) const {
    const auto placed = DrawOrder();
    // Searched from the back, since what is drawn last lies on top.
    const auto hit =
        std::find_if(placed.rbegin(), placed.rend(), [&](const auto& each) { return Catches(each, point); });
    return hit == placed.rend() ? nullptr : hit->Source;
}

void Canvases::OnFrame(FramePhase phase) {
    if (phase == FramePhase::Poll || phase == FramePhase::Layout)
        FitToScreen();
}

void Canvases::FitToScreen() {
    for (Canvas* canvas : All())
        canvas->FitToScreen();
}

} // namespace qv::platform
