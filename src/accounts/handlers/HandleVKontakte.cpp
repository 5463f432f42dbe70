/*
 * Runs the VK sign-in and hands the result to the accounts manager. Auth and Append differ in the
 * flag they set before Begin, which shows the overlay, subscribes to the message handler's static
 * events and starts the SDK's sign-in. The answer comes back as an event to Continue or OnError,
 * and Continue reads the flag to choose between signing up and linking.
 */
#include "accounts/handlers/HandleVKontakte.h"

#include "accounts/handlers/VKInterface.h"
#include "accounts/handlers/VKInterfaceAndroid.h"
#include "accounts/handlers/VkMessageHandler.h"
#include "accounts/services/AnalyticsManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"

namespace qv {

std::pair<std::string, std::string> HandleVKontakte::SplitAnswer(const std::string& answer) {
    const std::size_t comma = answer.find(',');
    if (comma == std::string::npos)
        return {answer, ""};
    // A second comma ends the e-mail: "T,E,x" gives "T" and "E". Without one, npos goes in as the
    // length and the rest is taken.
    const std::size_t next = answer.find(',', comma + 1);
    return {answer.substr(0, comma), answer.substr(comma + 1, next == std::string::npos ? next : next - comma - 1)};
}

void HandleVKontakte::Start() {
    VKInterfaceAndroid::Init();
}

// The events are static and outlive this handler, so a subscription left behind would call a
// destroyed object.
void HandleVKontakte::OnDestroy() {
    Unsubscribe();
}

void HandleVKontakte::Auth() {
    _append = false;
    Begin();
}

void HandleVKontakte::Append() {
    _append = true;
    Begin();
}

void HandleVKontakte::LogOut() {
    VKInterface::SignOut();
}

void HandleVKontakte::Begin() {
    QDebug::Log(std::string("HandleVKontakte. StartAuth. Is Logged In: ") +
                (VKInterface::IsLoggedIn() ? "True" : "False"));
    Managers::Instance()->Analytics()->SendAuthTry("vk");
    VKInterface::SignOut();
    if (VKInterface::IsLoggedIn()) {
        Continue(VKInterface::GetAccessToken());
        return;
    }
    ShowBlock();
    // Drops what an earlier, unanswered attempt left, so that one answer does not run Continue
    // twice.
    Unsubscribe();
    VkMessageHandler::onUserPassedAuthorisationEventHandler.Subscribe(this, &HandleVKontakte::Continue);
    VkMessageHandler::onErrorAuthorisationEventHandler.Subscribe(this, &HandleVKontakte::OnError);
    VKInterface::SignIn();
}

// The answer holds the token: it is not logged.
void HandleVKontakte::Continue(const std::string& answer) {
    Unsubscribe();
    auto [token, email] = SplitAnswer(answer);
    AuthParams params;
    params.AuthType = AuthType::vk;
    params.AccessToken = std::move(token);
    params.Email = std::move(email);
    if (_append)
        SignInHandler::Append(params);
    else
        SignUp(params);
}

void HandleVKontakte::OnError(const std::string& error) {
    QDebug::Log("HandleVKontakte. VKListener_OnErrorAuthorisationEventHandler response: " + error);
    HideBlock();
}

void HandleVKontakte::Unsubscribe() {
    VkMessageHandler::onUserPassedAuthorisationEventHandler.Unsubscribe(this);
    VkMessageHandler::onErrorAuthorisationEventHandler.Unsubscribe(this);
}

} // namespace qv
