/*
 * Holds the timings, colours, widget references and the one sequence behind the store's moves. The
 * references are filled from outside, and a widget left unset is skipped by the methods. The
 * numbered calls come down to ShowTab, which fades, or ShowTabImmediately, which does not.
 */
#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

#include <vector>

namespace qv {

// The store's opening, closing and pane switches: the rows rise from below, the panes cross-fade.
class StoreAnimations : public PopupAnim {
public:
    static constexpr float Duration = 0.1667f;
    // Row i starts to rise at RowStart - RowStep * i. That stays above zero up to the fifth row:
    // 0.1333 - 4 * 0.0333 = 0.0001.
    static constexpr float RowStart = 0.1333f;
    static constexpr float RowStep = 0.0333f;
    static constexpr float RowDrop = 750;
    // The channels are 239, 242 and 249 out of 255.
    static inline const platform::Color SelectedColor{0.9372549f, 0.9490196f, 0.9764706f, 1};
    static inline const platform::Color UnselectedColor{1, 1, 1, 0.5f};
    static constexpr const char* SelectedFont = "HelveticaNeueCyr-Medium SDF";
    static constexpr const char* UnselectedFont = "HelveticaNeueCyr-Roman SDF";

    platform::Ref<platform::GameObject> Content;
    platform::Ref<platform::CanvasGroup> Background;
    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::Button> Tab1, Tab2, Tab3;
    platform::Ref<platform::Localize> Tab1Loc, Tab2Loc, Tab3Loc;
    platform::Ref<platform::CanvasGroup> Tab1Group, Tab2Group, Tab3Group;
    // Walked by index alongside RowsGroups: entry i of both lists must belong to the same row, or
    // its move and its fade start at different times.
    std::vector<platform::Ref<platform::RectTransform>> RowsContainers;
    std::vector<platform::Ref<platform::CanvasGroup>> RowsGroups;

    StoreAnimations();

    void Show() override;
    void Hide() override;
    void HideImmediately() override;

    void ShowTab1() { ShowTab(1); }
    void ShowTab2() { ShowTab(2); }
    void ShowTab3() { ShowTab(3); }
    void ShowTab4() { ShowTab(4); }
    void ShowTab1Immediately() { ShowTabImmediately(1); }
    void ShowTab2Immediately() { ShowTabImmediately(2); }
    void ShowTab3Immediately() { ShowTabImmediately(3); }
    void ShowTab4Immediately() { ShowTabImmediately(4); }

    // 1 to 3 selects that label, 4 none; anything else changes nothing.
    void UpdateTabs(int index);

    bool IsPlaying() const { return _sequence.IsPlaying(); }

private:
    void ShowTab(int index);
    void ShowTabImmediately(int index);
    void NewSequence();

    platform::EaseFunction _buttonShowTranslateCurve;
    platform::EaseFunction _buttonShowColorCurve;
    platform::EaseFunction _buttonHideTranslateCurve;
    platform::EaseFunction _buttonHideColorCurve;
    // Shared by opening, closing and tab fades; IsPlaying and the guard in ShowTab both look at
    // it.
    platform::Sequence _sequence;
};

} // namespace qv
