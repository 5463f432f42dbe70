/*
 * Turns the table's operations into JSON text frames on one game's topic, and the frames that come
 * back into calls on the table. Everything outgoing passes through `Send`, mostly by way of
 * `Hello`. Incoming frames go from `OnReceivedMessage` to `OnCommandReceived`, which picks a table
 * method with `HandlerOf`. `Init` has to come first, because the topic is built from the game id
 * it stores, and `Terminate` undoes its subscriptions. The socket and the table are looked up at
 * each use, and work is silently dropped when the one it needs is absent.
 */
#include "table/link/WebGameInterface.h"

#include "backend/records/JoinResultDTO.h"
#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChannelSocket.h"
#include "core/debug/QDebug.h"
#include "core/records/ErrorDTO.h"
#include "engine/model/GameState.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

namespace {

// Returns literals, whose text outlives the call, so a payload may keep a view of the result.
const char* FlagText(bool flag) {
    return flag ? "1" : "0";
}

using Handler = void (Quorvane::*)(const GameCommand&);

// "wait_for" goes by the state it waits in.
Handler WaitForHandler(GameState state) {
    // In the play state this gives `WaitForPlay`, while the separate type "update_wait_for_play"
    // leads to `UpdateWaitForPlay`. The two are not interchangeable.
    switch (state) {
    case GameState::Bidding:
        return &Quorvane::WaitForBid;
    case GameState::TakeWidow:
        return &Quorvane::WaitForTakeWidow;
    case GameState::Discard:
        return &Quorvane::WaitForDiscard;
    case GameState::FinalBid:
        return &Quorvane::WaitForFinalBid;
    case GameState::Play:
        return &Quorvane::WaitForPlay;
    // Any other state has no handler; the null makes `OnCommandReceived` ignore the command.
    default:
        return nullptr;
    }
}

// Finds the table method by an exact, case-sensitive match of the command's type. To support a
// further command, add a row with its type and a method of the same signature.
Handler HandlerOf(const GameCommand& command) {
    static constexpr std::pair<std::string_view, Handler> Handlers[] = {
        {"update_game", &Quorvane::UpdateGame},
        {"readycards", &Quorvane::ReadyCards},
        {"deal", &Quorvane::Deal},
        {"retake", &Quorvane::Retake},
        {"update_wait_for_bid", &Quorvane::ProcessWaitForBid},
        {"update_wait_for_final_bid", &Quorvane::ProcessWaitForFinalBid},
        {"update_wait_for_play", &Quorvane::UpdateWaitForPlay},
        {"take_widow", &Quorvane::TakeWidow},
        {"discard", &Quorvane::Discard},
        {"surrender", &Quorvane::Surrender},
        {"results", &Quorvane::Results},
        {"game_done", &Quorvane::GameDone},
        {"update_game_done", &Quorvane::UpdateGameDone},
        {"chat_message", &Quorvane::ChatMessage},
        {"players_settings_changed", &Quorvane::PlayersSettingsChanged},
        {"ads_bonus", &Quorvane::AdsBonus},
        {"validation_error", &Quorvane::ValidationError},
        {"player_left", &Quorvane::UserMissed},
        {"player_recover", &Quorvane::UserRecovered},
        {"player_joined", &Quorvane::UserRecovered},
    };
    // This type alone needs the command's state as well, so it is settled before the search and
    // has no row in the list.
    if (command.CommandType == "wait_for")
        return WaitForHandler(command.GameState);
    for (const auto& [type, handler] : Handlers)
        if (command.CommandType == type)
            return handler;
    // An unknown type is no error: the caller has logged the command by then and just skips it.
    return nullptr;
}

} // namespace

