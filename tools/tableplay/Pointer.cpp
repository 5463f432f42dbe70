#include "tableplay/Pointer.h"

#include "platform/Engine.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Layouts.h"

#include <algorithm>

namespace qv::tableplay {

using namespace platform;

namespace {

// Below this the object is not seen.
constexpr float VisibleAlpha = 0.5f;

// The most opaque graphic of the object and of what it holds, under their own canvas groups: a control's graphic
// may be a clear area that takes the presses while its children draw it (a toggle's box and label).
float DrawnAlpha(const GameObject& object) {
    const auto* graphic = object.GetComponent<Graphic>();
    float alpha = graphic ? graphic->DrawColor().a : 0;
    for (const GameObject* child : object.Children())
        if (child->ActiveSelf())
            alpha = std::max(alpha, DrawnAlpha(*child));
    if (const auto* group = object.GetComponent<CanvasGroup>())
        alpha *= group->Alpha();
    return alpha;
}

float AlphaOf(const GameObject& object) {
    float alpha = DrawnAlpha(object);
    for (const GameObject* at = object.Parent(); at; at = at->Parent())
        if (const auto* group = at->GetComponent<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

} // namespace

Vector2 ScreenPointOf(const GameObject& object) {
    Service<Layouts>().OnFrame(FramePhase::Layout); // What was built since the last frame, laid out as it would show.
    if (const RectTransform* rect = object.GetRectTransform())
        return ScreenSpace::Bounds(*rect).Center();
    return ScreenSpace::LocalToScreen(object.GetTransform()).Origin.XY();
}

std::string WhyNotPressable(const GameObject* object) {
    if (!object)
        return "it is not there";
    if (!object->ActiveInHierarchy())
        return "'" + object->Path() + "' is switched off";
    if (AlphaOf(*object) < VisibleAlpha)
        return "'" + object->Path() + "' is faded out";
    const GameObject* hit = PointerRouter::ObjectAt(ScreenPointOf(*object));
    if (!hit)
        return "the pointer at '" + object->Path() + "' hits nothing";
    if (!hit->IsInSubtreeOf(*object))
        return "the pointer at '" + object->Path() + "' hits '" + hit->Path() + "'";
    if (const auto* control = object->GetComponentInParent<Control>(); control && !control->IsUsable())
        return "'" + object->Path() + "' is locked";
    return {};
}

} // namespace qv::tableplay
