#pragma once

#include <optional>
#include <string>

namespace qv::platform {

struct SignInAccount {
    std::string Token; // The identity token, or the access token.
    std::string UserId;
    std::string DisplayName;
    std::string Email;
};

// An account, an error, or a cancel.
struct SignInResult {
    std::optional<SignInAccount> Account;
    std::string Error;
    bool Cancelled = false;

    static SignInResult Passed(SignInAccount account) { return {.Account = std::move(account)}; }
    static SignInResult Failed(std::string error) { return {.Error = std::move(error)}; }
    static SignInResult Cancel() { return {.Cancelled = true}; }
};

} // namespace qv::platform
