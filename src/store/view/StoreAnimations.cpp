/*
 * Plays the store popup's opening, closing and tab switches through one shared sequence. Show and
 * Hide stagger the rows by their index and fade the blackout and the card, ShowTab cross-fades the
 * panes, and the immediate variants set the end state without tweens. A move that needs the
 * sequence kills the one before it, so two runs do not pull at the same alpha. ShowTab gives way
 * to a running sequence instead of replacing it.
 */
#include "store/view/StoreAnimations.h"

#include "core/screen/CameraScaler.h"
#include "core/timing/CurveTimeline.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

#include <array>

namespace qv {

using namespace platform;

namespace {

// A null group is passed over, so the callers can run through panes that are not set.
void SetActive(CanvasGroup* group, bool active) {
    if (group)
        group->GetGameObject().SetActive(active);
}

} // namespace

StoreAnimations::StoreAnimations()
    : _buttonShowTranslateCurve(CurveTimeline::MakeEase(0.002f, 0, 0.154f, 1.2f)),
      _buttonShowColorCurve(CurveTimeline::MakeEase(1, 0, 0.954f, 0.78f)),
      _buttonHideTranslateCurve(CurveTimeline::MakeEase(0.537f, -0.2f, 0.58f, 0.58f)),
      _buttonHideColorCurve(CurveTimeline::MakeEase(0.18f, 0.31f, 0.646f, 0.77f)) {}

void StoreAnimations::NewSequence() {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
}

void StoreAnimations::Show() {
    // A second Show while open would throw the rows back down and replay the rise.
    if (_isOpened)
        return;
    _isOpened = true;
    NewSequence();
    // The drop follows the screen's height scale: at 1.2 a row starts from -750 * 1.2 = -900.
    const float s = CameraScaler::HeightExpandScale();
    if (Content)
        Content->SetActive(true);
    for (CanvasGroup* group : {Background.Get(), Tab2Group.Get(), Tab3Group.Get()})
        if (group)
            group->SetAlpha(0);
    if (Blackout) {
        Blackout->GetGameObject().SetActive(true);
        Blackout->SetColor(Color::White().WithAlpha(0));
        _sequence.Insert(0, tween::Fade(Blackout, 1, Duration).SetEase(Ease::Linear));
    }
    if (Background)
        _sequence.Insert(0, tween::Fade(Background, 1, Duration).SetEase(Ease::Linear));
    for (std::size_t i = 0; i < RowsContainers.size(); ++i) {
        RectTransform* row = RowsContainers[i];
        if (!row)
            continue;
        row->AnchoredPosition = {0, -RowDrop * s};
        // Later rows start earlier: row 0 at 0.1333, row 1 at 0.1, row 2 at 0.0667. Three rows are
        // done at 0.1333 + 0.1667 = 0.3.
        _sequence.Insert(RowStart - RowStep * static_cast<float>(i),
                         tween::AnchoredPositionY(row, 0, Duration).SetEase(_buttonShowTranslateCurve));
    }
    for (std::size_t i = 0; i < RowsGroups.size(); ++i) {
        CanvasGroup* group = RowsGroups[i];
        if (!group)
            continue;
        group->SetAlpha(0);
        _sequence.Insert(RowStart - RowStep * static_cast<float>(i),
                         tween::Fade(group, 1, Duration).SetEase(_buttonShowColorCurve));
    }
}

void StoreAnimations::Hide() {
    _isOpened = false;
    NewSequence();
    const float s = CameraScaler::HeightExpandScale();
    // The stagger runs the other way from Show: row 0 leaves at 0, row 1 at 0.0333, row 2 at
    // 0.0667.
    for (std::size_t i = 0; i < RowsContainers.size(); ++i)
        if (RectTransform* row = RowsContainers[i])
            _sequence.Insert(RowStep * static_cast<float>(i),
                             tween::AnchoredPositionY(row, -RowDrop * s, Duration).SetEase(_buttonHideTranslateCurve));
    for (std::size_t i = 0; i < RowsGroups.size(); ++i)
        if (CanvasGroup* group = RowsGroups[i])
            _sequence.Insert(RowStep * static_cast<float>(i),
                             tween::Fade(group, 0, Duration).SetEase(_buttonHideColorCurve));
    for (CanvasGroup* group : {Background.Get(), Tab2Group.Get(), Tab3Group.Get()})
        if (group)
            _sequence.Insert(0, tween::Fade(group, 0, Duration).SetEase(Ease::Linear));
    if (Blackout)
        _sequence.Insert(0, tween::Fade(Blackout, 0, Duration).SetEase(Ease::Linear));
    // Appended, so it runs after the last inserted tween has ended. Switching Content off any
    // sooner would cut the rows' exit short.
    _sequence.AppendCallback([this] {
        if (Content)
            Content->SetActive(false);
        if (Blackout)
            Blackout->GetGameObject().SetActive(false);
    });
}

void StoreAnimations::HideImmediately() {
    _isOpened = false;
    // The running sequence goes first, or its tweens could overwrite the alpha set below.
    NewSequence();
    if (Blackout) {
        Blackout->GetGameObject().SetActive(false);
        Blackout->SetColor(Color::White().WithAlpha(0));
    }
    if (Content)
        Content->SetActive(false);
}

void StoreAnimations::UpdateTabs(int index) {
    if (index < 1 || index > 4)
        return;
    const std::array<Button*, 3> labels{Tab1.Get(), Tab2.Get(), Tab3.Get()};
    const std::array<Localize*, 3> fonts{Tab1Loc.Get(), Tab2Loc.Get(), Tab3Loc.Get()};
    for (int i = 0; i < 3; ++i) {
        const bool selected = i + 1 == index;
        if (Localize* loc = fonts[i]) {
            loc->SetSecondaryTerm(selected ? SelectedFont : UnselectedFont);
            if (Text* text = loc->GetComponent<Text>())
                text->SetColor(selected ? SelectedColor : UnselectedColor);
        }
        // The selected tab is locked, so it cannot ask for its own pane again. With index 4 no
        // label matches and all three stay pressable.
        if (labels[i])
            labels[i]->SetInteractable(!selected);
    }
}

// Leaves the sequence alone, so an opening under way goes on. Index 4 hides all three panes.
void StoreAnimations::ShowTabImmediately(int index) {
    UpdateTabs(index);
    const std::array<CanvasGroup*, 3> panes{Tab1Group.Get(), Tab2Group.Get(), Tab3Group.Get()};
    for (int i = 0; i < 3; ++i) {
        const bool shown = i + 1 == index;
        if (panes[i])
            panes[i]->SetAlpha(shown ? 1 : 0);
        SetActive(panes[i], shown);
    }
    if (index == 3)
        Log::Info("ShowTab3Immediately");
    else if (index == 4)
        Log::Info("ShowTab4Immediately");
}

void StoreAnimations::ShowTab(int index) {
    // Checked before UpdateTabs, so a press during another move changes neither the labels nor the
    // panes.
    if (_sequence.IsPlaying())
        return;
    NewSequence();
    UpdateTabs(index);
    const std::array<CanvasGroup*, 3> panes{Tab1Group.Get(), Tab2Group.Get(), Tab3Group.Get()};
    // The outgoing pane has to stay active while it fades; the callback below switches off the
    // ones left at zero.
    for (CanvasGroup* pane : panes)
        SetActive(pane, true);
    for (int i = 0; i < 3; ++i)
        if (panes[i])
            _sequence.Insert(0, tween::Fade(panes[i], i + 1 == index ? 1.0f : 0.0f, Duration).SetEase(Ease::Linear));
    // Reads the panes from the members again, because it runs after ShowTab has returned and its
    // local array is gone.
    _sequence.AppendCallback([this, index] {
        const std::array<CanvasGroup*, 3> shown{Tab1Group.Get(), Tab2Group.Get(), Tab3Group.Get()};
        for (int i = 0; i < 3; ++i)
            if (i + 1 != index)
                SetActive(shown[i], false);
    });
}

} // namespace qv
