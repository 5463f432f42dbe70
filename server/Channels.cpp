#include "server/Channels.h"

#include <algorithm>

namespace qv::server {

using namespace platform;

namespace {

Json Reply(const char* status, Json response) {
    return Json{{"status", status}, {"response", std::move(response)}};
}

Json Unmatched() {
    return Reply("error", Json{{"reason", "unmatched topic"}});
}

} // namespace

std::string Channels::Frame(const std::string& topic, const std::string& event, const Json& payload, const Json& ref) {
    return Json{{"topic", topic}, {"event", event}, {"payload", payload}, {"ref", ref}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> Channels::Fail(const std::string& topic) {
    if (!_joined.erase(topic))
        return std::nullopt;
    return Frame(topic, "phx_error", Json::object(), Json());
}

std::vector<std::string> Channels::Receive(std::string_view text) {
    const auto frame = ParseJson(text);
    if (!frame || !frame->is_object())
        return {};
    const auto topicMember = frame->find("topic");
    const auto eventMember = frame->find("event");
    if (topicMember == frame->end() || eventMember == frame->end() || !topicMember->is_string() ||
        !eventMember->is_string())
        return {};
    const std::string topic = topicMember->get<std::string>();
    const std::string event = eventMember->get<std::string>();
    const Json ref = frame->value("ref", Json());
    const auto reply = [&](const Json& payload) { return std::vector{Frame(topic, "phx_reply", payload, ref)}; };

    if (topic == "phoenix" && event == "heartbeat")
        return reply(Reply("ok", Json::object()));
    if (_answers)
        if (auto payload = _answers(topic, event)) {
            if (event == "phx_join" && payload->value("status", Json()) == "ok")
                _joined.insert(topic);
            return reply(*payload);
        }
    if (event == "phx_join") {
        if (std::ranges::find(Topics, topic) == std::end(Topics))
            return reply(Unmatched());
        _joined.insert(topic);
        return reply(Reply("ok", Json::object()));
    }
    if (!Joined(topic))
        return reply(Unmatched());
    if (event == "phx_leave") {
        _joined.erase(topic);
        return {Frame(topic, "phx_reply", Reply("ok", Json::object()), ref),
                Frame(topic, "phx_close", Json::object(), ref)};
    }
    return reply(Reply("ok", Json::object()));
}

} // namespace qv::server
