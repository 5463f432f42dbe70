/*
 * Keeps the references, the opened flags and the single tween sequence needed to move three tabs
 * between layouts. A layout is one number per tab header and one per button panel; OpenedLayout
 * and ClosedLayout produce such sets, and Place takes one. Callers number the tabs from 1, while
 * the arrays count from 0.
 */
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <array>

namespace qv {

// Opens and closes the select-game screen's three tabs with short moves of their headers and button panels.
class SelectGameAnimations : public platform::Component {
public:
    platform::Ref<platform::GameObject> ArrowBack;
    platform::Ref<platform::RectTransform> Tab1, Tab2, Tab3;
    platform::Ref<platform::GameObject> Tab1Arrow, Tab2Arrow, Tab3Arrow;
    platform::Ref<platform::GameObject> Tab1Cross, Tab2Cross, Tab3Cross;
    platform::Ref<platform::RectTransform> Tab1HideButtons, Tab2HideButtons, Tab3HideButtons;
    // The float numerator matters: an integer 1 / 60 would give 0 instead of about 0.0167.
    float Frame = 1.0f / 60;

    void SwitchTab1();
    void SwitchTab2();
    void SwitchTab3();
    void ShowTab1();
    void ShowTab2();
    void ShowTab3();
    void HideTabs();
    void ShowTab1Immediately();
    void SetDefaultState();

    // Tab 3 reads _opened[2]; a number outside 1 to 3 makes at() throw std::out_of_range.
    bool IsTabOpened(int tab) const { return _opened.at(tab - 1); }
    // IsPlaying is asked only of a sequence that is still active.
    bool IsPlaying() const { return _seq.IsActive() && _seq.IsPlaying(); }

    // Cached once computed.
    float HeightScale();
    float HeightScale2();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    struct Layout {
        std::array<float, 3> Tabs;
        std::array<float, 3> Panels;
    };

    Layout OpenedLayout(int tab);
    Layout ClosedLayout();
    // Built afresh from the public references, in the same order as Layout and _opened.
    std::array<platform::Ref<platform::RectTransform>, 3> Tabs() const { return {Tab1, Tab2, Tab3}; }
    std::array<platform::Ref<platform::RectTransform>, 3> Panels() const {
        return {Tab1HideButtons, Tab2HideButtons, Tab3HideButtons};
    }
    const platform::AnimationCurve& Curve();
    void Place(const Layout& layout);
    void ShowMarks(int openedTab);
    void StopSequence();
    void ShowTab(int tab);
    void SwitchTab(int tab);

    platform::AnimationCurve _defaultCurve;
    bool _curveBuilt = false;
    platform::Sequence _seq;
    std::array<bool, 3> _opened{};
    float _heightScale = -1;
    float _heightScale2 = -1;
    bool _isStateInitiated = false;
};

} // namespace qv
