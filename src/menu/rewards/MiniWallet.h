#pragma once

#include "platform/base/Object.h"
#include "platform/scene/Component.h"

namespace qv {

namespace platform {
class Animator;
class RectTransform;
class Text;
} // namespace platform

// The small chips wallet that opens for a moment after a reward was claimed.
class MiniWallet : public platform::Component {
public:
    static inline platform::Ref<MiniWallet> Instance;
    static constexpr float OpenTime = 2.25f;
    static constexpr const char* IsOpen = "Is Open";

    platform::Ref<platform::Text> ChipsValue;
    platform::Ref<platform::Animator> Animator;
    // Scene links that nothing uses yet.
    platform::Ref<platform::RectTransform> FlyCurrencyDestination;
    platform::Ref<platform::RectTransform> FlyAnimationsRoot;

    void Show(const platform::Ref<platform::RectTransform>& flyCurrencySource, int chipsAmount);
    void Hide();

    int ShownAmount() const { return _chipsAmount; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _flyCurrencySource;
    int _chipsAmount = 0;
};

} // namespace qv
