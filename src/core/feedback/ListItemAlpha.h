#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

namespace qv {

// Fades a list row out as it slides over a line.
class ListItemAlpha : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> CanvasGroup;
    platform::Ref<platform::RectTransform> TopLine;
    platform::Ref<platform::RectTransform> ThisRect;

protected:
    void Update() override;
};

} // namespace qv
