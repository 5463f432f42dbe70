#pragma once

#include "platform/data/Json.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv::server {

// The channel protocol of one socket, in the object envelope: {"topic", "event", "payload", "ref"}.
class Channels {
public:
    // A reply payload given for a topic's event instead of the usual one.
    using Answers = std::function<std::optional<platform::Json>(const std::string& topic, const std::string& event)>;

    explicit Channels(Answers answers = {}) : _answers(std::move(answers)) {}

    // The frames that answer one received frame, as compact text. A frame that is no envelope gets none.
    std::vector<std::string> Receive(std::string_view text);

    bool Joined(const std::string& topic) const { return _joined.contains(topic); }

    // The frame that tells the peer a joined topic has failed, which then needs a new join; none when not joined.
    std::optional<std::string> Fail(const std::string& topic);

    // Frames of the server's own, as the channels write them.
    static std::string Frame(const std::string& topic, const std::string& event, const platform::Json& payload,
                             const platform::Json& ref);

    static constexpr const char* Topics[] = {"lobby"};

private:
    std::set<std::string> _joined;
    Answers _answers;
};

} // namespace qv::server
