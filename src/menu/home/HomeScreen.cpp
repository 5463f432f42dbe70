/*
 * Adjusts the home screen once at its start, choosing the label size from the screen's proportions
 * and the container's width from the camera's, and passes clicks on the start button to the
 * analytics.
 */
#include "menu/home/HomeScreen.h"

#include "accounts/services/AnalyticsManager.h"
#include "core/managers/Managers.h"
#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void HomeScreen::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("SendStartGameButtonClickEvent", &HomeScreen::SendStartGameButtonClickEvent);
}

void HomeScreen::Start() {
    const Screen& screen = Service<Screen>();
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // A 4:3 screen (1.33) gets the small size and a 3:2 screen (1.5) the large one.
    const float size = aspect < 1.49f ? 16 : 24;
    for (const Ref<Text>& label : {Label1, Label2, Label3})
        if (label)
            label->FontSize = size;
    if (Container) {
        const float w = CameraScaler::GetWidhtInUnitExpand();
        // Takes the profile column's share off the safe width: at a width of 1300, (1300 - 390) /
        // 1300 leaves 0.7 of it.
        Container->SizeDelta = {CameraScaler::SafeWidhtExpand640() * ((w - ProfileColumn) / w), 0};
    }
}

void HomeScreen::SendStartGameButtonClickEvent() {
    Managers::Instance()->Analytics()->SendStartGameButtonClickEvent();
}

} // namespace qv
