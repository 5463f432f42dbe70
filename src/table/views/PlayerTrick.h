/*
 * A component that turns a bid and the points taken into texts and colours on the parts wired to
 * it. SetBid accepts a real bid or one of two negative markers, and the animator alone holds
 * whether the panel is open.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// A seat's panel of its bid and the points it has taken.
class PlayerTrick : public platform::Component {
public:
    static constexpr int Waiting = -1; // The seat is bidding.
    // Negative like Waiting, so neither marker can be mistaken for a bid of 0, which is shown as a
    // dash.
    static constexpr int Hidden = -2;

    platform::Ref<platform::Text> OrderedLabel;
    platform::Ref<platform::Text> OrderedValue;
    platform::Ref<platform::GameObject> OrderedBackground;
    platform::Ref<platform::Text> TakenLabel; // Only some panels have it.
    platform::Ref<platform::Text> TakenValue;
    platform::Ref<platform::Image> TakenBackground;
    platform::SpritePtr GreenBackground, YellowBackground, RedBackground;
    // Value and label colours are separate fields although their defaults match, so a panel can
    // set them apart.
    platform::Color GreenValueColor{0.5647059f, 1, 0.6431373f, 1};
    platform::Color YellowValueColor{1, 0.8235294f, 0.21176471f, 1};
    platform::Color RedValueColor{1, 0.40784314f, 0.40784314f, 1};
    platform::Color GreenLabelColor{0.5647059f, 1, 0.6431373f, 1};
    platform::Color YellowLabelColor{1, 0.8235294f, 0.21176471f, 1};
    platform::Color RedLabelColor{1, 0.40784314f, 0.40784314f, 1};

    void SetBid(int bid, int taken);
    void Hide();
    void SetDefaultState() { Hide(); }

    bool IsOpen();

private:
    platform::Animator* PanelAnimator();

    platform::Ref<platform::Animator> _animator;
};

} // namespace qv
