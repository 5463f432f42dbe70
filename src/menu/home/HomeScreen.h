#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {

// Fits the home screen to the screen's shape and reports its start button.
class HomeScreen : public platform::Component {
public:
    // Beside the mini-profile's column, in units of the 750-high frame.
    static constexpr float ProfileColumn = 390;

    platform::Ref<platform::RectTransform> Container;
    platform::Ref<platform::Text> Label1, Label2, Label3;

    void SendStartGameButtonClickEvent();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
};

} // namespace qv
