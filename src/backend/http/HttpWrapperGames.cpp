// The rating game, free room and online-counter calls.

#include "backend/http/HttpWrapper.h"
#include "core/records/json/JsonWriter.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

namespace {

template <class Record, class Callback>
auto RecordOf(Callback callback) {
    return [callback = std::move(callback)](const HttpResponseResult& result) {
        if (callback)
            callback(result, result.Success ? std::optional<Record>(Record(result.DataAsText.value_or("")))
                                            : std::nullopt);
    };
}

void AppendRules(std::string& text, const Json& tree, const std::string& indent) {
    if (!tree.is_structured()) {
        text += tree.is_string() ? Json(tree).dump(-1, ' ', false, Json::error_handler_t::replace)
                                 : Json(CompactJson(tree)).dump();
        return;
    }
    const std::string inner = indent + "   ";
    text += tree.is_object() ? "{ " : "[ ";
    for (auto item = tree.begin(); item != tree.end(); ++item) {
        text += item == tree.begin() ? "\n" : ", \n";
        text += inner;
        if (tree.is_object())
            text += Json(item.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + " : ";
        AppendRules(text, *item, inner);
    }
    text += '\n' + indent + (tree.is_object() ? '}' : ']');
}

} // namespace

std::string HttpWrapper::RulesText(const GameRules& rules) {
    std::string text;
    AppendRules(text, rules.ToJSON(), "");
    return text;
}

void HttpWrapper::JoinRatingGame(int gametype, JoinGameCallback callback) {
    SendPostRequest(
        Host() + path_join_raiting_game,
        [callback = std::move(callback)](const HttpResponseResult& result) {
            if (!result.Success)
                Log::Info("JOIN RATING GAME ERROR " + result.DataAsText.value_or(""));
            if (callback)
                callback(result, result.Success ? std::optional(JoinGameResult(result.DataAsText.value_or("")))
                                                : std::nullopt);
        },
        true, std::nullopt, HttpFields{{"gametype", std::to_string(gametype)}});
}

void HttpWrapper::RecoverGame(const std::string& gameid, FlagCallback callback) {
    SendPostRequest(
        Host() + path_recover_game,
        [callback = std::move(callback)](const HttpResponseResult& result) {
            if (callback)
                callback(result, result.Success);
        },
        true, std::nullopt, HttpFields{{"recover_game_id", gameid}});
}

void HttpWrapper::CreateCustomRoom(const std::string& roomname, int chips_bet, const GameRules& gameRules,
                                   const std::string& password, const std::string& skinDeck,
                                   const std::string& skinTable, const std::string& skinCardBack,
                                   JoinGameCallback callback) {
    SendPostRequest(Host() + path_custom_room_create, RecordOf<JoinGameResult>(std::move(callback)), true,
                    std::nullopt,
                    HttpFields{{"roomname", roomname},
                               {"chips_bet", std::to_string(chips_bet)},
                               {"rules", RulesText(gameRules)},
                               {"passcode", password},
                               {"skin_deck", skinDeck},
                               {"skin_table", skinTable},
                               {"skin_card_back", skinCardBack}});
}

void HttpWrapper::GetRoomList(int gametype, bool isShort, RoomListCallback callback) {
    SendPostRequest(Host() + path_custom_room_list, RecordOf<RoomListDTO>(std::move(callback)), true, std::nullopt,
                    HttpFields{{"gametype", std::to_string(gametype)}, {"short", isShort ? "1" : "0"}});
}

void HttpWrapper::GetRoomListAll(RoomListCallback callback) {
    SendPostRequest(Host() + path_custom_room_list_all, RecordOf<RoomListDTO>(std::move(callback)), true,
                    std::nullopt, HttpFields{});
}

void HttpWrapper::GetCurrentGames(CurrentGamesCallback callback) {
    SendGetRequest(Host() + path_current_games, RecordOf<CurrentGamesDTO>(std::move(callback)), true);
}

void HttpWrapper::GetCurrentOnline(CurrentOnlineCallback callback) {
    SendGetRequest(Host() + path_current_online, RecordOf<CurrentOnlineDTO>(std::move(callback)), false);
}

} // namespace qv
