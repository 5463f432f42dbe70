/*
 * Slides the login, registration and recovery panels and the country chooser in and out. Each
 * public move builds one sequence from parts that start together and keeps it in `_sequence`.
 * While that one plays, further calls are dropped, except HideBoth, which kills it and starts its
 * own. The three open flags change when a move starts, not when it ends, and at most one of them
 * is set.
 */
#include "accounts/authorization/AuthScreenAnimator.h"

#include "core/debug/QDebug.h"
#include "core/screen/CameraScaler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

namespace {

void SetActive(const Ref<RectTransform>& rect, bool active) {
    if (rect)
        rect->GetGameObject().SetActive(active);
}

void PutAtX(const Ref<RectTransform>& rect, float x) {
    if (rect)
        rect->AnchoredPosition = {x, rect->AnchoredPosition.y};
}

} // namespace

void AuthScreenAnimator::Start() {
    // Move hands this curve to each tween, so Start has to run before the first one.
    _defaultCurve = AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

bool AuthScreenAnimator::IsPlaying() const {
    return _sequence.IsActive() && _sequence.IsPlaying();
}

// With a MiniProfileWidth of 200 and a screen width of 640 this is -440, to the left of the shown
// place at 0.
float AuthScreenAnimator::OffScreen() const {
    return MiniProfileWidth - CameraScaler::SafeWidhtExpand640();
}

Ref<RectTransform> AuthScreenAnimator::Container(Panel panel) const {
    switch (panel) {
    case Panel::Login:
        return LoginContainer;
    case Panel::Registration:
        return RegistrationContainer;
    default:
        return RecoverContainer;
    }
}

// Gives a reference, so Show can set the flag through it.
bool& AuthScreenAnimator::IsOpen(Panel panel) {
    switch (panel) {
    case Panel::Login:
        return _loginIsOpen;
    case Panel::Registration:
        return _registrationIsOpen;
    default:
        return _recoverIsOpen;
    }
}

Tween AuthScreenAnimator::Move(const Ref<RectTransform>& target, float x, float frames) const {
    return tween::AnchoredPositionX(target, x, Frames(frames)).SetEase(_defaultCurve);
}

Sequence AuthScreenAnimator::NewSequence() {
    _sequence = Sequence::Create(this);
    return _sequence;
}

// The panel is switched off only after its 10 frames of sliding. A panel that is not set gives an
// empty sequence, which callers can insert without a check.
Sequence AuthScreenAnimator::Hiding(const Ref<RectTransform>& panel) {
    Sequence hiding = Sequence::Create(this);
    if (!panel)
        return hiding;
    hiding.Append(Move(panel, OffScreen(), 10));
    hiding.AppendCallback([panel] { SetActive(panel, false); });
    return hiding;
}

void AuthScreenAnimator::ShowChooseCountry() {
    if (IsPlaying() || !ChooseCountry)
        return;
    // Put at its starting place while not yet switched on; it then slides from 100 to -100 over 14
    // frames.
    ChooseCountry->AnchoredPosition = {100, 0};
    Sequence sequence = NewSequence();
    Sequence country = Sequence::Create(this);
    country.AppendCallback([rect = ChooseCountry] { SetActive(rect, true); });
    country.Append(Move(ChooseCountry, -100, 14));
    sequence.Insert(0, country);
    if (RegistrationFields) {
        Sequence fields = Sequence::Create(this);
        // The fields start 10 frames in and move for 9, so they end at frame 19, after the chooser
        // has arrived.
        fields.AppendInterval(Frames(10));
        fields.Append(Move(RegistrationFields, -200, 9));
        sequence.Insert(0, fields);
    }
    sequence.SetAutoKill(true);
    sequence.Play();
}

void AuthScreenAnimator::HideChooseCountry() {
    if (IsPlaying() || !ChooseCountry)
        return;
    Sequence sequence = NewSequence();
    Sequence country = Sequence::Create(this);
    // Reverses the order of showing: the fields start back at once, and the chooser leaves from
    // frame 5 to 19 and is then switched off.
    country.AppendInterval(Frames(5));
    country.Append(Move(ChooseCountry, 100, 14));
    country.AppendCallback([rect = ChooseCountry] { SetActive(rect, false); });
    sequence.Insert(0, country);
    if (RegistrationFields)
        sequence.Insert(0, Move(RegistrationFields, 0, 10));
    sequence.SetAutoKill(true);
    sequence.Play();
}

void AuthScreenAnimator::Show(Panel panel) {
    if (IsPlaying() || IsOpen(panel))
        return;
    // Cleared together before the one is set, so two panels never count as open.
    _loginIsOpen = _registrationIsOpen = _recoverIsOpen = false;
    IsOpen(panel) = true;
    Sequence sequence = NewSequence();
    // Both other panels are sent off, whether or not they were open.
    for (Panel other : {Panel::Login, Panel::Registration, Panel::Recover})
        if (other != panel)
            sequence.Insert(0, Hiding(Container(other)));
    if (const Ref<RectTransform> shown = Container(panel)) {
        PutAtX(shown, OffScreen());
        Sequence showing = Sequence::Create(this);
        // Waits the 10 frames that Hiding takes, so the new panel enters once the old one has
        // left; the whole change lasts 20 frames.
        showing.AppendInterval(Frames(10));
        showing.AppendCallback([shown] { SetActive(shown, true); });
        showing.Append(Move(shown, 0, 10));
        sequence.Insert(0, showing);
    }
    sequence.SetAutoKill(true);
    sequence.Play();
}

void AuthScreenAnimator::ShowLogin() {
    Show(Panel::Login);
}

void AuthScreenAnimator::ShowRegistration() {
    Show(Panel::Registration);
}

void AuthScreenAnimator::ShowRecover() {
    Show(Panel::Recover);
}

void AuthScreenAnimator::HidePlay(Panel panel) {
    // Hiding a panel that is not the open one does nothing.
    if (IsPlaying() || !IsOpen(panel))
        return;
    _loginIsOpen = _registrationIsOpen = _recoverIsOpen = false;
    Sequence sequence = NewSequence();
    sequence.Insert(0, Hiding(Container(panel)));
    sequence.SetAutoKill(true);
    sequence.Play();
}

void AuthScreenAnimator::HideLoginPlay() {
    HidePlay(Panel::Login);
}

void AuthScreenAnimator::HideRegistrationPlay() {
    HidePlay(Panel::Registration);
}

void AuthScreenAnimator::HideRecoverPlay() {
    HidePlay(Panel::Recover);
}

void AuthScreenAnimator::HideBoth() {
    QDebug::Log("Profile HideBoth");
    // Without this the old sequence would go on moving the same panels against the new one.
    if (IsPlaying())
        _sequence.Kill();
    Sequence sequence = NewSequence();
    for (Panel panel : {Panel::Registration, Panel::Login, Panel::Recover})
        sequence.Insert(0, Hiding(Container(panel)));
    // Appended after the inserted parts, so the whole object is switched off only when the panels
    // have slid out. The reference is checked because the object may be gone by then.
    sequence.AppendCallback([self = Ref<AuthScreenAnimator>(this)] {
        if (self)
            self->GetGameObject().SetActive(false);
    });
    sequence.SetAutoKill(true);
    sequence.Play();
}

} // namespace qv
