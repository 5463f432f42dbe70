/*
 * Animates the table's menu: the buttons slide in and out, and the settings and store panels grow
 * out of their buttons or open on their own. All transitions share `_sequence`, and each kills the
 * running one before it builds its own, so two never pull at the same parts. `_isOpen` marks the
 * menu as open and `_alone` a panel opened without it; with the active state of the panels they
 * decide what a step back closes. Parts that may be absent are skipped.
 */
#include "table/menu/GameMenuAnimations.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float VeilSeconds = 1.0f / 6;
constexpr Color VeilCleared = Color::White().WithAlpha(0);

// Switches the whole object that a component sits on. The overload below serves parts that are
// objects themselves.
template <class T>
void SwitchObject(const Ref<T>& part, bool on) {
    if (T* object = part.Get())
        object->GetGameObject().SetActive(on);
}

void SwitchObject(const Ref<GameObject>& part, bool on) {
    if (GameObject* object = part.Get())
        object->SetActive(on);
}

// An absent part counts as off, so `HideSequently` passes over a panel that isn't there.
bool IsObjectOn(const Ref<CanvasGroup>& part) {
    return part && part->GetGameObject().ActiveSelf();
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

} // namespace

// Fills the four curves that the easing methods read, so it has to run before the first `Show` or
// `Hide`.
void GameMenuAnimations::Awake() {
    _buttonShowTranslateCurve.SetCurve(0, 0.002f, 0, 0.154f, 1.2f);
    _buttonHideTranslateCurve.SetCurve(0, 0.537f, -0.2f, 0.58f, 0.58f);
    _buttonShowColorCurve.SetCurve(0, 1, 0, 0.954f, 0.78f);
    _buttonHideColorCurve.SetCurve(0, 0.18f, 0.31f, 0.646f, 0.77f);
}

// Turns elapsed time into a share of the whole, so 0.1 of 0.4 seconds reads the curve at 0.25. The
// duration must not be zero. The three methods below do the same with their own curves.
float GameMenuAnimations::CustomEaseButtonTranslateShow(float time, float duration) const {
    return _buttonShowTranslateCurve.GetCurvePercent(0, time / duration);
}

float GameMenuAnimations::CustomEaseButtonTranslateHide(float time, float duration) const {
    return _buttonHideTranslateCurve.GetCurvePercent(0, time / duration);
}

float GameMenuAnimations::CustomEaseButtonColorShow(float time, float duration) const {
    return _buttonShowColorCurve.GetCurvePercent(0, time / duration);
}

float GameMenuAnimations::CustomEaseButtonColorHide(float time, float duration) const {
    return _buttonHideColorCurve.GetCurvePercent(0, time / duration);
}

EaseFunction GameMenuAnimations::CurveEase(float (GameMenuAnimations::*ease)(float, float) const) const {
    // The sequence that uses it ends with this component.
    return [this, ease](float time, float duration) { return (this->*ease)(time, duration); };
}

// Sets the places of the containers only. The animations move the buttons, between `HiddenY` and
// 0.
void GameMenuAnimations::UpdateState() {
    for (int i = 0; i < ButtonCount; ++i)
        if (RectTransform* slot = ButtonContainers[i])
            slot->AnchoredPosition = {0, SlotY[i]};
}

void GameMenuAnimations::Show() {
    UpdateState();
    _isOpen = true;
    _alone = false;
    // If a `Hide` is still running, its closing callback would switch off the parts that are
    // turned on next.
    _sequence.Kill();
    SwitchObject(HideBackground, true);
    SwitchObject(Container, true);
    // Opening a panel fades this group to 0, so it has to be made visible again.
    SetAlpha(ContainerGroup, 1);
    SwitchObject(RaycastBlock, true);
    SwitchObject(Blackout2, true);
    if (Blackout2)
        Blackout2->SetColor(VeilCleared);

    _sequence = Sequence::Create(this);
    if (Blackout2)
        _sequence.Insert(0, tween::Fade(Blackout2, 1, VeilSeconds).SetEase(Ease::Linear));
    for (int i = 0; i < ButtonCount; ++i) {
        // Button 0 starts at `FirstButtonStart`, button 1 one stagger earlier and button 2 two
        // staggers earlier, so the last button comes in first. `FirstButtonStart` has to be at
        // least the stagger times the last index, or a start would be negative.
        const float start = FirstButtonStart - ButtonStagger * static_cast<float>(i);
        if (RectTransform* button = Buttons[i]) {
            // Placed at once rather than by the tween, so the button doesn't show at its old place
            // while it waits for its start.
            button->AnchoredPosition = {0, HiddenY};
            _sequence.Insert(start, tween::AnchoredPositionY(button, 0, ButtonSeconds)
                                        .SetEase(CurveEase(&GameMenuAnimations::CustomEaseButtonTranslateShow)));
        }
        if (CanvasGroup* group = ButtonGroups[i]) {
            group->SetAlpha(0);
            _sequence.Insert(start, tween::Fade(group, 1, ButtonSeconds)
                                        .SetEase(CurveEase(&GameMenuAnimations::CustomEaseButtonColorShow)));
        }
    }
}

