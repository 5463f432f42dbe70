/*
 * Rewrites the pointer flags of the images and texts below its object, then removes itself.
 * Disable clears widely and relies on Enable to give the buttons their flags back.
 */
#include "core/feedback/DisableRaycastTarget.h"

#include "platform/input/EventTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace qv {

using namespace platform;

namespace {

// Children that are off count too, since this component will be gone when they are switched on.
constexpr bool IncludeInactive = true;

void MakeButtonsCatch(const GameObject& root) {
    for (const Button* button : root.GetComponentsInChildren<Button>(IncludeInactive)) {
        // The target graphic may sit on another object, so it is set apart from the button's own
        // image.
        if (button->TargetGraphic)
            button->TargetGraphic->RaycastTarget = true;
        if (auto* image = button->GetComponent<Image>())
            image->RaycastTarget = true;
    }
}

} // namespace

void DisableRaycastTarget::Disable() {
    const GameObject& root = GetGameObject();
    // Works both ways: an image beside an event trigger or scroll view is switched on even if it
    // was off.
    for (Image* image : root.GetComponentsInChildren<Image>(IncludeInactive))
        image->RaycastTarget = image->GetComponent<EventTrigger>() || image->GetComponent<ScrollView>();
    for (Text* text : root.GetComponentsInChildren<Text>(IncludeInactive))
        text->RaycastTarget = false;
    Enable(); // Last, so that a button whose only face is a child stays clickable.
}

void DisableRaycastTarget::Enable() {
    MakeButtonsCatch(GetGameObject());
    // Must stay the last step, as the component is gone afterwards.
    DestroyImmediate();
}

} // namespace qv
