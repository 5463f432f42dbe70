#pragma once

#include "core/popups/PopupArgs.h"
#include "menu/rewards/ObtainRewardArgs.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <memory>

namespace qv {

class MenuRewardChecker;

namespace platform {
class RectTransform;
class Text;
} // namespace platform

// The popup `ObtainReward`: one reward and its claim button.
class ObtainRewardPopup : public platform::Component {
public:
    static constexpr float HideDelay = 0.6f;

    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> ChipsAmount;
    platform::Ref<platform::RectTransform> FlyCurrencySource;
    platform::Ref<qv::MenuRewardChecker> MenuRewardChecker;
    int ChipsAmountValue = 200; // Read by nothing.

    void Show(const PopupArgsPtr& args);
    void ShowFbLoginReward();
    void ShowInviteFriendReward();
    void Obtain();
    void HidePopup();

    bool Busy() const { return _busy; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::shared_ptr<const ObtainRewardArgs> _args;
    bool _busy = false;
};

// A popup with no behaviour of its own.
class RewardInfoPopup : public platform::Component {};

} // namespace qv
