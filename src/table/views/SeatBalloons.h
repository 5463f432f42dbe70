#pragma once

#include "engine/cards/CardSuit.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace qv {

// What the three balloons of a seat share: it pops up, widens to its text, stays and fades out on its own.
class SeatBalloon : public platform::Component {
public:
    platform::Ref<platform::RectTransform> BalloonsRect;
    platform::Ref<platform::CanvasGroup> AlphaGroup;
    platform::Ref<platform::GameObject> Container;
    float StartRectWidth = 55;

    bool IsShown() const { return Container && Container->ActiveSelf(); }

protected:
    struct PopUp {
        float EndWidth = 0;
        float SettleTime = 0; // Of the last scale step, before the time scale.
        bool PlaysSound = true;
        bool Stays = false; // No fade-out, and the balloon is not switched off.
        std::function<void()> OnStart;
    };

    void Play(const PopUp& popUp);
    // The alpha to 0 from where it is, then switched off.
    void FadeOut();
    void KillAndClose();

    float _timeScale = 0.7f;
    platform::Transient<platform::Sequence> _sequence;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
};

// The seat's bid.
class BalloonOrderAnimator : public SeatBalloon {
public:
    platform::Ref<platform::Text> TextMesh;
    float EndRectWidth = 90;

    void Show(int bid, bool force);
    void Hide();
    void SetDefaultState();

    int LastBid() const { return _lastBid; }

protected:
    void Awake() override;

private:
    platform::Transient<platform::Vector2> _initialTextPos;
    int _lastBid = -1;
};

// The suit of a marriage just announced.
class BalloonMarriageAnimator : public SeatBalloon {
public:
    std::vector<platform::Ref<platform::GameObject>> Containers; // By suit; the first is not touched.
    std::vector<float> EndRectWidths;                           // By suit.

    // `value` does not change what is shown.
    void Show(CardSuit suit, int value);
    void Hide();
    void SetDefaultState();
};

// A chat phrase or a table message, with its sender's name when there is one.
class BalloonPhraseAnimator : public SeatBalloon {
public:
    platform::Ref<platform::Text> TextMesh1; // The name.
    platform::Ref<platform::Text> TextMesh2; // The message.
    float AdditionalEndRectWidth = 90;

    void Show(const std::string& name, const std::string& message);
    // Stays until it is hidden; plain phrases wait until then.
    void ShowImmutable(const std::string& name, const std::string& message);
    void Hide();
    void SetDefaultState();

    bool IsImmutable() const { return *_isImmutable; }

private:
    void ShowText(const std::string& name, std::string message);

    platform::Transient<bool> _isImmutable;
};

} // namespace qv