void GameMenuAnimations::Hide() {
    _isOpen = false;
    _alone = false;
    // Stops blocking input at once, while the visible parts stay on until the buttons are out.
    SwitchObject(RaycastBlock, false);
    _sequence.Kill();

    _sequence = Sequence::Create(this);
    for (int i = 0; i < ButtonCount; ++i) {
        // The reverse of `Show`: button 0 leaves at 0, button 1 after one stagger, button 2 after
        // two.
        const float start = ButtonStagger * static_cast<float>(i);
        if (RectTransform* button = Buttons[i])
            _sequence.Insert(start, tween::AnchoredPositionY(button, HiddenY, ButtonSeconds)
                                        .SetEase(CurveEase(&GameMenuAnimations::CustomEaseButtonTranslateHide)));
        if (CanvasGroup* group = ButtonGroups[i])
            _sequence.Insert(start, tween::Fade(group, 0, ButtonSeconds)
                                        .SetEase(CurveEase(&GameMenuAnimations::CustomEaseButtonColorHide)));
    }
    if (Blackout2)
        _sequence.Insert(0, tween::Fade(Blackout2, 0, VeilSeconds).SetEase(Ease::Linear));
    // The last button leaves last; the parts go off once it is out.
    _sequence.InsertCallback(ButtonStagger * (ButtonCount - 1) + ButtonSeconds, [this] {
        SwitchObject(HideBackground, false);
        SwitchObject(Container, false);
        SwitchObject(Blackout2, false);
    });
}

// Closes one layer per call, the topmost first: a panel opened alone, then settings, then the
// store, and the menu itself last. Closing a panel leaves `_isOpen` as it is, so a later call can
// close the menu.
void GameMenuAnimations::HideSequently() {
    if (_alone)
        HideAlone();
    else if (IsObjectOn(ContentSettings))
        HideSettings();
    else if (IsObjectOn(ContentStore))
        HideStore();
    else
        Hide();
}

void GameMenuAnimations::OnClickBlackout() {
    // `Hide` and `HideAlone` clear both flags as they start, so clicks while the menu fades away
    // do nothing.
    if (_isOpen || _alone)
        HideSequently();
}

// Puts everything off without animation, whatever was open, and also ends `HideAlone`. The alpha
// of `ContainerGroup` is left alone, since `Show` and `ShowAlone` set it themselves.
void GameMenuAnimations::HideImmediately() {
    _isOpen = false;
    _alone = false;
    _sequence.Kill();
    SwitchObject(RaycastBlock, false);
    SwitchObject(Blackout2, false);
    if (Blackout2)
        Blackout2->SetColor(VeilCleared);
    SwitchObject(Container, false);
    SwitchObject(HideBackground, false);
    SwitchObject(BackgroudSettings, false);
    SwitchObject(ContentSettings, false);
    SwitchObject(WarningSettings, false);
    SwitchObject(BackgroudStore, false);
    SwitchObject(ContentStore, false);
}

void GameMenuAnimations::CoverButton(RectTransform& background, int button) const {
    // Copies `Position`, not the anchored position, which depends on each part's own parent and
    // anchors. Without the button the background keeps its place and still takes the button's
    // size.
    if (const RectTransform* source = Buttons[button])
        background.SetPosition(source->Position());
    background.SetSize(ButtonSize);
}

// Runs in two steps: up to `PanelSeconds` the menu fades out while the background grows from the
// button to its full size, then the content fades in over as long again. The menu is only made
// transparent, not switched off.
void GameMenuAnimations::ShowPanel(RectTransform* background, CanvasGroup* content, int button, Vector2 size) {
    _sequence.Kill();
    if (background) {
        background->GetGameObject().SetActive(true);
        CoverButton(*background, button);
    }
    if (content) {
        content->GetGameObject().SetActive(true);
        // The content's fade starts only at `PanelSeconds`, so it has to be transparent until
        // then.
        content->SetAlpha(0);
    }

    _sequence = Sequence::Create(this);
    if (ContainerGroup)
        _sequence.Insert(0, tween::Fade(ContainerGroup, 0, PanelSeconds));
    if (background)
        _sequence.Insert(0, tween::AnchoredPosition(background, PanelPosition, PanelSeconds))
            .Insert(0, tween::SizeDelta(background, size, PanelSeconds));
    if (content)
        _sequence.Insert(PanelSeconds, tween::Fade(content, 1, PanelSeconds));
}

