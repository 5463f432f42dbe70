/*
 * Handles the chat of a game table: which kinds of message a seat takes, and the sending of
 * phrases and smiles. SetChatSettings loads the seats' settings from profiles, SetChatSwitch
 * changes those of one seat, and SendChat checks a message before DeliverChat carries it out. A
 * bad switch value or message is answered with a validation_error view of the table and changes
 * nothing.
 */
#include "server/Games.h"

#include "server/Channels.h"
#include "server/StoreApi.h"

#include <charconv>

namespace qv::server {

using namespace platform;

namespace {

constexpr int Phrase = 0;
constexpr int Smile = 1;

} // namespace

void Games::SetChatSettings(GameTable& table, const Json& profiles) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const std::string key = std::to_string(seat);
        // The tests run from left to right: contains has to succeed before [] may be used on the
        // constant JSON, where a missing key is undefined behaviour.
        const bool known = !table.SeatAt(seat).IsBot && profiles.is_object() && profiles.contains(key) &&
                           profiles[key].contains("chat_settings");
        table.SetChatSettings(seat, known ? ChatSettings(JsonNode::Parse(profiles[key]["chat_settings"].dump()))
                                          : ChatSettings());
    }
}

Json Games::SetChatSwitch(GameTable& table, int seat, bool gifts, const Json& payload) {
    // A missing value becomes null, and the number 1 is not the text "1", so both are refused.
    const Json value = payload.is_object() ? payload.value("value", Json()) : Json();
    if (value != "0" && value != "1")
        return CommandReply(table.ViewFor(seat, "validation_error"));
    // Starts from the seat's present settings, so that switching gifts keeps phrases and smiles as
    // they were, and the reverse.
    ChatSettings settings;
    for (const auto& player : table.State().Players)
        if (player && player->Position == seat && player->ChatSettings)
            settings = *player->ChatSettings;
    const bool on = value == "1";
    if (gifts)
        settings.IsVirtualGiftsAllowed = on;
    else
        settings.IsGamePhrasesAllowed = settings.IsGameSmilesAllowed = on;
    table.SetChatSettings(seat, settings);
    return Channels::Ok();
}

// A phrase goes to everybody or one seat, a smile always to everybody; each user seat hears it with its kind.
Json Games::SendChat(const std::string& userId, GameTable& table, const Json& payload) {
    const int seat = *table.SeatOf(userId);
    const Json product = payload.is_object() ? payload.value("product", Json()) : Json();
    const Json receiverText = payload.is_object() ? payload.value("receiver", Json()) : Json();
    int receiver = -1;
    if (receiverText.is_string()) {
        const std::string text = receiverText.get<std::string>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), receiver);
        // The whole text must be a number: "2x" reads as 2 but leaves the x, so it is refused.
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            receiver = -1;
    }
    const auto type = product.is_string() ? StoreApi::ChatType(product.get<std::string>()) : std::nullopt;
    const bool toSeat = receiver >= 1 && receiver <= SeatCount && receiver != seat;
    // From seat 1, receiver 2 is accepted for a phrase and refused for a smile; 0, everybody, is
    // accepted for both.
    if (!type || (*type != Phrase && *type != Smile) || !(receiver == 0 || (toSeat && *type == Phrase)))
        return CommandReply(table.ViewFor(seat, "validation_error"));
    DeliverChat(table, seat, [&](GameCommand& command) {
        command.Receiver = receiver;
        command.ReceiverId = receiver > 0 ? table.SeatAt(receiver).UserId : "";
        command.ChatCodename = product.get<std::string>();
        command.ChatType = *type;
    });
    return Channels::Ok();
}

} // namespace qv::server
