/*
 * Runs the timed pop-up balloons of a seat: one Sequence scales the balloon in, widens it, fades
 * it and switches its container off. The derived Show methods kill the running sequence and then
 * hand Play the width and options. Play replaces _sequence without killing the old one, so that
 * order matters. Hide fades from the current alpha and SetDefaultState closes at once; where a
 * class remembers a bid or a held phrase, both forget it.
 */
#include "table/views/SeatBalloons.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

void PlayBalloonsSound() {
    if (Managers* managers = Managers::Instance())
        managers->Audio()->PlaySound("balloons");
}

} // namespace

void SeatBalloon::Play(const PopUp& popUp) {
    const float k = _timeScale;
    _sequence = Sequence::Create(this);
    // popUp is copied into the callback, since callers pass a temporary that is gone once Play has
    // returned. Scale and alpha are reset here, so a balloon cut off half-way starts again from
    // nothing.
    _sequence->InsertCallback(0, [this, popUp] {
        if (BalloonsRect)
            BalloonsRect->SetLocalScale(Vector3::All(0.01f));
        if (Container)
            Container->SetActive(true);
        if (AlphaGroup)
            AlphaGroup->SetAlpha(0);
        if (popUp.PlaysSound)
            PlayBalloonsSound();
        if (popUp.OnStart)
            popUp.OnStart();
    });
    // Times shrink by k: at 0.7 the balloon reaches full size after 0.166 * 0.7 = 0.116 s, then
    // swells to 1.1 and settles back to 1.
    if (BalloonsRect) {
        const Ref<Transform> rect = BalloonsRect.Get();
        Sequence scale = Sequence::Create(this);
        scale.Append(tween::Scale(rect, 1.0f, 0.166f * k))
            .Append(tween::Scale(rect, 1.1f, 0.0996f * k).SetEase(_defaultCurve))
            .Append(tween::Scale(rect, 1.0f, popUp.SettleTime * k).SetEase(_defaultCurve));
        _sequence->Insert(0, scale);

        const Ref<RectTransform> box = BalloonsRect;
        Sequence width = Sequence::Create(this);
        width.AppendCallback([box, start = StartRectWidth] { box->SetWidth(start); })
            .AppendInterval(0.06f * k)
            .Append(tween::To(
                        box.Get(), [box] { return box->Size().x; }, [box](float w) { box->SetWidth(w); },
                        popUp.EndWidth, 0.083f * k)
                        .SetEase(_defaultCurve));
        _sequence->Insert(0, width);
    }
    if (AlphaGroup) {
        Sequence alpha = Sequence::Create(this);
        alpha.Append(tween::Fade(AlphaGroup, 1, 0.166f * k).SetEase(_defaultCurve));
        if (!popUp.Stays)
            alpha.AppendInterval(3 * k).Append(tween::Fade(AlphaGroup, 0, 1.66f * k).SetEase(_defaultCurve));
        _sequence->Insert(0, alpha);
    }
    // Fade-in, hold and fade-out take 4.826 * k, about 3.38 s at 0.7, so the switch-off at 6 * k =
    // 4.2 s comes after the balloon has faded.
    if (!popUp.Stays)
        _sequence->InsertCallback(6 * k, [this] {
            if (Container)
                Container->SetActive(false);
        });
}

void SeatBalloon::FadeOut() {
    _sequence->Kill();
    _sequence = Sequence::Create(this);
    if (AlphaGroup)
        _sequence->Insert(0, tween::Fade(AlphaGroup, 0, 1.66f * _timeScale).SetEase(_defaultCurve));
    _sequence->InsertCallback(2 * _timeScale, [this] {
        if (Container)
            Container->SetActive(false);
    });
}

void SeatBalloon::KillAndClose() {
    _sequence->Kill();
    if (Container)
        Container->SetActive(false);
}

