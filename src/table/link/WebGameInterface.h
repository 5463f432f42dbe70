/*
 * Declares the table's operations, the callbacks for the socket's events and the game id that both
 * directions depend on. `Topic` reads the id anew for each frame, so changing the id redirects all
 * later traffic at once.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "platform/base/Object.h"
#include "table/link/GameInterface.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The online link: the back end's "gameplay:" + game id topic over the shared websocket. Every operation is one
// frame out; every command of the topic goes to the table's handler for its type.
class WebGameInterface : public GameInterface, public platform::Object {
public:
    // Used for the topic only. The event names spell out the same prefix themselves, so a change
    // here would not reach them.
    static constexpr std::string_view TopicPrefix = "gameplay:";

    void Init(const std::string& gameId) override;
    void Join() override;
    void Terminate() override;

    void GetDeal() override;
    void Retake(const std::string& rule) override;
    void SendBid(int bid) override;
    void SendTakeWidow() override;
    void SendSurrender() override;
    void UpdateWaitForBid() override;
    void UpdateWaitForPlay() override;
    void UpdateWaitForFinalBid() override;
    void SendDiscard(CardSpan cards) override;
    void SendDiscardAndFinalBid(CardSpan cards, int bid) override;
    void SendFinalBid(int bid) override;
    void SendPlay(const CardValue& card) override;
    void UpdateGame() override;
    void UpdateGameDone() override;
    void SendChatMessage(int receiver, const std::string& codename) override;
    void SendVirtualGift(const std::string& receiverId, const std::string& codename, int count, bool isPrivate,
                         bool isAnonymous) override;
    void AdsBonus() override;
    void RecoverControl() override;
    void Leave() override;
    void FinishGame(int winner) override;
    void UpdateIsChatAllowed(bool allowed) override;
    void UpdateIsVirtualGiftsAllowed(bool allowed) override;

    // The first three of these are subscribed to the socket in `Init`; the last is fed by
    // `OnReceivedMessage`.
    void OnReceivedMessage(const JsonNode& frame);
    void OnConnectionOpened();
    void OnConnectionClosed();
    void OnCommandReceived(const JsonNode& command);

    const std::string& GameId() const { return _gameId; }
    // With the id "42" this is "gameplay:42"; before `Init` it is the bare prefix.
    std::string Topic() const { return std::string(TopicPrefix) + _gameId; }

private:
    using Payload = std::vector<std::pair<std::string_view, std::string_view>>;
    // The payload doesn't own its text: what it points to has to outlive the call.
    void Send(std::string_view event, const Payload& payload) const;
    // For events without arguments, which still carry one fixed member as payload.
    void Hello(std::string_view event) const { Send(event, {{"message", "hello"}}); }

    // Empty until `Init`, and "none" after `Leave`.
    std::string _gameId;
};

} // namespace qv
