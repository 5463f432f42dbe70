/*
 * Picks a label's font size by screen shape on start: 1024 by 768 is about 1.33 and takes
 * `SizeIPad`, 1920 by 1080 about 1.78 and takes `SizeIPhone`.
 */
#include "core/screen/IPadText.h"

#include "platform/Engine.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {
constexpr float NarrowestPhoneAspect = 1.49f;
}

void IPadText::Start() {
    if (!Label)
        Label = GetComponent<Text>();
    const Vector2 screen = Service<Screen>().Size();
    if (Label)
        Label->FontSize = screen.x / screen.y < NarrowestPhoneAspect ? SizeIPad : SizeIPhone;
}

} // namespace qv
