#pragma once

#include "core/records/QLeague.h"
#include "platform/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// One notification of the back end: pushed on the lobby topic, or carried by a push message.
struct NotificationData {
    // Every text absent, every number 0, every flag false.
    NotificationData() = default;

    // From a JSON object's text; what is missing takes its default ("none" for most texts, now for the date).
    explicit NotificationData(std::string_view msg);

    std::optional<std::string> Type;
    int Ref = 0;
    std::optional<std::string> RoomId;
    std::optional<std::string> PassCode;
    std::optional<std::string> RelationshipId;
    std::optional<std::string> SenderId;
    std::optional<std::string> SenderUsername;
    std::optional<std::string> SenderAvatar;
    QLeague SenderLeague = QLeague::newbie;
    std::optional<std::string> GiftCodename;
    int Count = 0;
    bool Anon = false;
    bool Private = false;
    platform::DateTime CreatedAt{};
    std::optional<std::string> Message;
    bool NotificationOpened = false;
};

} // namespace qv
