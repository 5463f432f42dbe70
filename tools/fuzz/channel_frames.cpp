// A received socket frame, as every channel reads it: the lobby, an automatic room, a free room and a chat, each with
// a listener on every list, so that each record is built; and the gameplay link, whose table counts what it is handed.
#include "FuzzInput.h"

#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChatChannel.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/WsWrapper.h"
#include "platform/scene/GameObject.h"
#include "table/Quorvane.h"
#include "table/link/WebGameInterface.h"

namespace {

// Reads every command it is handed, as the table would begin to.
class CountingTable : public qv::Quorvane {
public:
    // Calls received by the overrides below, added to the listeners' count for the check at the
    // end.
    int Handled = 0;

// Writing the command out as text makes the override read its content, not just note the call. A
// handler of the table that has no line here is not counted, so the final check would miss it.
#define QV_COUNT(Name)                                                                                                 \
    void Name(const qv::GameCommand& command) override { (void)command.ToJSONText(), ++Handled; }
    QV_COUNT(UpdateGame)
    QV_COUNT(ReadyCards)
    QV_COUNT(Deal)
    QV_COUNT(Retake)
    QV_COUNT(WaitForBid)
    QV_COUNT(WaitForTakeWidow)
    QV_COUNT(WaitForDiscard)
    QV_COUNT(WaitForFinalBid)
    QV_COUNT(WaitForPlay)
    QV_COUNT(ProcessWaitForBid)
    QV_COUNT(ProcessWaitForFinalBid)
    QV_COUNT(UpdateWaitForPlay)
    QV_COUNT(TakeWidow)
    QV_COUNT(Discard)
    QV_COUNT(Surrender)
    QV_COUNT(Results)
    QV_COUNT(GameDone)
    QV_COUNT(UpdateGameDone)
    QV_COUNT(ChatMessage)
    QV_COUNT(PlayersSettingsChanged)
    QV_COUNT(AdsBonus)
    QV_COUNT(ValidationError)
    QV_COUNT(UserMissed)
    QV_COUNT(UserRecovered)
#undef QV_COUNT
    void JoinResult(const qv::JoinResultDTO&) override { ++Handled; }
    // The two results that are not game commands have their own overrides and are counted without
    // being read.
    void Error(const qv::ErrorDTO&) override { ++Handled; }
};

} // namespace

// Gives one parsed frame to five readers in turn, with a listener on their lists and a counting
// table behind the link, then checks that at most one of them reacted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    // Comes first because the objects below need its engine, and it is destroyed last, after the
    // link.
    const fuzz::Run run;
    // A frame of exactly the limit goes on; a longer one is dropped before it is parsed.
    if (size > WsWrapper::MaxFrameBytes)
        return 0;
    // Text that does not parse ends the run here, so the channels are handed parsed nodes only.
    const JsonNode frame = JsonNode::Parse(fuzz::Text(data, size));
    if (!frame)
        return 0;

    // The channels are joined and initialised before the frame arrives, each with a different id.
    platform::GameObject& object = platform::GameObject::Create("Channels");
    auto& lobby = object.AddComponent<LobbyChannel>();
    auto& autoRoom = object.AddComponent<AutoRoomChannel>();
    auto& customRoom = object.AddComponent<CustomRoomChannel>();
    auto& chat = object.AddComponent<ChatChannel>();
    autoRoom.Join("42");
    customRoom.Join("7", "1234");
    chat.Init("5");
    auto& table = platform::GameObject::Create("Table").AddComponent<CountingTable>();
    WebGameInterface link;
    link.Init("9");

    // The listeners hold this counter by reference, so no list may raise them after this function
    // returns.
    int raised = 0;
    auto& lobbyLists = LobbyChannel::Lists();
    // Lists are grouped by what they hand over, as a loop over pointers needs them to be of one
    // type. A new list belongs in the loop of its type, or its events go uncounted.
    for (auto* list : {&lobbyLists.OnInviteToFreeGameReceived, &lobbyLists.OnValuableGiftReceived,
                       &lobbyLists.OnFriendInviteAccepted, &lobbyLists.OnFriendInviteReward,
                       &lobbyLists.OnFriendsListChanged, &lobbyLists.OnFriendRewardsHistoryListChanged})
        list->Subscribe([&](const NotificationData&) { ++raised; });
    auto& autoLists = AutoRoomChannel::Lists();
    for (auto* list : {&autoLists.PlayerJoined, &autoLists.PlayerLeft, &autoLists.RoomStop, &autoLists.UpdateRoom,
                       &autoLists.GameStart})
        list->Subscribe([&](const RoomDTO&) { ++raised; });
    autoLists.JoinResult.Subscribe([&](const JoinResultDTO&) { ++raised; });
    autoLists.Error.Subscribe([&](const ErrorDTO&) { ++raised; });
    auto& customLists = CustomRoomChannel::Lists();
    // These lists hand over a whole command, so the listener writes it out as the table does, to
    // have its content read.
    for (auto* list : {&customLists.PlayerJoined, &customLists.UpdateRoomReceived, &customLists.PlayerKick,
                       &customLists.UpdateState, &customLists.GameStart, &customLists.GameStop})
        list->Subscribe([&](const GameCommand& command) { (void)command.ToJSONText(), ++raised; });
    // A join result can be reported by the automatic room, this room or the table. Counting all
    // three shows a frame that two of them take for their own.
    customLists.JoinResult.Subscribe([&](const JoinResultDTO&) { ++raised; });
    customLists.Error.Subscribe([&](const ErrorDTO&) { ++raised; });
    auto& chatLists = ChatChannel::Lists();
    chatLists.MessageReceived.Subscribe([&](const PrivateChatMessage&) { ++raised; });
    chatLists.MessagesReceived.Subscribe([&](const PrivateChatMessages&) { ++raised; });
    chatLists.RelationshipReceived.Subscribe([&](const Relationship&) { ++raised; });
    chatLists.MsgsDeletedReceived.Subscribe([&](const Relationship&) { ++raised; });
    chatLists.GiftObtainedReceived.Subscribe([&](const ValuableGift&) { ++raised; });

    (void)ChannelReply::KindOf(frame);
    // All the readers get the same frame, whatever its kind, so each must also cope with frames
    // meant for the others.
    lobby.OnReceivedMessage(frame);
    autoRoom.OnReceivedMessage(frame);
    customRoom.OnReceivedMessage(frame);
    chat.OnReceivedMessage(frame);
    link.OnReceivedMessage(frame);
    // A frame nobody knows gives 0 and passes, and one reaction gives 1. If both rooms raised
    // `PlayerJoined` for the same frame, the sum would be 2 and the run would abort.
    fuzz::Require(raised + table.Handled <= 1, "a frame raises one list at most");
    return 0;
}
