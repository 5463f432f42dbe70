#pragma once

#include "core/images/SpriteNormalizer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "table/services/TableSmileView.h"

namespace qv {

// A smile received at a seat: it pops up, grows slowly, then bursts larger while it fades out. It stays invisible
// and active afterwards, until it is reset.
class PlayerSmileView : public TableSmileView {
public:
    static constexpr float Duration = 2.5f;

    platform::Ref<SpriteNormalizer> Normalizer;
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::RectTransform> Rect;

    // Starts over from nothing when a smile is showing.
    void ShowSmile(const platform::SpritePtr& smile) override;
    // Leaves it where it is.
    void KillAnimations();
    void SetDefaultState() override;

protected:
    void OnDisable() override { SetDefaultState(); }

private:
    void MakeEases();

    platform::Sequence _sequence;
    platform::Transient<platform::EaseFunction> _ease1, _ease2, _ease3;
};

} // namespace qv
