/*
 * Runs a three-tab accordion in which each tab has a header, a panel, an arrow and a cross. Target
 * positions are computed as a layout, which is either applied at once or reached through a tween
 * sequence. A press goes through the opened flags to decide between opening that tab and closing
 * them all. One sequence is shared by both animations, so whatever moves the tabs stops it first.
 * Tab numbers run from 1 to 3, while the arrays count from 0.
 */
#include "menu/selectgame/SelectGameAnimations.h"

#include "core/device/HapticManager.h"
#include "core/screen/CameraScaler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float TabTop = -48;
constexpr float PanelClosed = -22;
// How far each panel drops when opened, before scaling. At scale 1 the first panel goes to -440 -
// 22 = -462.
constexpr std::array<float, 3> PanelDrop = {440, 436, 432};

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Only the height changes; x keeps its value, and a missing rect is skipped.
void PutAtY(const Ref<RectTransform>& rect, float y) {
    if (rect)
        rect->AnchoredPosition = {rect->AnchoredPosition.x, y};
}

} // namespace

void SelectGameAnimations::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("SwitchTab1", &SelectGameAnimations::SwitchTab1);
    methods.Add("SwitchTab2", &SelectGameAnimations::SwitchTab2);
    methods.Add("SwitchTab3", &SelectGameAnimations::SwitchTab3);
    methods.Add("HideTabs", &SelectGameAnimations::HideTabs);
    methods.Add("ShowTab1Immediately", &SelectGameAnimations::ShowTab1Immediately);
    methods.Add("SetDefaultState", &SelectGameAnimations::SetDefaultState);
}

void SelectGameAnimations::Start() {
    // If a state was set before Start, for example by ShowTab1Immediately, it is kept instead of
    // being overwritten by the closed one.
    if (!_isStateInitiated)
        SetDefaultState();
}

float SelectGameAnimations::HeightScale() {
    // A negative value means not measured yet. After the first call the result is reused, so later
    // changes of screen size don't reach it.
    if (_heightScale < 0)
        _heightScale = CameraScaler::HeightExpandScale();
    return _heightScale;
}

float SelectGameAnimations::HeightScale2() {
    // Maps the height to a scale for the tab offsets: a height of 750 gives (750 - 96) / 654 = 1,
    // and 1077 gives 1.5.
    if (_heightScale2 < 0)
        _heightScale2 = (CameraScaler::GetHeightInUnitExpand() - 96) / 654;
    return _heightScale2;
}

const AnimationCurve& SelectGameAnimations::Curve() {
    if (!_curveBuilt) {
        _defaultCurve = AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
        _curveBuilt = true;
    }
    return _defaultCurve;
}

// At scale 1 the headers stand at -48, -262 and -480, with all panels at -22. Only the offsets
// between headers scale; the top margin stays fixed.
SelectGameAnimations::Layout SelectGameAnimations::ClosedLayout() {
    const float s2 = HeightScale2();
    return {{TabTop, -214 * s2 + TabTop, -432 * s2 + TabTop}, {PanelClosed, PanelClosed, PanelClosed}};
}

// The tab must be 1 to 3, as the table is indexed without a check. For tab 2 at scale 1 the
// headers go to 170, -48 and -702, and the second panel to -436 - 22 = -458 while the others stay
// at -22.
SelectGameAnimations::Layout SelectGameAnimations::OpenedLayout(int tab) {
    const float s2 = HeightScale2();
    Layout layout{};
    // The opened header goes to the top; those above move up, those below make room for its panel.
    static constexpr std::array<std::array<float, 3>, 3> places = {{
        {0, -654, -872},
        {218, 0, -654},
        {432, 218, 0},
    }};
    for (int t = 0; t < 3; ++t) {
        layout.Tabs[t] = places[tab - 1][t] * s2 + TabTop;
        layout.Panels[t] = PanelClosed;
    }
    layout.Panels[tab - 1] = -PanelDrop[tab - 1] * s2 + PanelClosed;
    return layout;
}

void SelectGameAnimations::Place(const Layout& layout) {
    const auto tabs = Tabs();
    const auto panels = Panels();
    for (int t = 0; t < 3; ++t) {
        PutAtY(tabs[t], layout.Tabs[t]);
        PutAtY(panels[t], layout.Panels[t]);
    }
}

