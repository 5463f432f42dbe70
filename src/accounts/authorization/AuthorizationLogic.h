#pragma once

#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

namespace qv {

// The sign-in choices: signs out what is left, shows the build's buttons and leads a passed sign-in to the menu,
// or first to the offer to recover a profile that is pending deletion.
class AuthorizationLogic : public platform::Component {
public:
    platform::Ref<platform::GameObject> Block;
    platform::Ref<platform::GameObject> ButtonsIOS;
    platform::Ref<platform::GameObject> ButtonsAndroidGoogle;
    platform::Ref<platform::GameObject> ButtonsAndroidRustore;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPassedAuthorization(const HttpResponseResult& result);
    void OnFailedAuthorization(const HttpResponseResult& result);
};

} // namespace qv
