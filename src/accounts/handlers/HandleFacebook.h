#pragma once

#include "accounts/handlers/SignInHandler.h"
#include "core/records/HttpResponseResult.h"
#include "platform/native/SignInResult.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

#include <optional>

namespace qv {

// Facebook: signs in or up, or links Facebook to the signed-in profile. The button fades out while a link runs.
class HandleFacebook : public SignInHandler {
public:
    platform::Ref<platform::CanvasGroup> ButtonFbLogIn;

    void LogIn();
    void Append();

    void OnLogInResult(bool success, const std::optional<platform::SignInResult>& result);
    void OnAppendResult(const HttpResponseResult& result);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Continue();
    void ShowButton();
    void HideButton();

    bool _append = false;
    platform::Sequence _sequence;
};

} // namespace qv
