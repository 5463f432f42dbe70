/*
 * Answers the channel frames of one socket and keeps the set of topics it has joined. Receive
 * checks the envelope, then Dispatch offers the frame to the answers hook, the games hook, the
 * chats and the fixed topics in that order, and the first that applies replies. Joins add to the
 * shared set, leaves and Fail take from it, and the events handled after the join branches need
 * their topic in it. Replies are built as JSON payloads and written as text by Frame.
 */
#include "server/Channels.h"

#include <algorithm>

namespace qv::server {

using namespace platform;

namespace {

Json Reply(const char* status, Json response) {
    return Json{{"status", status}, {"response", std::move(response)}};
}

// Serves both a join of an unknown topic and an event on a topic that is not joined.
Json Unmatched() {
    return Reply("error", Json{{"reason", "unmatched topic"}});
}

// Characters, not bytes; text that is no UTF-8 counts its bytes.
std::size_t Characters(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are left out, so the two bytes C3
    // A9 count as one.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

Json Channels::Ok(Json response) {
    return Reply("ok", std::move(response));
}

Json Channels::Refused(std::string_view reason) {
    return Reply("error", Json{{"reason", reason}});
}

Json Channels::JoinResult(bool success, int code, std::string_view reason) {
    Json result = {{"success", success}};
    // Code and reason go together: if either is set, both are written. A refused join still has
    // the status "ok", and only "success" inside tells the outcome, which Dispatch relies on.
    if (code != 0 || !reason.empty())
        result.update({{"code", code}, {"reason", reason}});
    return Ok({{"type", "join_result"}, {"join_result", std::move(result)}});
}

// The text must not be a view into `to`, since the resize may move that string's memory.
void AppendCompactJson(std::string& to, std::string_view text) {
    // Written through a pointer: appending a character at a time costs more than the scan.
    const std::size_t start = to.size();
    // Room for the whole input is enough, because at most one character is written for each one
    // read.
    to.resize(start + text.size());
    // Taken after the resize, which may have moved the buffer.
    char* out = to.data() + start;
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in < end) {
        const char c = *in++;
        if (c == '"') {
            *out++ = c;
            while (in < end) {
                const char inside = *in++;
                *out++ = inside;
                // The character after a backslash is copied with it, so an escaped quote does not
                // end the string and spaces behind it survive.
                if (inside == '\\' && in < end)
                    *out++ = *in++;
                else if (inside == '"')
                    break;
            }
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            *out++ = c;
        }
    }
    // Cuts off the unused room: {"a": 1} needs 7 of its 8 characters.
    to.resize(out - to.data());
}

std::string CompactJsonText(std::string_view text) {
    std::string compact;
    AppendCompactJson(compact, text);
    return compact;
}

std::string Channels::Frame(const std::string& topic, const std::string& event, const Json& payload, const Json& ref) {
    return FrameAround(topic, event, WriteJson(payload), ref);
}

std::string Channels::FrameAround(const std::string& topic, const std::string& event, std::string_view payload,
                                  const Json& ref) {
    // Topic and event are quoted and escaped by WriteJson, but the payload goes in unchanged, so
    // it must be valid JSON already.
    std::string frame = R"({"topic":)" + WriteJson(topic) + R"(,"event":)" + WriteJson(event) + R"(,"payload":)";
    frame += payload;
    frame += R"(,"ref":)" + WriteJson(ref) + '}';
    return frame;
}

std::optional<std::string> Channels::Fail(const std::string& topic) {
    // Nothing erased means the topic was not joined, so the peer gets no frame. The null ref below
    // marks a frame that answers no request.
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
    // The ref may be of any JSON type and is sent back as it came; a missing one becomes null.
    const Json ref = frame->value("ref", Json());
    try {
        return Dispatch(topic, event, *frame, ref);
    } catch (const std::exception&) { // The store failed: the frame gets an error, the socket goes on.
        return {Frame(topic, "phx_reply", Refused("the server failed"), ref)};
    }
}

std::vector<std::string> Channels::Dispatch(const std::string& topic, const std::string& event, const Json& frame,
                                            const Json& ref) {
    const auto reply = [&](const Json& payload) { return std::vector{Frame(topic, "phx_reply", payload, ref)}; };

    // The heartbeat is answered before the hooks and needs no join.
    if (topic == "phoenix" && event == "heartbeat")
        return reply(Reply("ok", Json::object()));
    if (_answers)
        if (auto payload = _answers(topic, event)) {
            // Only an accepted join enters the set; a refusal is passed on without joining.
            if (event == "phx_join" && payload->value("status", Json()) == "ok")
                _joined.insert(topic);
            return reply(*payload);
        }
    if (_games)
        if (auto payload = _games(topic, event, frame.value("payload", Json()))) {
            // Game joins carry their outcome in "join_result", not in the status. A refused join
            // also removes an earlier one of the same topic.
            const Json response = payload->value("response", Json());
            const Json joined = response.is_object() ? response.value("join_result", Json()) : Json();
            if (event == "phx_join" && joined.is_object() && joined.value("success", false) == true)
                _joined.insert(topic);
            else if (event == "phx_join")
                _joined.erase(topic);
            return reply(*payload);
        }
    // Without a MayJoin hook no topic counts as a chat, so joining "chat:5" ends as an unmatched
    // topic.
    const bool isChat = topic.starts_with(ChatPrefix) && _chats.MayJoin;
    if (event == "phx_join" && isChat) {
        if (!_chats.MayJoin(topic))
            return reply(Refused("unauthorized"));
        _joined.insert(topic);
        return reply(Reply("ok", Json::object()));
    }
    if (event == "phx_join") {
        if (std::ranges::find(Topics, topic) == std::end(Topics))
            return reply(Unmatched());
        _joined.insert(topic);
        return reply(Reply("ok", Json::object()));
    }
    // From here on the topic must be joined, whatever the event.
    if (!Joined(topic))
        return reply(Unmatched());
    // Chat events share the prefix of chat topics; a "phx_leave" on a chat goes on to the general
    // branch below.
    if (isChat && event.starts_with(ChatPrefix))
        return Chat(topic, event, frame, ref);
    if (event == "phx_leave") {
        _joined.erase(topic);
        return {Frame(topic, "phx_reply", Reply("ok", Json::object()), ref),
                Frame(topic, "phx_close", Json::object(), ref)};
    }
    // Any other event on a joined topic is acknowledged and has no effect.
    return reply(Reply("ok", Json::object()));
}

std::vector<std::string> Channels::Chat(const std::string& topic, const std::string& event, const Json& frame,
                                        const Json& ref) {
    const auto reply = [&](const Json& payload) { return std::vector{Frame(topic, "phx_reply", payload, ref)}; };
    if (event == "chat:leave") {
        _joined.erase(topic);
        return {Frame(topic, "phx_reply", Reply("ok", Json::object()), ref),
                Frame(topic, "phx_close", Json::object(), ref)};
    }
    if (event != "chat:message")
        return reply(Refused("unknown event"));
    const Json payload = frame.value("payload", Json());
    const auto message = payload.is_object() ? payload.find("message") : payload.end();
    // The order of the tests matters: message is dereferenced only once the payload is known to be
    // an object that has it.
    if (!payload.is_object() || message == payload.end() || !message->is_string())
        return reply(Refused("no message"));
    const std::string text = message->get<std::string>();
    // The limit counts characters, so 500 Cyrillic letters pass although they take 1000 bytes.
    if (Characters(text) > MaxChatMessage)
        return reply(Refused("message too long"));
    if (_chats.Post)
        _chats.Post(topic, text);
    return reply(Reply("ok", Json::object()));
}

} // namespace qv::server
