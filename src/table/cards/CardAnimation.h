#pragma once

#include "core/feedback/SpriteHighlight.h"
#include "core/timing/AnimationKiller.h"
#include "platform/render/BendDeformer.h"
#include "platform/tween/Sequence.h"
#include "table/views/Anchor.h"
#include "table/cards/CardAnimType.h"
#include "table/cards/CardShadowFast.h"

#include <functional>
#include <string_view>

namespace qv {

class Card;

// Every move of a card: one sequence of parallel tracks (position, scale, rotation, bend) with timed callbacks. Also
// the card's two bodies, its bend deformer and its shadows.
class CardAnimation : public AnimationKiller {
public:
    using CardAnimationComplete = std::function<void(qv::Card&)>;

    enum class MeshState { OneSided = 0, DoubleSided = 1 };

    // What starts an animation; copied when it starts. Which fields a kind reads is the kind's own.
    struct CardAnimationParams {
        int Index = 0;
        CardAnimType AnimationName = CardAnimType::deal;
        platform::Vector3 DestinationPosition;
        bool IsLocal = false;
        platform::Vector3 DestinationRotation; // Euler degrees.
        float DestinationScale = 1;
        float Duration = 0;
        float Delay = 0;
        Anchor StartAnchor = Anchor::Bot;
        Anchor EndAnchor = Anchor::Bot;
        std::function<void(qv::Card&)> OnStart;
        std::function<void()> OnComplete;
        CardAnimationComplete CustomCallback;
        CardAnimationComplete Callback;
    };

    platform::Ref<qv::Card> Card;
    platform::Ref<platform::GameObject> OneSidedBody;
    platform::Ref<platform::GameObject> DoubleSidedBody;
    platform::Ref<platform::GameObject> ShadowProjector;
    platform::Ref<platform::BendDeformer> Bend;
    platform::Ref<SpriteHighlight> ShadowLeft;
    platform::Ref<SpriteHighlight> ShadowRight;
    platform::Ref<SpriteHighlight> ShadowOnTable;
    float _posXShiftLimit = 5;
    float _posYShiftLimit = 5;
    float _angleZShiftLimit = 4; // Degrees.
    float _handCardsScale = 0.52f;

    // Stops what runs, then starts the kind that the record names; an unknown kind starts nothing.
    void PlayAnimation(const CardAnimationParams& animationParams);

    // Each kind; each stops what runs first.
    void PlayDeal(const CardAnimationParams& animationParams);
    void PlayDealWidow(const CardAnimationParams& animationParams);
    void PlayMove(const CardAnimationParams& animationParams);
    void PlayMoveAndRotate(const CardAnimationParams& animationParams);
    void RebuildHand(const CardAnimationParams& animationParams);
    void PlayGrabDiscardCard(const CardAnimationParams& animationParams);
    void PlayCollect(const CardAnimationParams& animationParams);
    void PlayLightUpMarriage(const CardAnimationParams&) { PlayLightUpMarriage(); }
    void PlayLightUpMarriage();
    void PlayMoveDiscard(const CardAnimationParams& animationParams);
    void DiscardMainPlayer(const CardAnimationParams& animationParams);
    void DiscardOtherPlayer(const CardAnimationParams& animationParams);
    void PlayHitMainPlayer(const CardAnimationParams& animationParams);
    void PlayHitOtherPlayer1(const CardAnimationParams& animationParams);
    void PlayHitOtherPlayer2(const CardAnimationParams& animationParams);
    void DropRetakeMainPlayer(const CardAnimationParams& animationParams);
    void DropRetakeOtherPlayer(const CardAnimationParams& animationParams);

    // Flips the card over to show it as the trump; no kind starts it, and the record is not read.
    void PlaySetTrump(const CardAnimationParams&) { PlaySetTrump(); }
    void PlaySetTrump();

    void PlaySound(std::string_view clipName);

    // Eased progress of `time / duration`; the last two arguments are not read.
    float CustomEase3(float time, float duration, float overshootOrAmplitude = 0, float period = 0);
    float CustomEase4(float time, float duration, float overshootOrAmplitude = 0, float period = 0);
    float CustomEase5(float time, float duration, float overshootOrAmplitude = 0, float period = 0);
    float CustomEase6(float time, float duration, float overshootOrAmplitude = 0, float period = 0);

    MeshState CurrentMeshState() const { return _currentMeshState; }
    void SetCurrentMeshState(MeshState state);
    void ChangeMeshStateToDoubleSided();

    // Flat: enabled, angle 0, gizmo at the centre turned by 45 degrees, no region.
    void DisableBend();
    void EnableBend();

    // Bends about the corner axis; the caller drives the angle.
    void SetCornerBend();

    // Side and table shadows: on fades in, off fades out.
    void ShowShadowLeft();
    void ShowShadowOther();
    void ShowShadowOnTable();
    void ShowShadowOnTablePutUnder();
    void HideShadow();
    void HideShadowImmediately();

    // The projected shadow, on only above the lowest graphics quality.
    void EnableProjectorShadow();
    void DisableProjectorShadow();
    void SetProjectorOpacity(float value);

protected:
    void OnDestroy() override { KillAllAnimations(); }

private:
    enum class Custom { Ease3, Ease4, Ease5, Ease6 };

    platform::EaseFunction& CustomEase(Custom curve);
    platform::Sequence Begin();
    void DropSound();
    void ShowTableShadow(float depth);
    CardShadowFast* Shadow();

    // The end of the user's own throws: the projected shadow from `shadowOn`, the table shadow at 0.16 s, and at
    // 0.2 s the drop with its sound and `callback`.
    void OwnThrowShadows(const platform::Sequence& sequence, float shadowOn, const CardAnimationComplete& callback);

    // Shared by the three throws of other players.
    void ThrowOtherPlayer(const CardAnimationParams& animationParams, int variant);

    MeshState _currentMeshState = MeshState::OneSided;
    platform::Ref<CardShadowFast> _shadow;
    platform::EaseFunction _cardCurve3;
    platform::EaseFunction _cardCurve4;
    platform::EaseFunction _cardCurve5;
    platform::EaseFunction _cardCurve6;
};

} // namespace qv
