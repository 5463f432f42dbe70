/*
 * Declares a component whose panel moves are tween sequences timed in frame counts instead of
 * seconds. Login, registration and recovery each have a container and an open flag, and the
 * private helpers choose between them by a Panel value. A single sequence member is shared by the
 * whole component, so the panels do not own separate ones.
 */
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace qv {

// Slides the authorization scene's panels in and out, one move at a time.
class AuthScreenAnimator : public platform::Component {
public:
    float MiniProfileWidth = 328;
    platform::Ref<platform::RectTransform> RegistrationFields;
    platform::Ref<platform::RectTransform> ChooseCountry;
    platform::Ref<platform::RectTransform> RegistrationContainer;
    platform::Ref<platform::RectTransform> LoginContainer;
    platform::Ref<platform::RectTransform> RecoverContainer;

    void ShowChooseCountry();
    void HideChooseCountry();
    void ShowLogin();
    void ShowRegistration();
    void ShowRecover();
    void HideLoginPlay();
    void HideRegistrationPlay();
    void HideRecoverPlay();
    void HideBoth();

    bool LoginIsOpen() const { return _loginIsOpen; }
    bool RegistrationIsOpen() const { return _registrationIsOpen; }
    bool RecoverIsOpen() const { return _recoverIsOpen; }
    bool IsPlaying() const;

protected:
    void Start() override;

private:
    enum class Panel { Login, Registration, Recover };

    // Turns a frame count into seconds at 0.04 s a frame, so Frames(10) gives 0.4 s.
    float Frames(float count) const { return count * _maxFrameToSec; }
    float OffScreen() const;
    platform::Ref<platform::RectTransform> Container(Panel panel) const;
    // Hands back a reference, so a caller can set the flag through it as well as read it.
    bool& IsOpen(Panel panel);
    platform::Sequence NewSequence();
    platform::Sequence Hiding(const platform::Ref<platform::RectTransform>& panel);
    platform::Tween Move(const platform::Ref<platform::RectTransform>& target, float x, float frames) const;
    void Show(Panel panel);
    void HidePlay(Panel panel);

    platform::Sequence _sequence;
    float _maxFrameToSec = 0.04f;
    platform::AnimationCurve _defaultCurve;
    bool _loginIsOpen = false;
    // The one flag that starts true: before a move changes it, RegistrationIsOpen() is already
    // true.
    bool _registrationIsOpen = true;
    bool _recoverIsOpen = false;
};

} // namespace qv