// Passing 0 matches no tab, so all arrows show and all crosses hide.
void SelectGameAnimations::ShowMarks(int openedTab) {
    const std::array<Ref<GameObject>, 3> arrows = {Tab1Arrow, Tab2Arrow, Tab3Arrow};
    const std::array<Ref<GameObject>, 3> crosses = {Tab1Cross, Tab2Cross, Tab3Cross};
    for (int t = 0; t < 3; ++t) {
        SetActive(arrows[t], t + 1 != openedTab);
        SetActive(crosses[t], t + 1 == openedTab);
    }
}

void SelectGameAnimations::StopSequence() {
    if (_seq.IsActive())
        _seq.Kill();
}

void SelectGameAnimations::SetDefaultState() {
    // A sequence still running would go on moving the rects after they are placed, so it is
    // stopped before anything else.
    StopSequence();
    _opened = {};
    _isStateInitiated = true;
    SetActive(ArrowBack, true);
    ShowMarks(0);
    Place(ClosedLayout());
}

// Reaches the opened first tab with no tween and no haptic, and marks the state as set so that
// Start leaves it alone.
void SelectGameAnimations::ShowTab1Immediately() {
    StopSequence();
    _opened = {true, false, false};
    _isStateInitiated = true;
    SetActive(ArrowBack, false);
    ShowMarks(1);
    Place(OpenedLayout(1));
}

void SelectGameAnimations::ShowTab(int tab) {
    // The checked access throws for a tab outside 1 to 3, before the unchecked indexing further
    // down is reached.
    _opened.at(tab - 1) = true;
    StopSequence();
    HapticManager::Trigger(MyHapticType::Selection);
    SetActive(ArrowBack, false);
    const Layout layout = OpenedLayout(tab);
    const auto tabs = Tabs();
    const auto panels = Panels();
    _seq = Sequence::Create(this);
    for (int t = 0; t < 3; ++t) {
        if (tabs[t])
            _seq.Insert(0, tween::AnchoredPositionY(tabs[t], layout.Tabs[t], 16 * Frame).SetEase(Curve()));
        // The panel of the opened tab reaches its place in 3 frames, while the headers and the
        // other panels take 16, so it is already down while the headers still travel.
        if (panels[t])
            _seq.Insert(0, tween::AnchoredPositionY(panels[t], layout.Panels[t], (t + 1 == tab ? 3 : 16) * Frame)
                               .SetEase(Curve()));
    }
    // The two marks are picked now and copied into the callback, so they switch only when the
    // movement completes.
    const Ref<GameObject> arrow = std::array{Tab1Arrow, Tab2Arrow, Tab3Arrow}[tab - 1];
    const Ref<GameObject> cross = std::array{Tab1Cross, Tab2Cross, Tab3Cross}[tab - 1];
    _seq.OnComplete([arrow, cross] {
        SetActive(arrow, false);
        SetActive(cross, true);
    });
    _seq.SetAutoKill(true);
    _seq.Play();
}

void SelectGameAnimations::ShowTab1() {
    ShowTab(1);
}

void SelectGameAnimations::ShowTab2() {
    ShowTab(2);
}

void SelectGameAnimations::ShowTab3() {
    ShowTab(3);
}

void SelectGameAnimations::HideTabs() {
    _opened = {};
    StopSequence();
    HapticManager::Trigger(MyHapticType::Selection);
    // When closing, the marks change at once, unlike in ShowTab; the back arrow alone waits for
    // the end.
    ShowMarks(0);
    const float s1 = HeightScale();
    _seq = Sequence::Create(this);
    for (const Ref<RectTransform>& panel : Panels())
        if (panel)
            _seq.Insert(3 * Frame, tween::AnchoredPositionY(panel, PanelClosed, 13 * Frame).SetEase(Curve()));
    const std::array<float, 3> closed = {TabTop, -262 * s1, -480 * s1};
    const auto tabs = Tabs();
    for (int t = 0; t < 3; ++t)
        if (tabs[t])
            _seq.Insert(0, tween::AnchoredPositionY(tabs[t], closed[t], 16 * Frame).SetEase(Curve()));
    _seq.OnComplete([arrow = ArrowBack] { SetActive(arrow, true); });
    _seq.SetAutoKill(true);
    _seq.Play();
}

// A press on a tab flagged as opened closes everything; otherwise that tab opens. HideTabs clears
// all the flags, so the next press on any tab opens it.
void SelectGameAnimations::SwitchTab(int tab) {
    if (_opened.at(tab - 1))
        HideTabs();
    else
        ShowTab(tab);
}

void SelectGameAnimations::SwitchTab1() {
    SwitchTab(1);
}

void SelectGameAnimations::SwitchTab2() {
    SwitchTab(2);
}

void SelectGameAnimations::SwitchTab3() {
    SwitchTab(3);
}

} // namespace qv
