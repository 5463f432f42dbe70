#pragma once

#include "platform/data/Json.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv::server {

// Well-formed JSON text without the spaces, tabs and line breaks between its tokens, as the frames are written.
std::string CompactJsonText(std::string_view text);
void AppendCompactJson(std::string& to, std::string_view text);

// The channel protocol of one socket, in the object envelope: {"topic", "event", "payload", "ref"}.
class Channels {
public:
    // A reply payload given for a topic's event instead of the usual one.
    using Answers = std::function<std::optional<platform::Json>(const std::string& topic, const std::string& event)>;

    // What the server knows beyond one socket: who may join a chat, and where a chat message goes.
    struct Chats {
        std::function<bool(const std::string& topic)> MayJoin;
        // Stores and pushes a message of the socket's user to the chat's sockets.
        std::function<void(const std::string& topic, const std::string& text)> Post;
    };

    // The reply to a frame of a game's topic ("auto_room:", "gameplay:"); none for any other topic.
    using GameFrames = std::function<std::optional<platform::Json>(const std::string& topic, const std::string& event,
                                                                   const platform::Json& payload)>;

    static constexpr std::size_t MaxChatMessage = 500; // Characters.

    explicit Channels(Answers answers = {}, Chats chats = {}, GameFrames games = {})
        : _answers(std::move(answers)), _chats(std::move(chats)), _games(std::move(games)) {}

    // The frames that answer one received frame, as compact text. A frame that is no envelope gets none.
    std::vector<std::string> Receive(std::string_view text);

    bool Joined(const std::string& topic) const { return _joined.contains(topic); }

    // The frame that tells the peer a joined topic has failed, which then needs a new join; none when not joined.
    std::optional<std::string> Fail(const std::string& topic);

    // Reply payloads ({"status", "response"}) of the room and game topics.
    static platform::Json Ok(platform::Json response = platform::Json::object());
    static platform::Json Refused(std::string_view reason);
    // A join's answer; a refusal says its code and reason when it has them.
    static platform::Json JoinResult(bool success, int code = 0, std::string_view reason = {});

    // Frames of the server's own, as the channels write them.
    static std::string Frame(const std::string& topic, const std::string& event, const platform::Json& payload,
                             const platform::Json& ref);
    // The same around a payload already written as compact JSON text.
    static std::string FrameAround(const std::string& topic, const std::string& event, std::string_view payload,
                                   const platform::Json& ref);

    // Topics anyone may join; a chat, "chat:" + a friendship's id, only its two users.
    static constexpr const char* Topics[] = {"lobby"};
    static constexpr std::string_view ChatPrefix = "chat:";

private:
    std::vector<std::string> Dispatch(const std::string& topic, const std::string& event, const platform::Json& frame,
                                      const platform::Json& ref);
    std::vector<std::string> Chat(const std::string& topic, const std::string& event, const platform::Json& frame,
                                  const platform::Json& ref);

    std::set<std::string> _joined;
    Answers _answers;
    Chats _chats;
    GameFrames _games;
};

} // namespace qv::server
