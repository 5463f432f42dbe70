/*
 * Reads a player from JSON and offers two ways back to text. ToString prints the kept node, while
 * Write builds a new object from the public fields, so a field changed after reading shows only in
 * Write. Pictures and leagues need their own readers, because they arrive in more than one form.
 */
#include "core/records/UserItem.h"

#include "core/records/AvatarFrame.h"
#include "core/records/ClampedSum.h"
#include "platform/base/Log.h"
#include "platform/text/Strings.h"

namespace qv {

namespace {

// What the back end's null reads as.
constexpr std::string_view NoPicture = "0";

// Only "0" becomes nullopt; an empty text stays a present, empty address.
std::optional<std::string> ReadPicture(const JsonNode& node, std::string_view key) {
    std::string url = node.Text(key);
    return url == NoPicture ? std::nullopt : std::optional(std::move(url));
}

// The league's name, or its number (channel payloads send numbers as text).
QLeague ReadLeague(const JsonNode& node) {
    // A missing league is normal and gives newbie without the warning below.
    if (!node.Has("league"))
        return QLeague::newbie;
    const std::string name = node.Text("league");
    if (const auto league = ParseEnum<QLeague>(name))
        return *league;
    // Names are tried first, then numbers within the enumeration: "3" gives gold, while "8" is
    // logged and taken as newbie. The check comes before the cast, so no value without a name gets
    // through.
    if (const auto number = platform::ParseInt(name);
        number && *number >= static_cast<int>(QLeague::newbie) && *number <= static_cast<int>(QLeague::dovra))
        return static_cast<QLeague>(*number);
    platform::Log::Warning("UserItem: unknown league \"" + name + "\", taken as newbie");
    return QLeague::newbie;
}

std::optional<ChatSettings> ReadChatSettings(const JsonNode& node) {
    const JsonNode settings = node["chat_settings"];
    return settings.IsObject() ? std::optional(ChatSettings(settings)) : std::nullopt;
}

} // namespace

// Members initialise in the order the class declares them, and two rely on it: AvatarThumb copies
// Photo, and GamesTotal falls back to the sum of the three places, so 3, 2 and 1 give 6 when
// "games_total" is absent. Moving those declarations would read members not yet set.
UserItem::UserItem(const JsonNode& node)
    : Id(node.Text("id")), Username(node.Text("username")), Country(node.Text("country")), Rating(node.Int("rating")),
      League(ReadLeague(node)), Division(node.Int("division")), Position(node.Int("position")),
      Confirm(node.Flag("confirm")), Online(node.Flag("online")), Photo(ReadPicture(node, "avatar_thumb")),
      Avatar(ReadPicture(node, "avatar")), AvatarThumb(Photo), Chips(node.Int("chips")), Place1(node.Int("place_1")),
      Place2(node.Int("place_2")), Place3(node.Int("place_3")),
      GamesTotal(node.Int("games_total", ClampedSum({Place1, Place2, Place3}))),
      ControlledByBot(node.Flag("controlled_by_bot")), ChatSettings(ReadChatSettings(node)), _node(node) {}

std::string UserItem::AvatarFrameId() const {
    // Stores the default in the node on first reading, so a later ToString includes the frame. A
    // player without a node still gets "-1" but stores nothing.
    if (_node && !_node.Has(AvatarFrame::Key))
        _node.Set(AvatarFrame::Key, AvatarFrame::None);
    return _node.Text(AvatarFrame::Key, AvatarFrame::None);
}

std::string UserItem::ToString() const {
    return _node ? CompactJson(_node.Value()) : "null";
}

// Writes neither Photo nor the frame id; a change to Photo alone therefore never reaches
// "avatar_thumb", which comes from AvatarThumb.
void UserItem::Write(JsonWriter& out) const {
    out.BeginObject();
    out.Key("id").Text(Id);
    out.Key("username").Text(Username);
    out.Key("country").Text(Country);
    out.Key("rating").Int(Rating);
    out.Key("division").Int(Division);
    out.Key("league").Name(EnumName(League));
    // An absent picture goes out as "0", which ReadPicture turns back into nullopt.
    out.Key("avatar").Text(Avatar ? *Avatar : NoPicture);
    out.Key("avatar_thumb").Text(AvatarThumb ? *AvatarThumb : NoPicture);
    out.Key("position").Int(Position);
    out.Key("online").Flag(Online);
    out.Key("confirm").Flag(Confirm);
    out.Key("controlled_by_bot").Flag(ControlledByBot);
    // The key is written only along with its value; a missing key reads back as no settings.
    if (ChatSettings)
        ChatSettings->Write(out.Key("chat_settings"));
    out.Key("chips").Int(Chips);
    out.Key("place_1").Int(Place1);
    out.Key("place_2").Int(Place2);
    out.Key("place_3").Int(Place3);
    out.Key("games_total").Int(GamesTotal);
    out.EndObject();
}

} // namespace qv
