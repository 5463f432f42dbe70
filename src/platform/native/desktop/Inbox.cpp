#include "platform/native/desktop/Inbox.h"

#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/PushMessaging.h"
#include "platform/time/Clock.h"

#include <sstream>

namespace qv::platform {

namespace {

constexpr double LookSeconds = 1;

PushMessage ReadMessage(const Json& data, bool opened) {
    PushMessage message{.NotificationOpened = opened};
    for (const auto& [key, value] : data.items())
        message.Data[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
    return message;
}

bool Deliver(Json entry) {
    if (!entry.is_object())
        return false;
    if (entry["push_token"].is_string())
        Service<PushMessaging>().DeliverToken(entry["push_token"]);
    else if (entry["link"].is_string())
        Service<DeepLinks>().Activate(entry["link"]);
    else if (const bool opened = entry["opened"] == true; entry["push"].is_object())
        Service<PushMessaging>().DeliverMessage(ReadMessage(entry["push"], opened));
    else
        return false;
    return true;
}

} // namespace

void Inbox::OnFrame(FramePhase phase) {
    const double now = Service<Clock>().UnscaledTime();
    if (phase != FramePhase::Poll || !Clock::Reached(now, _nextLook))
        return;
    _nextLook = now + LookSeconds;

    auto& folder = Service<DataFolder>();
    const std::string text = folder.Read(FileName).value_or("");
    const bool stillBeingWritten = !text.ends_with('\n');
    if (stillBeingWritten || !folder.Delete(FileName))
        return;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
        if (!line.empty() && !Deliver(ParseJson(line).value_or(Json())))
            Log::Warning("Line " + std::to_string(number) + " of " + FileName + " is not a token, a push or a link");
}

} // namespace qv::platform
