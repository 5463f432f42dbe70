/*
 * Holds a group's opacity within 0 to 1 and tells whether the groups around an object let it be
 * used.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"

namespace qv::platform {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

// The first enabled, locked group ends the climb; a disabled group locks nothing.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable)
        return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

std::string CanvasGroup::Describe() const {
    return Description().Add("alpha", _alpha).Flag("locked", !Interactable).Flag("passes-pointer", !BlocksRaycasts);
}

} // namespace qv::platform
