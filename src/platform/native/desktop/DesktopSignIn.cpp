#include "platform/native/desktop/DesktopSignIn.h"

#include "platform/Engine.h"
#include "platform/native/desktop/StoredSecret.h"

namespace qv::platform {

namespace {

void Answer(SignInProvider::Callback callback, SignInResult result) {
    Engine::Current().Post([callback = std::move(callback), result = std::move(result)] {
        if (callback)
            callback(result);
    });
}

} // namespace

SignInAccount StoredIdentity::Account() const {
    const std::string token = ReadOrMakeSecret(_fileName, _what);
    return {.Token = token, .UserId = "desktop-" + token.substr(0, 12), .DisplayName = "Player"};
}

void DesktopGoogleSignIn::SignIn(Callback callback) {
    if (!Configuration) {
        Answer(std::move(callback), SignInResult::Failed("the provider is not set up"));
        return;
    }
    _account = _identity.Account();
    Answer(std::move(callback), SignInResult::Passed(*_account));
}

void DesktopFacebookSignIn::Initialize(std::function<void()> done) {
    Engine::Current().Post([this, done = std::move(done)] {
        _initialized = true;
        if (done)
            done();
    });
}

void DesktopFacebookSignIn::SignIn(Callback callback) {
    if (!_initialized) {
        Answer(std::move(callback), SignInResult::Failed("the provider is not set up"));
        return;
    }
    _account = _identity.Account();
    Answer(std::move(callback), SignInResult::Passed(*_account));
}

void DesktopVkBridge::Initialize(int) {
    Tell("initialized", "");
}

std::string DesktopVkBridge::AccessToken() const {
    return _loggedIn ? _identity.Account().Token : "";
}

void DesktopVkBridge::LogIn() {
    _loggedIn = true;
    Tell("auth_pass", _identity.Account().Token);
}

void DesktopVkBridge::Tell(std::string message, std::string data) {
    Engine::Current().Post([this, message = std::move(message), data = std::move(data)] {
        if (const MessageHandler handler = _handler)
            handler(message, data);
    });
}

} // namespace qv::platform
