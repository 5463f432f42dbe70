#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/tabs/TabGroup.h"
#include "platform/scene/Component.h"

namespace qv {

class HttpResponseResult;

// The friends popup's tab shell: picks the tab asked for, goes back to the list after an account link and hides the
// loading content once a list arrives.
class FriendsPopup : public platform::Component {
public:
    platform::Ref<qv::TabGroup> TabGroup;
    platform::Ref<platform::GameObject> LoadingFacebookContent;

    void Show(const PopupArgsPtr& args);
    void Hide();
    void OnAppendResult(const HttpResponseResult& result);
    void OnFriensChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

} // namespace qv
