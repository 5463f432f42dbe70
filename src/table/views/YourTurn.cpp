/*
 * Pulses a line of text over a blurred image and fades both out. Awake keeps the colours set in
 * the scene, an Init method sets the text and hides the banner, Show plays it, and Hide or
 * HideImmidiately ends it. `_sequence` holds the running animation, and whichever of these
 * replaces or ends it kills it first.
 */
#include "table/views/YourTurn.h"

#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void YourTurn::Awake() {
    if (BlurImage)
        _blurImageColor = BlurImage->GetColor();
    if (Label)
        _labelColor = Label->GetColor();
}

void YourTurn::InitYourTurn(const std::string& username) {
    if (Label) {
        // The user's name becomes part of the text, so markup in it appears as plain characters.
        Label->RichText = false;
        Label->SetText(Translate("StatusChatMessage/Table/YourTurn", username));
    }
    HideImmidiately();
}

void YourTurn::InitGoldenRound(const std::string& username) {
    if (Label) {
        Label->RichText = false;
        Label->SetText(Translate("StatusChatMessage/Table/GoldenRound", username));
    }
    HideImmidiately();
}

void YourTurn::Show(float duration) {
    if (!BlurImage || !Label)
        return;
    _isActive = true;
    // Stopped before the start values are set, or the old tweens could overwrite them.
    _sequence->Kill();
    BlurImage->GetGameObject().SetActive(true);
    BlurImage->SetColor(_blurImageColor->WithAlpha(0));
    Label->SetColor(_labelColor->WithAlpha(0));
    Label->GetTransform().SetLocalScale(Vector3::All(0.9f));

    // Alpha pulses: up, down, up, down, up, the wait, out.
    const auto pulses = [&](Ref<Visual> target, float low) {
        Sequence track = Sequence::Create(this);
        const float levels[] = {1, low, 1, low, 1};
        // In frames: the pulses take 25 + 35 + 15 + 35 + 15 = 125, and the fade-out after the wait
        // takes 25.
        const float lengths[] = {25, 35, 15, 35, 15};
        for (int i = 0; i < 5; ++i)
            track.Append(tween::Fade(target, levels[i], Frames(lengths[i])).SetEase(_defaultCurve));
        if (duration > 0)
            track.AppendInterval(duration);
        track.Append(tween::Fade(target, 0, Frames(25)).SetEase(_defaultCurve));
        return track;
    };
    Sequence blur = pulses(BlurImage.Get(), 0.9f);
    // Both tracks have the same length, so the object goes off when the label has faded too.
    blur.AppendCallback([this] { BlurImage->GetGameObject().SetActive(false); });
    Sequence label = pulses(Label.Get(), 0.5f);

    Ref<Transform> labelTransform = &Label->GetTransform();
    Sequence scale = Sequence::Create(this);
    // The first two steps take 6 + 54 = 60 frames, as long as the first rise and fall (25 + 35),
    // so each growth to 1.01 falls on a later rise in alpha. The steps add up to 150 frames; with
    // a wait, the last shrink runs during it.
    scale.Append(tween::Scale(labelTransform, 1.0f, Frames(6)).SetEase(_defaultCurve))
        .AppendInterval(Frames(54))
        .Append(tween::Scale(labelTransform, 1.01f, Frames(15)).SetEase(_defaultCurve))
        .Append(tween::Scale(labelTransform, 1.0f, Frames(35)).SetEase(_defaultCurve))
        .Append(tween::Scale(labelTransform, 1.01f, Frames(15)).SetEase(_defaultCurve))
        .Append(tween::Scale(labelTransform, 1.0f, Frames(25)).SetEase(_defaultCurve));

    _sequence = Sequence::Create(this);
    _sequence->Insert(0, blur).Insert(0, label).Insert(0, scale);
}

void YourTurn::Hide() {
    // A second Hide does not restart the fade, and after HideImmidiately there is nothing left to
    // fade.
    if (!*_isActive || !BlurImage || !Label)
        return;
    _isActive = false;
    _sequence->Kill();
    _sequence = Sequence::Create(this);
    _sequence->Insert(0, tween::Fade(Ref<Visual>(BlurImage.Get()), 0, Frames(20)).SetEase(_defaultCurve))
        .Insert(0, tween::Fade(Ref<Visual>(Label.Get()), 0, Frames(20)).SetEase(_defaultCurve))
        .Insert(0, tween::Scale(Ref<Transform>(&Label->GetTransform()), 1.0f, Frames(20)).SetEase(_defaultCurve))
        .OnComplete([this] { BlurImage->GetGameObject().SetActive(false); });
}

void YourTurn::HideImmidiately() {
    _isActive = false;
    _sequence->Kill();
    if (BlurImage)
        BlurImage->GetGameObject().SetActive(false);
}

} // namespace qv
