/*
 * Plays the VK bridge: calls are recorded, and their results reach the one registered handler as a
 * message name with a data string.
 */
#include "platform/native/fake/FakeSignIn.h"

namespace qv::platform {

void FakeVkBridge::Send(std::string message, std::string data) {
    Engine::Current().Post([this, message = std::move(message), data = std::move(data)] { Tell(message, data); });
}

void FakeVkBridge::RegisterMessageHandler(MessageHandler handler) {
    Calls.push_back("RegisterMessageHandler");
    _handler = std::move(handler);
}

void FakeVkBridge::Initialize(int applicationId) {
    Calls.push_back("Initialize " + std::to_string(applicationId));
    // Arrives through posted work, so a handler registered right after this call still gets it.
    Send("initialized", "");
}

void FakeVkBridge::LogIn() {
    Calls.push_back("LogIn");
    Answer.Await([this](const SignInResult& result) {
        if (!result.Account) {
            Tell("auth_error", result.Cancelled ? "cancelled" : result.Error);
            return;
        }
        // Set before the message, so a handler already sees IsLoggedIn and the token.
        Account = result.Account;
        // Token T with email E is sent as "T,E", and as "T" alone when the email is empty.
        Tell("auth_pass", Account->Token + (Account->Email.empty() ? "" : "," + Account->Email));
    });
}

void FakeVkBridge::LogOut() {
    Calls.push_back("LogOut");
    if (!IgnoresLogOut)
        Account.reset();
}

void FakeVkBridge::Tell(const std::string& message, const std::string& data) const {
    if (const MessageHandler handler = _handler) // A copy: it may register another.
        handler(message, data);
}

} // namespace qv::platform
