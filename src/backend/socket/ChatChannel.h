/*
 * Declares the component for a private chat and the events it raises. `Init` has to come first:
 * joining, sending and leaving do nothing until a chat id is stored. Subscribers attach to
 * `Lists()`, which needs no instance.
 */
#pragma once

#include "backend/records/PrivateChatMessage.h"
#include "backend/records/PrivateChatMessages.h"
#include "backend/records/ValuableGift.h"
#include "core/records/json/JsonNode.h"
#include "core/records/profile/Relationship.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// The private chat of one friendship, "chat:" + its id. It listens only from `Init` until `Leave`.
class ChatChannel : public platform::Component {
public:
    // Set in `Start`. While it lives, another component that starts destroys its own object.
    static inline platform::Ref<ChatChannel> Instance;

    // Outlive the component; subscribers remove themselves.
    struct Events {
        platform::Event<const PrivateChatMessage&> MessageReceived;
        platform::Event<const PrivateChatMessages&> MessagesReceived;
        platform::Event<const Relationship&> RelationshipReceived;
        platform::Event<const Relationship&> MsgsDeletedReceived;
        platform::Event<const ValuableGift&> GiftObtainedReceived;
    };
    static Events& Lists();

    // Remembers the chat and listens, once; sends nothing.
    void Init(const std::string& chatId);
    // Runs again by itself when a connection opens while the channel listens.
    void Join();
    void SendTextMessage(const std::string& text);
    // Forgets the chat and stops listening.
    void Leave();

    // These two change only the listening and keep the chat id. A connection opened while
    // unsubscribed isn't joined.
    void Subscribe();
    void Unsubscribe();

    // The `Rise` methods take the JSON of the record, not the whole frame, and can be called
    // without the socket.
    void RiseMessageReceived(const JsonNode& value);
    void RiseMessagesReceived(const JsonNode& value);
    void RiseRelationshipReceived(const JsonNode& value);
    void RiseMsgsDeletedReceived(const JsonNode& value);
    void RiseGiftObtainedReceived(const JsonNode& value);
    // The readers named in the table of `OnReceivedMessage`; each forwards to its `Rise` method.
    void OnChatMessageReceived(const JsonNode& value) { RiseMessageReceived(value); }
    void OnChatMessagesReceived(const JsonNode& value) { RiseMessagesReceived(value); }
    void OnRelationshipReceived(const JsonNode& value) { RiseRelationshipReceived(value); }
    void OnMsgsDeletedReceived(const JsonNode& value) { RiseMsgsDeletedReceived(value); }
    void OnGiftObtainedReceived(const JsonNode& value) { RiseGiftObtainedReceived(value); }

    void OnReceivedMessage(const JsonNode& frame);
    void OnConnectionOpened();

    // Holds no value before `Init` and after `Leave`.
    const std::optional<std::string>& ChatId() const { return _chatId; }

protected:
    void Start() override;

private:
    void Send(std::string_view event, std::string_view message) const;

    // While it holds no value, received frames are ignored.
    std::optional<std::string> _chatId;
};

} // namespace qv
