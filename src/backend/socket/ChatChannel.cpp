/*
 * Runs a private chat over the shared websocket. `Init` stores the chat id and starts listening,
 * `Join` then announces the client to the chat's topic, and `Leave` says goodbye, forgets the id
 * and stops listening. `OnReceivedMessage` drops frames of other topics and finds the kind in a
 * table, whose handler ends in a `Rise` method that raises a typed event.
 */
#include "backend/socket/ChatChannel.h"

#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChannelSocket.h"
#include "core/debug/QDebug.h"
#include "core/records/json/JsonWriter.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

namespace {

// What friends write to each other is shown only in the debug log: the always-on line has every "message" text
// masked.
Json WithoutChatTexts(const Json& tree) {
    Json copy = tree;
    // A list of open nodes replaces recursion. Its pointers stay valid because the walk swaps only
    // string values and adds or removes no member of `copy`.
    std::vector<Json*> pending{&copy};
    while (!pending.empty()) {
        Json& node = *pending.back();
        pending.pop_back();
        if (node.is_object()) {
            // A "message" that is an object is walked, not masked: {"message":{"message":"hi"}}
            // becomes {"message":{"message":"***"}}.
            for (auto& [key, value] : node.items())
                if (key == "message" && value.is_string())
                    value = "***";
                else if (value.is_structured())
                    pending.push_back(&value);
        } else if (node.is_array()) {
            for (Json& element : node)
                if (element.is_structured())
                    pending.push_back(&element);
        }
    }
    return copy;
}

// Writes to one log only: the full text to the debug log when that is on, else the masked text to
// the ordinary one.
void LogChat(std::string_view prefix, const JsonNode& value) {
    if (QDebug::IsLogEnabled())
        QDebug::Log(std::string(prefix) + IndentedJson(value.Value()));
    else
        Log::Info(std::string(prefix) + IndentedJson(WithoutChatTexts(value.Value())));
}

} // namespace

ChatChannel::Events& ChatChannel::Lists() {
    return Service<Events>();
}

void ChatChannel::Start() {
    BecomeInstance(Instance, *this);
}

void ChatChannel::Init(const std::string& chatId) {
    _chatId = chatId;
    // Dropping the old subscription first keeps a repeated `Init` from listening twice. A chat set
    // before gets no leave message.
    Unsubscribe();
    Subscribe();
}

void ChatChannel::Subscribe() {
    ListenToSocket(*this);
}

void ChatChannel::Unsubscribe() {
    StopListeningToSocket(*this);
}

// Dereferences `_chatId`, so callers check it first. Without a socket the message is dropped.
void ChatChannel::Send(std::string_view event, std::string_view message) const {
    if (WsWrapper* socket = ChannelSocket())
        socket->Send(ChannelReply::Frame("chat:" + *_chatId, event, {{"message", message}}));
}

void ChatChannel::Join() {
    if (_chatId)
        Send("phx_join", "hello");
}

void ChatChannel::SendTextMessage(const std::string& text) {
    if (_chatId)
        Send("chat:message", text);
}

void ChatChannel::Leave() {
    if (!_chatId)
        return;
    Send("chat:leave", "bye");
    // Must follow the send, which builds the topic from the id.
    _chatId.reset();
    Unsubscribe();
}

void ChatChannel::OnConnectionOpened() {
    // Joins the same chat again on a new connection.
    Join();
}

void ChatChannel::OnReceivedMessage(const JsonNode& frame) {
    if (!_chatId || !frame.Has("topic"))
        return;
    const auto kind = ChannelReply::KindOf(frame);
    // Comes before the topic check, so frames of other topics are logged too while a chat is set.
    LogChat("Chat Channel message: ", frame);
    if (!kind || frame.Text("topic") != "chat:" + *_chatId)
        return;
    using Reader = void (ChatChannel::*)(const JsonNode&);
    // Each row holds a kind, the payload member to hand over and its reader. The two names can
    // differ: a "gift_obtained" frame passes on its "gift".
    static constexpr struct {
        std::string_view Kind;
        std::string_view Key;
        Reader Read;
    } Kinds[] = {
        {"message", "message", &ChatChannel::OnChatMessageReceived},
        {"messages", "messages", &ChatChannel::OnChatMessagesReceived},
        {"relationship", "relationship", &ChatChannel::OnRelationshipReceived},
        {"messsages_hidden", "relationship", &ChatChannel::OnMsgsDeletedReceived},
        {"gift_obtained", "gift", &ChatChannel::OnGiftObtainedReceived},
    };
    const JsonNode payload = frame["payload"];
    for (const auto& entry : Kinds)
        if (*kind == entry.Kind) {
            // A known kind without its member raises nothing.
            if (payload.Has(entry.Key))
                (this->*entry.Read)(payload[entry.Key]);
            return;
        }
}

void ChatChannel::RiseMessageReceived(const JsonNode& value) {
    LogChat("Chat Channel RiseMessageReceived: ", value);
    // Without listeners the record isn't even built, which saves reading the JSON.
    if (Lists().MessageReceived.HasListeners())
        Lists().MessageReceived.Raise(PrivateChatMessage(value));
}

void ChatChannel::RiseMessagesReceived(const JsonNode& value) {
    LogChat("Chat Channel RiseMessagesReceived: ", value);
    if (Lists().MessagesReceived.HasListeners())
        Lists().MessagesReceived.Raise(PrivateChatMessages(value));
}

void ChatChannel::RiseRelationshipReceived(const JsonNode& value) {
    if (Lists().RelationshipReceived.HasListeners())
        Lists().RelationshipReceived.Raise(Relationship(value));
}

// Carries a `Relationship` like the method above, but through its own event, so listeners can tell
// the two apart.
void ChatChannel::RiseMsgsDeletedReceived(const JsonNode& value) {
    if (Lists().MsgsDeletedReceived.HasListeners())
        Lists().MsgsDeletedReceived.Raise(Relationship(value));
}

void ChatChannel::RiseGiftObtainedReceived(const JsonNode& value) {
    if (Lists().GiftObtainedReceived.HasListeners())
        Lists().GiftObtainedReceived.Raise(ValuableGift(value));
}

} // namespace qv
