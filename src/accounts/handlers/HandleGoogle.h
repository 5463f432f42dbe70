#pragma once

#include "accounts/handlers/SignInHandler.h"
#include "platform/native/SignInProviders.h"

#include <optional>

namespace qv {

// Google Sign-In: signs in or up, or links Google to the signed-in profile.
class HandleGoogle : public SignInHandler {
public:
    // Made once, with the build's web client id.
    static inline std::optional<platform::GoogleSignIn::Options> configuration;

    void Auth();
    void Append();

protected:
    void Awake() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    static platform::GoogleSignIn::Options& Configuration();
    void Begin();
    void OnAuthenticationFinished(const platform::SignInResult& result);
    void Continue();

    bool _append = false;
    std::optional<platform::SignInAccount> _account;
};

} // namespace qv