// Without a socket the message is lost: it is neither queued nor reported, so callers can't tell
// whether it went out.
void WebGameInterface::Send(std::string_view event, const Payload& payload) const {
    WsWrapper* socket = ChannelSocket();
    if (!socket)
        return;
    // Compact, without the blanks that the other channels' writer puts between members.
    Json body = Json::object();
    // Keys and values are copied into the JSON here, so the views in the payload need to stay
    // valid just until this method returns. If a key occurs twice, the later value wins.
    for (const auto& [key, value] : payload)
        body[std::string(key)] = std::string(value);
    // For example, `SendBid(120)` in game "7" gives the topic "gameplay:7", the event
    // "gameplay:bid" and the payload {"bid":"120"}. Numbers travel as text, and "ref" is the same
    // for all frames, so it can't tie a reply to its request.
    const Json frame = {{"topic", Topic()}, {"event", std::string(event)}, {"ref", "1"}, {"payload", std::move(body)}};
    // The indent of -1 keeps the text on one line. With `replace`, invalid UTF-8 in a value
    // becomes a replacement character; the default handler would throw.
    socket->Send(frame.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void WebGameInterface::Init(const std::string& gameId) {
    // Has to be set before `Join`, which reads it through `Topic`.
    _gameId = gameId;
    Join();
    // The socket has to exist by now, or none of the events will reach this object. A broken and a
    // closed connection are handled alike.
    if (WsWrapper* socket = ChannelSocket()) {
        socket->ConnectionOpened.Subscribe(this, &WebGameInterface::OnConnectionOpened);
        socket->MessageReceived.Subscribe(this, &WebGameInterface::OnReceivedMessage);
        socket->ConnectionBroken.Subscribe(this, &WebGameInterface::OnConnectionClosed);
        socket->ConnectionClosed.Subscribe(this, &WebGameInterface::OnConnectionClosed);
    }
}

void WebGameInterface::Join() {
    Hello("phx_join");
}

// Stops listening but sends nothing and keeps the game id; telling the back end is the work of
// `Leave`.
void WebGameInterface::Terminate() {
    WsWrapper* socket = ChannelSocket();
    if (!socket)
        return;
    socket->ConnectionOpened.Unsubscribe(this);
    socket->MessageReceived.Unsubscribe(this);
    socket->ConnectionBroken.Unsubscribe(this);
    socket->ConnectionClosed.Unsubscribe(this);
}

void WebGameInterface::Leave() {
    // Must go out before the id is replaced, or the farewell would be addressed to the topic
    // "gameplay:none".
    Send("gameplay:leave", {{"message", "bye"}});
    _gameId = "none";
}

void WebGameInterface::RecoverControl() {
    Hello("gameplay:recover_control");
}

void WebGameInterface::UpdateGame() {
    Hello("gameplay:update_game");
}

void WebGameInterface::GetDeal() {
    Hello("gameplay:deal");
}

void WebGameInterface::Retake(const std::string& rule) {
    Send("gameplay:retake", {{"rule", rule}});
}

void WebGameInterface::UpdateWaitForBid() {
    Hello("gameplay:update_wait_for_bid");
}

void WebGameInterface::UpdateWaitForFinalBid() {
    Hello("gameplay:update_wait_for_final_bid");
}

void WebGameInterface::SendBid(int bid) {
    // The payload holds views, so the number's text needs a named local that lives until `Send` is
    // done. The other methods that send numbers do the same.
    const std::string text = std::to_string(bid);
    Send("gameplay:bid", {{"bid", text}});
}

void WebGameInterface::UpdateWaitForPlay() {
    Hello("gameplay:update_wait_for_play");
}

void WebGameInterface::SendTakeWidow() {
    Hello("gameplay:take_widow");
}

void WebGameInterface::SendSurrender() {
    Hello("gameplay:surrender");
}

void WebGameInterface::SendDiscard(CardSpan cards) {
    // A negative bid stands for no bid, and the frame then has no "bid" member.
    SendDiscardAndFinalBid(cards, -1);
}

void WebGameInterface::SendDiscardAndFinalBid(CardSpan cards, int bid) {
    // The payload has exactly two card places, and the code below reads both, so any other count
    // is logged and nothing is sent.
    if (cards.size() != 2) {
        Log::Error("WebGameInterface: a discard needs two cards, not " + std::to_string(cards.size()));
        return;
    }
    const std::string first = std::to_string(cards[0].Status());
    const std::string second = std::to_string(cards[1].Status());
    const std::string bidText = std::to_string(bid);
    Payload payload = {
        {"card_1_id", cards[0].Id()}, {"card_2_id", cards[1].Id()}, {"card_1_status", first}, {"card_2_status", second}};
    // Zero counts as a bid: 0 adds "bid":"0", while -1 leaves the four card members alone in the
    // payload.
    if (bid >= 0)
        payload.emplace_back("bid", bidText);
    Send("gameplay:discard", payload);
}

void WebGameInterface::SendFinalBid(int bid) {
    const std::string text = std::to_string(bid);
    Send("gameplay:final_bid", {{"bid", text}});
}

void WebGameInterface::SendPlay(const CardValue& card) {
    Send("gameplay:play", {{"card_id", card.Id()}});
}

void WebGameInterface::UpdateGameDone() {
    Hello("gameplay:update_game_done");
}

// The receiver is a seat number here, whereas `SendVirtualGift` addresses its receiver by a text
// id.
void WebGameInterface::SendChatMessage(int receiver, const std::string& codename) {
    const std::string seat = std::to_string(receiver);
    Send("gameplay:chat_message", {{"receiver", seat}, {"product", codename}});
}

void WebGameInterface::SendVirtualGift(const std::string& receiverId, const std::string& codename, int count,
                                       bool isPrivate, bool isAnonymous) {
    const std::string countText = std::to_string(count);
    Send("gameplay:send_gift", {{"receiver_id", receiverId},
                                {"product_id", codename},
                                {"count", countText},
                                {"private", FlagText(isPrivate)},
                                {"anon", FlagText(isAnonymous)}});
}

void WebGameInterface::FinishGame(int winner) {
    const std::string seat = std::to_string(winner);
    Send("gameplay:finish_game", {{"win_pos", seat}});
}

void WebGameInterface::AdsBonus() {
    Hello("gameplay:ads_bonus");
}

void WebGameInterface::UpdateIsChatAllowed(bool allowed) {
    Send("gameplay:update_is_game_chat_allowed", {{"value", FlagText(allowed)}});
}

void WebGameInterface::UpdateIsVirtualGiftsAllowed(bool allowed) {
    Send("gameplay:update_is_virtual_gifts_allowed", {{"value", FlagText(allowed)}});
}

void WebGameInterface::OnConnectionOpened() {
    Log::Info("WebGameInterface OnConnectionOpened");
    if (Quorvane* table = Quorvane::Instance)
        table->OnConnectionOpened();
    // Membership of a Phoenix topic belongs to the connection, so a newly opened one has to join
    // again, even though `Init` has already sent a join.
    Join();
}

void WebGameInterface::OnConnectionClosed() {
    Log::Info("WebGameInterface OnConnectionClosed");
    if (Quorvane* table = Quorvane::Instance)
        table->OnConnectionClosed();
}

// Gives the reader the current topic and three outcomes: a command, a join result or an error.
// Commands go on to the dispatch below, the other two straight to the table.
void WebGameInterface::OnReceivedMessage(const JsonNode& frame) {
    ChannelReply::ReadRoomFrame(frame, Topic(),
                                {.Command = [this](const JsonNode& command) { OnCommandReceived(command); },
                                 .JoinResult =
                                     [](const JsonNode& result) {
                                         // The table is looked up when the result arrives, so none
                                         // is touched if it has gone by then.
                                         if (Quorvane* table = Quorvane::Instance)
                                             table->JoinResult(JoinResultDTO(result));
                                     },
                                 .Error =
                                     [](const JsonNode& error) {
                                         if (Quorvane* table = Quorvane::Instance)
                                             table->Error(ErrorDTO(error));
                                     }});
}

void WebGameInterface::OnCommandReceived(const JsonNode& node) {
    const GameCommand command(node);
    // Logged before the handler is looked up, so that ignored types show in the log too.
    QDebug::Log("OnCommandReceived " + command.CommandType + ", message: " + command.ToJSONText());
    const Handler handler = HandlerOf(command);
    if (!handler)
        return;
    // The handler is a member pointer and needs a live table to be called on; with no table the
    // command is dropped.
    if (Quorvane* table = Quorvane::Instance)
        (table->*handler)(command);
}

} // namespace qv