// Plays `ShowPanel` backwards: first the content fades out and the menu returns, then the
// background shrinks onto its button.
void GameMenuAnimations::HidePanel(RectTransform* background, CanvasGroup* content, int button, GameObject* warning) {
    _sequence.Kill();
    SwitchObject(HideBackground, true);
    SwitchObject(Container, true);

    _sequence = Sequence::Create(this);
    if (ContainerGroup)
        _sequence.Insert(0, tween::Fade(ContainerGroup, 1, PanelSeconds));
    if (content)
        _sequence.Insert(0, tween::Fade(content, 0, PanelSeconds));
    if (background) {
        const RectTransform* source = Buttons[button];
        // Without the button the target is the background's own position, so it shrinks where it
        // stands.
        const Vector3 to = source ? source->Position() : background->Position();
        _sequence.Insert(PanelSeconds, tween::Move(background, to, PanelSeconds))
            .Insert(PanelSeconds, tween::SizeDelta(background, ButtonSize, PanelSeconds));
    }
    // The callback runs later, when a part may be gone, so it keeps references that `SwitchObject`
    // can test instead of the raw pointers.
    const Ref<RectTransform> backgroundRef = background;
    const Ref<CanvasGroup> contentRef = content;
    const Ref<GameObject> warningRef = warning;
    // Two steps of `PanelSeconds` have passed by now, so nothing is switched off while it still
    // moves. The warning goes too, so the settings don't reopen with it.
    _sequence.InsertCallback(2 * PanelSeconds, [backgroundRef, contentRef, warningRef] {
        SwitchObject(backgroundRef, false);
        SwitchObject(contentRef, false);
        SwitchObject(warningRef, false);
    });
}

void GameMenuAnimations::ShowSettings() {
    SwitchObject(SettingsBackButton, true);
    // The 1 is the index of the button that the panel grows from. `HideSettings` has to pass the
    // same one, or the panel would shrink onto another button; the store uses 2 in both.
    ShowPanel(BackgroudSettings, ContentSettings, 1, SettingsSize);
}

void GameMenuAnimations::HideSettings() {
    HidePanel(BackgroudSettings, ContentSettings, 1, WarningSettings);
}

void GameMenuAnimations::ShowStore() {
    ShowPanel(BackgroudStore, ContentStore, 2, StoreSize);
}

void GameMenuAnimations::HideStore() {
    // The store has no warning part, and a null one is skipped at the end.
    HidePanel(BackgroudStore, ContentStore, 2, nullptr);
}

void GameMenuAnimations::ShowSettingsImmediately() {
    // Alone, Back closes the panel with the menu, so it shows.
    SwitchObject(SettingsBackButton, true);
    ShowAlone(BackgroudSettings, ContentSettings, SettingsAloneSize);
}

void GameMenuAnimations::ShowStoreImmediately() {
    ShowAlone(BackgroudStore, ContentStore, StoreSize);
}

// Opens a panel with no button to grow from: the background stands at its final place and size at
// once, and just the content and the veil fade in. `_alone` makes the next step back close
// everything instead of returning to the menu.
void GameMenuAnimations::ShowAlone(RectTransform* background, CanvasGroup* content, Vector2 size) {
    _sequence.Kill();
    _alone = true;
    SwitchObject(HideBackground, true);
    SwitchObject(Container, true);
    SwitchObject(RaycastBlock, true);
    // The veil fades in below; switched off, it would not be seen.
    SwitchObject(Blackout2, true);
    // The container is switched on but kept transparent, so the menu's buttons don't show behind
    // the panel.
    SetAlpha(ContainerGroup, 0);
    if (background) {
        background->GetGameObject().SetActive(true);
        background->AnchoredPosition = PanelPosition;
        background->SetSize(size);
    }
    if (content) {
        content->GetGameObject().SetActive(true);
        content->SetAlpha(0);
    }

    _sequence = Sequence::Create(this);
    if (content)
        _sequence.Insert(0, tween::Fade(content, 1, PanelSeconds));
    if (Blackout2)
        _sequence.Insert(0, tween::Fade(Blackout2, 1, VeilSeconds).SetEase(Ease::Linear));
}

// The panel and the veil fade out together; then everything is off, as after `HideImmediately`.
void GameMenuAnimations::HideAlone() {
    // Cleared at the start, so a click during the fade doesn't begin it again.
    _alone = false;
    _sequence.Kill();
    SwitchObject(RaycastBlock, false);
    _sequence = Sequence::Create(this);
    // Either panel may be the one that is open, so both are tried and an inactive one is passed
    // over.
    for (CanvasGroup* content : {ContentSettings.Get(), ContentStore.Get()})
        if (content && content->GetGameObject().ActiveSelf())
            _sequence.Insert(0, tween::Fade(content, 0, PanelSeconds));
    if (Blackout2)
        _sequence.Insert(0, tween::Fade(Blackout2, 0, VeilSeconds).SetEase(Ease::Linear));
    _sequence.InsertCallback(PanelSeconds, [this] { HideImmediately(); });
}

} // namespace qv
