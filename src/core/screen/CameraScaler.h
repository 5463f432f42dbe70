#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace qv {

// The safe area's size in world units, in the table's frame and in the menus'. Each frame keeps its height on a
// screen that is wide enough, and its width on a narrower one. As a component it sizes the main camera once.
class CameraScaler : public platform::Component {
public:
    static constexpr float ReferenceHeightInUnit = 640;
    static constexpr float ReferenceWidthInUnit = 1138;
    static constexpr float ReferenceHeightInUnit2 = 750;
    static constexpr float ReferenceWidthInUnit2 = 1334;

    // In pixels. Only the left and right insets count.
    static platform::Rect SafeArea();

    // The table's frame.
    static float SafeWidhtExpand640();
    static float SafeHeightExpand640();
    static float SafeHeight640() { return SafeHeightExpand640(); }
    static float ScreenHeight640() { return SafeHeightExpand640(); }
    static float ScreenWidth640();

    // How far right of the screen's centre the safe area's centre lies.
    static float SafeCenter();

    // The menus' frame.
    static float GetWidhtInUnitExpand();
    static float GetHeightInUnitExpand();
    static float GetWidhtInUnitNoSafeAreaExpand();
    static float HeightExpandScale() { return GetHeightInUnitExpand() / ReferenceHeightInUnit2; }

    // The width at the reference height, however narrow.
    static float WidhtInUnit2();

private:
    void Start() override;
};

} // namespace qv