void BalloonOrderAnimator::Awake() {
    // Show computes both text placements from this position, so the shift for a zero bid never
    // adds up.
    if (TextMesh)
        _initialTextPos = TextMesh->GetRectTransform()->AnchoredPosition;
}

// Without force, a bid already shown is not played again. Hide and SetDefaultState set _lastBid to
// -1, so the same bid can pop up anew after them.
void BalloonOrderAnimator::Show(int bid, bool force) {
    if (!force && bid == _lastBid)
        return;
    _lastBid = bid;
    _sequence->Kill();
    if (TextMesh) {
        RectTransform& rect = *TextMesh->GetRectTransform();
        if (bid != 0) {
            TextMesh->SetText(std::to_string(bid));
            rect.AnchoredPosition = *_initialTextPos;
        } else {
            TextMesh->SetText("—");
            rect.AnchoredPosition = *_initialTextPos + Vector2{0, 3};
        }
    }
    Play({.EndWidth = EndRectWidth, .SettleTime = 0.064f});
}

void BalloonOrderAnimator::Hide() {
    _lastBid = -1;
    FadeOut();
}

void BalloonOrderAnimator::SetDefaultState() {
    _lastBid = -1;
    KillAndClose();
}

void BalloonMarriageAnimator::Show(CardSuit suit, int /*value*/) {
    if (suit == CardSuit::suit_I)
        return;
    const auto index = static_cast<std::size_t>(suit);
    _sequence->Kill();
    // A suit with no entry in EndRectWidths leaves the balloon at its starting width.
    const float width = index < EndRectWidths.size() ? EndRectWidths[index] : StartRectWidth;
    Play({.EndWidth = width, .SettleTime = 0.0664f, .OnStart = [this, index] {
              for (std::size_t i = 1; i < Containers.size(); ++i)
                  if (Containers[i])
                      Containers[i]->SetActive(i == index);
          }});
}

void BalloonMarriageAnimator::Hide() {
    FadeOut();
}

void BalloonMarriageAnimator::SetDefaultState() {
    KillAndClose();
}

void BalloonPhraseAnimator::Show(const std::string& name, const std::string& message) {
    if (*_isImmutable)
        return;
    ShowText(name, message);
}

// The flag goes first, as ShowText reads it to choose sound and staying. A second immutable phrase
// replaces the first, while Show is turned away until Hide or SetDefaultState clears the flag.
void BalloonPhraseAnimator::ShowImmutable(const std::string& name, const std::string& message) {
    _isImmutable = true;
    ShowText(name, message);
}

// Sizes the balloon from both texts: with a padding of 90, a name 40 wide and a message 100 wide,
// it opens to 230. An empty message is logged and leaves the balloon on screen alone.
void BalloonPhraseAnimator::ShowText(const std::string& name, std::string message) {
    if (message.empty()) {
        Log::Error("Error. Chat phrase not found.");
        return;
    }
    _sequence->Kill();
    if (!name.empty())
        message = " " + message;
    if (Container)
        Container->SetActive(true);
    float width = AdditionalEndRectWidth;
    // Rich text is off, so tags in a name or message show as plain characters. An empty name still
    // sets the text, which clears the previous sender.
    if (TextMesh1) {
        TextMesh1->RichText = false;
        TextMesh1->SetText(name.empty() ? std::string() : name + ":");
        width += TextMesh1->PreferredWidth();
    }
    if (TextMesh2) {
        TextMesh2->RichText = false;
        TextMesh2->SetText(message);
        width += TextMesh2->PreferredWidth();
    }
    Play({.EndWidth = width, .SettleTime = 0.0664f, .PlaysSound = *_isImmutable, .Stays = *_isImmutable});
}

void BalloonPhraseAnimator::Hide() {
    _isImmutable = false;
    FadeOut();
}

void BalloonPhraseAnimator::SetDefaultState() {
    KillAndClose();
    _isImmutable = false;
}

} // namespace qv
