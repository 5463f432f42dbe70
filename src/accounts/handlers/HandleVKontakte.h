#pragma once

#include "accounts/handlers/SignInHandler.h"

#include <string>

namespace qv {

// VK through the SDK's bridge: signs in or up, or links VK to the signed-in profile.
class HandleVKontakte : public SignInHandler {
public:
    void Auth();
    void Append();
    void LogOut();

    // The bridge's answer "token,e-mail": the token, and the e-mail (empty without a comma).
    static std::pair<std::string, std::string> SplitAnswer(const std::string& answer);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Begin();
    void Continue(const std::string& answer);
    void OnError(const std::string& error);
    void Unsubscribe();

    bool _append = false;
};

} // namespace qv
