// Every record the client reads from the server, from one text: the HTTP replies, and the channel payloads that are
// read from a node. Each is written back where it has a written form.
#include "FuzzInput.h"

#include "backend/records/JoinGameResult.h"
#include "backend/records/JoinResultDTO.h"
#include "backend/records/RoomDTO.h"
#include "backend/records/RoomInfo.h"
#include "backend/records/RoomListDTO.h"
#include "core/debug/QDebug.h"
#include "core/records/DlcPacksList.h"
#include "core/records/ErrorDTO.h"
#include "core/records/HttpResponseResult.h"
#include "core/records/QSession.h"
#include "core/records/ServerVersion.h"
#include "core/records/UserItem.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/records/catalogue/UserSkinsDTO.h"
#include "core/records/json/JsonWriter.h"
#include "core/records/profile/LadderDetails.h"
#include "core/records/profile/PromoParams.h"
#include "core/records/profile/UserRating.h"
#include "engine/model/GameRules.h"

namespace {

using namespace qv;

void ReadReplies(std::string_view text) {
    const QSession session(text);
    const QSession stored(session.ToString());
    fuzz::Require(stored.UserId == session.UserId && stored.AccessToken == session.AccessToken &&
                      stored.IOSSub == session.IOSSub && stored.AvatarThumb == session.AvatarThumb,
                  "the stored session keeps its four fields");

    (void)ServerVersion(text);
    (void)ErrorDTO(text);
    (void)JoinGameResult(text).ToString();
    const RoomListDTO rooms(text);
    for (const auto* list : {&rooms.Rooms, &rooms.MemberRooms, &rooms.MemberGames})
        for (const RoomInfo& room : *list)
            (void)room.IsMember(rooms.UserId), (void)room.ToString();
    (void)ServerProductList(text);
    (void)UserSkinsDTO(text);
    (void)DlcPacksList(text);
    (void)UserRating(text).ToString();

    const std::string_view url = "https://host/v1/call?jwt=x";
    for (const int status : {200, 404})
        (void)HttpResponseResult({url, platform::HttpRequestState::Finished},
                                 HttpResponseResult::Response{status, platform::ToBytes(text)});
}

void ReadPayloads(const JsonNode& node) {
    (void)ErrorDTO(node);
    (void)JoinResultDTO(node);
    (void)RoomDTO(node);
    (void)RoomInfo(node).ToString();
    (void)GameRules(node).ToJSON();
    (void)LadderDetails(node);
    (void)PromoParams(node).ToString();
    const UserItem player(node);
    (void)player.ToString();
    (void)player.ToJSON();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Run run;
    // The records log what they read when the debug log is on. Set here, the switch is not read from the settings.
    QDebug::SetSwitches(true);
    const std::string_view text = fuzz::Text(data, size);
    ReadReplies(text);

    const JsonNode node = JsonNode::Parse(text);
    if (!node)
        return 0;
    ReadPayloads(node);
    ReadPayloads(node["data"]);

    // Written once, every leaf is a string; writing what that reads gives the same text.
    const std::string compact = CompactJson(node.Value());
    const JsonNode again = JsonNode::Parse(compact);
    fuzz::Require(static_cast<bool>(again), "the compact form is JSON");
    fuzz::Require(CompactJson(again.Value()) == compact, "the compact form reads back as itself");
    (void)IndentedJson(node.Value(), "> ");
    return 0;
}
