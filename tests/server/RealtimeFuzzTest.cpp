/*
 * Floods a connected client with damaged server frames and checks that it stays connected and
 * still works. Seeds builds valid frames for the topics, FrameMutator damages copies of them, and
 * the server pushes the result over a real socket. Listeners and the table count what gets
 * through, which shows that the flood is not just noise the client throws away. Frames on a topic
 * of the test's own, "sentinel", follow the pushed ones; since frames keep their order, seeing a
 * sentinel means that the earlier ones have been taken. At the end, one valid frame for each
 * channel must arrive exactly once.
 */
#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChatChannel.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "server/ServerHarness.h"
#include "support/NotingTable.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

namespace qv::test {
namespace {

using namespace platform;

// The gameplay link's table, which notes the join results and errors too instead of leaving.
class FuzzedTable : public NotingTable {
public:
    // Success and failure are noted as different texts, so they count as two kinds of call when
    // the test looks at how many kinds reached the table.
    void JoinResult(const JoinResultDTO& result) override {
        Calls.push_back(std::string("JoinResult ") + (result.Success ? "true" : "false"));
    }
    void Error(const ErrorDTO&) override { Calls.push_back("Error"); }
};

// Every command type the gameplay link hands on, "wait_for" once for each state it waits in.
std::vector<Json> GameplayCommands() {
    // The twenty types of the first list go in once, followed by "wait_for" five times.
    // "update_game" has to stay a valid first entry, because Seeds takes front() for the frame of
    // another game.
    std::vector<Json> commands;
    for (const char* type : {"update_game", "readycards", "deal", "retake", "update_wait_for_bid",
                             "update_wait_for_final_bid", "update_wait_for_play", "take_widow", "discard", "surrender",
                             "results", "game_done", "update_game_done", "chat_message", "players_settings_changed",
                             "ads_bonus", "validation_error", "player_left", "player_recover", "player_joined"})
        commands.push_back({{"type", type}, {"gamestate", "6"}, {"position", "1"}, {"wait_for", "1"}});
    for (const char* state : {"2", "3", "4", "5", "6"})
        commands.push_back({{"type", "wait_for"}, {"gamestate", state}, {"position", "1"}, {"wait_for", "2"}});
    return commands;
}

// Server frames of every kind the client reads, then broken in the ways a faulty or hostile server could break them.
class FrameMutator {
public:
    // Needs at least one seed, as Next picks from the list without a check. The same number and
    // the same list give the same frames, in the same order.
    FrameMutator(std::uint64_t seed, std::vector<Json> seeds) : _random(seed), _seeds(std::move(seeds)) {}

    // Text that is valid UTF-8 on the wire (the socket itself refuses other text), but may be anything else.
    std::string Next() {
        // Works on a copy, so the seeds stay whole. With no tree change in one of four frames and
        // no text change in seven of ten, at least 17.5 in 100 go out as valid seeds, which keeps
        // the later counts of handled frames meaningful.
        Json tree = _seeds[Below(_seeds.size())];
        for (std::size_t count = Below(4); count > 0; --count)
            MutateTree(tree);
        std::string text = tree.dump();
        // Has to come between the two kinds of damage: the marks exist as text only after the
        // dump, and a text change could cut a mark in two so that it is not found.
        ReplaceMarks(text);
        for (std::size_t count = Below(100) < 30 ? 1 + Below(3) : 0; count > 0; --count)
            MutateText(text);
        return text;
    }

private:
    static constexpr const char* NumberMark = "\x01number\x01";
    static constexpr const char* EscapeMark = "\x01escape\x01";

    // Gives 0 to limit - 1. A limit of 0 gives 0, because the subtraction would wrap round to a
    // huge number; a caller that uses the result as an index must therefore rule out an empty
    // container itself.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, limit - 1)(_random); }

    // Every node of the tree, the root first.
    static std::vector<Json*> Nodes(Json& root) {
        // Goes by index because push_back may move the vector's storage while the loop runs. The
        // pointers lead into the tree itself and hold until it is changed, so they are good for
        // one mutation.
        std::vector<Json*> nodes{&root};
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->is_structured())
                for (Json& child : *nodes[i])
                    nodes.push_back(&child);
        return nodes;
    }

    // Twelve kinds of value, equally likely. A random integer comes both bare and as text, since
    // the seeds carry many of their numbers as strings and a reader has to cope with either.
    Json AnyValue() {
        switch (Below(12)) {
        case 0: return nullptr;
        case 1: return Below(2) == 1;
        case 2: return static_cast<std::int64_t>(_random());
        case 3: return -1;
        case 4: return 0.5;
        case 5: return "";
        case 6: return std::to_string(static_cast<std::int64_t>(_random()));
        case 7: return Json::array({1, "2", nullptr});
        case 8: return Json::object({{"type", "command"}});
        case 9: return NumberMark;
        case 10: return EscapeMark;
        // The letters take two and three bytes, which gives MutateText something to step back
        // over.
        default: return "\xD0\xB6\xE1\x83\x90 text";
        }
    }

    // Three in four strings have 200 bytes and the others 2000; the two rarer draws below override
    // that choice. The text is letters of one or three bytes, so it is valid UTF-8 whatever its
    // length.
    Json HugeString() {
        std::size_t size = Below(4) == 0 ? 2000 : 200;
        if (Below(100) == 0)
            size = 70000;
        if (Below(20000) == 0)
            size = (1 << 20) + 100; // Over the client's limit.
        std::string text;
        text.reserve(size);
        // A three-byte letter goes in whole, so the text may end up to two bytes over the size:
        // from 199 bytes it can jump to 202.
        while (text.size() < size)
            text += Below(5) == 0 ? "\xE1\x83\x90" : std::string(1, static_cast<char>('a' + Below(26)));
        return text;
    }

    // Wraps the value in arrays and "payload" objects, chosen anew for each level. The depth is 1
    // to 12, and in about one call of ten 1 to 300, which tests readers that go down level by
    // level.
    Json Nested(Json inner) {
        const std::size_t depth = 1 + Below(Below(10) == 0 ? 300 : 12);
        for (std::size_t i = 0; i < depth; ++i)
            inner = Below(2) == 0 ? Json::array({std::move(inner)}) : Json::object({{"payload", std::move(inner)}});
        return inner;
    }

    // Makes one change at a random node and collects the nodes anew on each call, since the last
    // change may have freed some. Replacing by another value has two of the six cases and so is
    // twice as likely as the others.
    void MutateTree(Json& tree) {
        std::vector<Json*> nodes = Nodes(tree);
        Json& node = *nodes[Below(nodes.size())];
        switch (Below(6)) {
        case 0: // A member goes missing.
            // A draw that lands on a plain value, an array or an empty object leaves the tree as
            // it was.
            if (node.is_object() && !node.empty()) {
                auto member = node.begin();
                std::advance(member, static_cast<std::ptrdiff_t>(Below(node.size())));
                node.erase(member);
            }
            break;
        case 1: // Another type of value.
        case 2:
            // The root is spared nine times out of ten, because replacing it throws the whole
            // frame away and leaves nothing to route to a channel.
            if (&node != &tree || Below(10) == 0)
                node = AnyValue();
            break;
        case 3:
            // The parameter takes the old value over before the result is assigned, so the node
            // ends up inside its own wrapping. At the root this buries the whole frame.
            node = Nested(std::move(node));
            break;
        case 4:
            node = HugeString();
            break;
        default:
            node = NumberMark;
            break;
        }
    }

    // Numbers and escapes that a tree cannot hold: too large for any type, and UTF-16 halves without their pair.
    void ReplaceMarks(std::string& text) {
        // Several of these lie just outside a common type: 2147483648 is one past the largest
        // signed 32-bit integer, and 18446744073709551616 one past the largest unsigned 64-bit
        // one. Written as text, they reach the client's parser unrounded.
        static constexpr const char* Numbers[] = {"1e999", "-1e999", "123456789012345678901234567890", "1e308",
                                                  "-9223372036854775809", "18446744073709551616", "2147483648",
                                                  "-2147483649", "4.9e-324", "-0", "1E+2"};
        static constexpr const char* Escapes[] = {R"("\ud800")", R"("\udfff")", R"("x\ud83d")", R"("\u0000")",
                                                  R"("\ud800\u0041")", R"("\uZZZZ")"};
        // The searched text includes the quotes, so a number takes the place of the whole string
        // and stands bare in the JSON. The count travels with the array because the array becomes
        // a plain pointer inside the tuple.
        for (const auto& [mark, choices, count] :
             {std::tuple{std::string("\"\\u0001number\\u0001\""), Numbers, std::size(Numbers)},
              std::tuple{std::string("\"\\u0001escape\\u0001\""), Escapes, std::size(Escapes)}})
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
                text.replace(at, mark.size(), choices[Below(count)]);
    }

    // Flips, cuts and inserts that keep the text valid UTF-8.
    void MutateText(std::string& text) {
        // An earlier cut at position 0 can leave nothing, and there would be no byte to pick.
        if (text.empty())
            return;
        // Drawn from JSON's punctuation, digits and the letters of true, false and null, so that
        // one changed byte often leaves something close to JSON instead of plain garbage.
        static constexpr std::string_view Bytes = "{}[]\",:\\ 0123456789-.eEtrufalsn";
        std::size_t at = Below(text.size());
        // Continuation bytes have the form 10xxxxxx. From the last byte of E1 83 90 this steps
        // back over 90 and 83 and stops at E1, so the cut or insert below falls between letters.
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            --at;
        switch (Below(3)) {
        case 0:
            // Overwriting the first byte of a longer letter would leave its other bytes without a
            // beginning, so such a letter is left alone.
            if (static_cast<unsigned char>(text[at]) < 0x80)
                text[at] = Bytes[Below(Bytes.size())];
            break;
        case 1:
            text.resize(at);
            break;
        default:
            text.insert(at, 1, Bytes[Below(Bytes.size())]);
            break;
        }
    }

    // The one source of chance for the mutations. An added or removed draw shifts all later ones,
    // so a seed noted before such a change no longer gives the same frames.
    std::mt19937_64 _random;
    std::vector<Json> _seeds;
};

// A file that cannot be opened gives an empty string and no error; the caller keeps just what
// parses to a JSON object.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The client's socket with every channel joined takes a flood of broken server frames over real loopback.
class RealtimeFuzzTest : public ServerHarness, public testing::WithParamInterface<int> {
protected:
    // Joins are asked for and listeners are set before the socket connects, so nothing that
    // arrives can be missed. The rooms and game 9 do not exist on the server, which is told to
    // answer their joins with ok.
    RealtimeFuzzTest() {
        const server::User ann = server->Data().CreateUser("Ann");
        const server::User bob = server->Data().CreateUser("Bob");
        session.UserId = ann.Id;
        session.AccessToken = server->TokenFor(ann.Id);
        chatId = server->Data().AddRelationship(ann.Id, bob.Id).Id;
        const Json ok = {{"status", "ok"}, {"response", Json::object()}};
        server->AnswerEvent("auto_room:42", "phx_join", ok);
        server->AnswerEvent("custom_room:7", "phx_join", ok);
        server->AnswerEvent("gameplay:9", "phx_join", ok);

        Registry();
        RealtimeChannels::Create();
        Step();
        AutoRoomChannel::Instance->Join("42");
        CustomRoomChannel::Instance->Join("7", "1234");
        ChatChannel::Instance->Init(chatId);
        table = &Spawn<FuzzedTable>("Table");
        Step();
        table->Init(false, "9");
        ListenToEverything();
        // Counts replies on whatever topic and with whatever status, including those pushed by the
        // flood, so the counter has to be reset before it can tell a new round of joins.
        Registry().WS()->MessageReceived.Subscribe([this](const JsonNode& frame) {
            if (frame.Text("topic") == "sentinel")
                sentinel = frame["payload"].Text("n");
            if (frame.Text("event") == "phx_reply")
                ++replies;
        });
    }

    // Records are built only for listeners: every list has one, which reads what it gets.
    void ListenToEverything() {
        // The six lists share the key "lobby", whereas the rooms below get a key for each command
        // type.
        auto& lobby = LobbyChannel::Lists();
        for (auto* list : {&lobby.OnInviteToFreeGameReceived, &lobby.OnValuableGiftReceived, &lobby.OnFriendInviteAccepted,
                           &lobby.OnFriendInviteReward, &lobby.OnFriendsListChanged,
                           &lobby.OnFriendRewardsHistoryListChanged})
            list->Subscribe([this](const NotificationData&) { raised["lobby"] += 1; });
        auto& autoRoom = AutoRoomChannel::Lists();
        for (auto* list : {&autoRoom.PlayerJoined, &autoRoom.PlayerLeft, &autoRoom.RoomStop, &autoRoom.UpdateRoom,
                           &autoRoom.GameStart})
            list->Subscribe([this](const RoomDTO& room) { raised["auto " + room.CommandType] += 1; });
        autoRoom.JoinResult.Subscribe([this](const JoinResultDTO&) { raised["auto join"] += 1; });
        autoRoom.Error.Subscribe([this](const ErrorDTO&) { raised["auto error"] += 1; });
        // The listener also writes the command out as JSON, so a damaged command has to survive
        // serialising as well as reading.
        auto& customRoom = CustomRoomChannel::Lists();
        for (auto* list : {&customRoom.PlayerJoined, &customRoom.UpdateRoomReceived, &customRoom.PlayerKick,
                           &customRoom.UpdateState, &customRoom.GameStart, &customRoom.GameStop})
            list->Subscribe([this](const GameCommand& command) {
                (void)command.ToJSONText();
                raised["custom " + command.CommandType] += 1;
            });
        customRoom.JoinResult.Subscribe([this](const JoinResultDTO&) { raised["custom join"] += 1; });
        customRoom.Error.Subscribe([this](const ErrorDTO&) { raised["custom error"] += 1; });
        auto& chat = ChatChannel::Lists();
        // The message text is part of the key, so the last check can recognise its own message as
        // "chat after".
        chat.MessageReceived.Subscribe([this](const PrivateChatMessage& message) { raised["chat " + message.Message] += 1; });
        chat.MessagesReceived.Subscribe([this](const PrivateChatMessages&) { raised["chat messages"] += 1; });
        chat.RelationshipReceived.Subscribe([this](const Relationship&) { raised["chat relationship"] += 1; });
        chat.MsgsDeletedReceived.Subscribe([this](const Relationship&) { raised["chat hidden"] += 1; });
        chat.GiftObtainedReceived.Subscribe([this](const ValuableGift&) { raised["chat gift"] += 1; });
    }

    // One valid frame of every reply, command and notification the channels read.
    std::vector<Json> Seeds() const {
        // Numbers and booleans are mostly strings here, with a few native ones mixed in, such as
        // sender_league 3 or anon 1, so both forms go through the readers.
        const Json user = {{"id", "5"}, {"username", "Bob"}, {"country", "GEO"}, {"rating", "1200"},
                           {"division", "2"}, {"league", "gold"}, {"position", "2"}, {"online", "true"},
                           {"confirm", "false"}, {"controlled_by_bot", "false"}, {"chips", "100"},
                           {"chat_settings", {{"is_game_phrases_allowed", "true"}}}};
        const Json notification = {{"type", "valuable_gift"}, {"ref", "12"}, {"room_id", "7"},
                                   {"pass_code", "1234"}, {"relationship_id", "3"}, {"sender_id", "5"},
                                   {"sender_username", "Bob"}, {"sender_avatar", "a.png"}, {"sender_league", 3},
                                   {"gift_codename", "rose"}, {"count", "2"}, {"anon", 1}, {"private", "0"},
                                   {"created_at", "2025-05-01T10:20:30"}, {"message", "hi"}};
        const Json gift = {{"id", "g"}, {"obtained", true}, {"status", "4"}, {"recipient_id", "1"},
                           {"sender_id", "5"}, {"product_id", "p"},
                           {"product", {{"id", "p"}, {"codename", "rose"}, {"price_chips", "40"}}},
                           {"inserted_at", "2025-01-02T03:04:05"}, {"updated_at", "2025-01-02T03:04:06"}};
        const Json message = {{"speaker_id", "5"}, {"message", "hi"}, {"inserted_at", "2025-01-02T03:04:05"},
                              {"valuable_gift_id", "g"}, {"valuable_gift", gift}};
        const Json relationship = {{"id", chatId}, {"status", "1"}, {"friend_id", "5"}, {"action_user_id", "5"},
                                   {"message_counter", "3"}, {"gift_counter", "1"}, {"is_messaging_allowed", true},
                                   {"friend", user}};
        const auto frame = [](const std::string& topic, const char* event, Json payload) {
            return Json{{"topic", topic}, {"event", event}, {"payload", std::move(payload)}, {"ref", nullptr}};
        };

        std::vector<Json> seeds;
        for (const char* event : {"notification:invite_to_free_game", "notification:valuable_gift",
                                  "notification:friend_invite_accepted", "notification:friend_invite_reward"})
            seeds.push_back(frame("lobby", event, {{"notification_data", notification}}));
        for (const char* event : {"event:friends_list_changed", "event:friend_rewards_history_list_changed"})
            seeds.push_back(frame("lobby", event, {{"event_data", notification}}));
        seeds.push_back(frame("lobby", "lobby:state", {{"online", "12"}}));

        // Each type is sent twice, as a pushed command and inside a reply. The last one, "deal",
        // has no list of its own among those the test listens to on this channel.
        for (const char* type : {"player_joined", "player_left", "stop_room", "update_room", "game_start", "deal"}) {
            const Json room = {{"type", type}, {"id", "42"}, {"gamestate", "1"}, {"created_game_id", "9"},
                               {"table_size", "3"}, {"chips_bet", "100"}, {"players", Json::array({user, user})}};
            seeds.push_back(frame("auto_room:42", "auto_room:command", {{"type", "command"}, {"command", room}}));
            seeds.push_back(frame("auto_room:42", "phx_reply",
                                  {{"status", "ok"}, {"response", {{"type", "command"}, {"command", room}}}}));
        }
        const Json joinResult = {{"success", "false"}, {"code", "4"}, {"reason", "full"}};
        const Json error = {{"error", "x"}, {"code", "3"}, {"reason", "r"}, {"event", "e"}};
        // Three answers for each room: a refused join, an error record, and a bare reason without
        // the "type" that the other two carry.
        for (const std::string topic : {"auto_room:42", "custom_room:7"}) {
            seeds.push_back(frame(topic, "phx_reply",
                                  {{"status", "ok"}, {"response", {{"type", "join_result"}, {"join_result", joinResult}}}}));
            seeds.push_back(frame(topic, "phx_reply",
                                  {{"status", "error"}, {"response", {{"type", "error"}, {"error", error}}}}));
            seeds.push_back(frame(topic, "phx_reply", {{"status", "error"}, {"response", {{"reason", "unmatched topic"}}}}));
        }

        const std::filesystem::path corpus = std::filesystem::path(QV_SOURCE_FOLDER) / "tools/fuzz/corpus/command";
        std::vector<Json> commands;
        // The folder has to exist, since the iterator throws otherwise. Files that do not parse,
        // or that hold something other than an object, are passed over.
        for (const auto& entry : std::filesystem::directory_iterator(corpus))
            if (auto command = ParseJson(ReadFile(entry.path())); command && command->is_object())
                commands.push_back(std::move(*command));
        for (const char* type : {"player_joined", "update_room", "player_kick", "player_disconnect", "confirm",
                                 "player_left", "game_start", "stop_game", "update_game"}) {
            // Mostly small ones: every frame is logged, and a whole command once more.
            Json command = commands.empty() ? Json::object() : commands[seeds.size() % commands.size()];
            if (command.dump().size() > 3000 && seeds.size() % 4 != 0)
                command = Json::object({{"gamestate", "1"}, {"players", Json::array({Json::object({{"id", "1"}})})}});
            command["type"] = type;
            seeds.push_back(frame("custom_room:7", "custom_room:command", {{"type", "command"}, {"command", command}}));
            seeds.push_back(frame("gameplay:9", "gameplay:command", {{"type", "command"}, {"command", command}}));
        }
        for (const Json& command : GameplayCommands()) {
            seeds.push_back(frame("gameplay:9", "gameplay:command", {{"type", "command"}, {"command", command}}));
            seeds.push_back(frame("gameplay:9", "phx_reply",
                                  {{"status", "ok"}, {"response", {{"type", "command"}, {"command", command}}}}));
        }
        seeds.push_back(frame("gameplay:9", "phx_reply",
                              {{"status", "ok"}, {"response", {{"type", "join_result"}, {"join_result", joinResult}}}}));
        seeds.push_back(frame("gameplay:9", "phx_reply", {{"status", "error"}, {"response", {{"type", "error"}, {"error", error}}}}));
        // The client has joined game 9, so this frame is valid but addressed to a topic it does
        // not follow.
        seeds.push_back(frame("gameplay:8", "gameplay:command",
                              {{"type", "command"}, {"command", GameplayCommands().front()}})); // Another game's.

        const std::string chat = "chat:" + chatId;
        seeds.push_back(frame(chat, "chat:message", {{"type", "message"}, {"message", message}}));
        seeds.push_back(frame(chat, "chat:messages", {{"type", "messages"}, {"messages", Json::array({message, message})}}));
        seeds.push_back(frame(chat, "chat:relationship", {{"type", "relationship"}, {"relationship", relationship}}));
        seeds.push_back(frame(chat, "chat:hidden", {{"type", "messsages_hidden"}, {"relationship", relationship}}));
        seeds.push_back(frame(chat, "chat:gift", {{"type", "gift_obtained"}, {"gift", gift}}));
        // The form in which a Phoenix server answers a heartbeat.
        seeds.push_back(frame("phoenix", "phx_reply", {{"status", "ok"}, {"response", Json::object()}}));
        return seeds;
    }

    void ConnectAndJoin() {
        WsWrapper& socket = *Registry().WS();
        socket.SetSession(session);
        socket.Connect();
        ASSERT_TRUE(StepUntil([&] { return replies >= 6; }, 2)) << replies; // Five joins and a leave.
    }

    // Pushes a frame on the topic and waits for it to be handled.
    void PushAndWait(const std::string& frame) {
        // Static, so a number is not used twice within the process, and an old sentinel cannot end
        // a later wait. The test's own batches use texts such as "batch 500", which cannot be
        // mistaken for these.
        static int count = 0;
        const std::string n = std::to_string(++count);
        server->Push(frame);
        server->Push(Json{{"topic", "sentinel"}, {"event", "x"}, {"payload", {{"n", n}}}, {"ref", nullptr}}.dump());
        // Throws rather than asserts: an ASSERT would leave this helper alone, while the exception
        // ends the test.
        if (!PumpUntil([&] { return sentinel == n; }))
            throw std::runtime_error("the sentinel did not come back");
    }

    QSession session;
    std::string chatId;
    std::string sentinel;
    int replies = 0;
    std::map<std::string, int> raised;
    FuzzedTable* table = nullptr;
};

// 10^5 frames in all, in shards that run side by side.
constexpr int Shards = 4;

TEST_P(RealtimeFuzzTest, BrokenFramesHurtNothingAndAValidFrameStillReachesItsChannel) {
    const char* given = std::getenv("QV_FUZZ_SEED");
    // A seed from the environment is used as it stands in each shard; a random one has the shard's
    // number added. It is printed before the first frame, so that it is known even if the process
    // dies.
    const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device{}() + GetParam();
    const char* frames = std::getenv("QV_FUZZ_FRAMES");
    // Needs to be large enough for the counts after the loop: with 0 no frame is sent and the
    // check on the raised kinds fails.
    const int total = frames ? std::atoi(frames) : 100000 / Shards;
    std::cerr << "RealtimeFuzzTest seed " << seed << " (QV_FUZZ_SEED repeats it)\n";
    SCOPED_TRACE("seed " + std::to_string(seed));

    ConnectAndJoin();
    FrameMutator mutator(seed, Seeds());
    constexpr int Batch = 500;
    // The inner loop moves both counters, and the last batch is cut to what remains: a total of
    // 1200 gives 500, 500 and 200.
    for (int sent = 0; sent < total;) {
        for (int i = 0; i < Batch && sent < total; ++i, ++sent)
            server->Push(mutator.Next());
        const std::string n = "batch " + std::to_string(sent);
        server->Push(Json{{"topic", "sentinel"}, {"event", "x"}, {"payload", {{"n", n}}}, {"ref", nullptr}}.dump());
        // The sentinel shows that the client still takes frames after the batch, and the open
        // connection that it did not have to reconnect. A failure is thus narrowed down to 500
        // frames.
        ASSERT_TRUE(PumpUntil([&] { return sentinel == n; })) << "after " << sent << " frames";
        ASSERT_TRUE(Registry().WS()->IsConnectionOpen()) << "after " << sent << " frames";
        // Dropped after each batch, as the records and the log would otherwise grow through the
        // whole flood.
        server->ForgetRecorded();
        Logs.Clear();
    }
    EXPECT_GT(raised.size(), 10u) << "the mutations left too few frames whole";
    // The set removes repeats, so what counts is how many different calls the table got and not
    // how often.
    const std::set<std::string> handled(table->Calls.begin(), table->Calls.end());
    EXPECT_GT(handled.size(), 10u) << "too few gameplay frames reached the table";

    // Text that is no UTF-8 ends the connection, as the protocol wants; the client comes back and joins again.
    replies = 0;
    int broken = 0;
    Registry().WS()->ConnectionBroken.Subscribe([&] { ++broken; });
    // Written by hand because dumping a Json with such bytes throws. The JSON around them is well
    // formed, so it is the encoding that ends the connection.
    server->Push("{\"topic\":\"lobby\",\"event\":\"lobby:state\",\"payload\":{\"a\":\"\xFF\xC0\x80\"}}");
    ASSERT_TRUE(StepUntil([&] { return replies >= 6; }, 2));
    // One break and no more: the second connection has to hold after the joins are answered.
    EXPECT_EQ(broken, 1);

    // Cleared after the reconnect, so that the comparisons below cover just the five frames that
    // follow.
    raised.clear();
    table->Calls.clear();
    PushAndWait(Json{{"topic", "lobby"}, {"event", "event:friends_list_changed"}, {"payload", {{"event_data", Json::object()}}}}.dump());
    // From here on the frames have no "event"; the topic and the type in the payload must be
    // enough to find the right listener.
    PushAndWait(Json{{"topic", "auto_room:42"}, {"payload", {{"type", "command"}, {"command", {{"type", "game_start"}}}}}}.dump());
    PushAndWait(Json{{"topic", "custom_room:7"}, {"payload", {{"type", "command"}, {"command", {{"type", "stop_game"}}}}}}.dump());
    PushAndWait(Json{{"topic", "chat:" + chatId}, {"payload", {{"type", "message"}, {"message", {{"message", "after"}}}}}}.dump());
    PushAndWait(Json{{"topic", "gameplay:9"}, {"payload", {{"type", "command"}, {"command", {{"type", "deal"}}}}}}.dump());
    // Comparing the whole map shows that each channel raised its event once and that no frame
    // strayed to another. The game's frame is missing from it because the gameplay link reports to
    // the table.
    EXPECT_EQ(raised, (std::map<std::string, int>{
                          {"lobby", 1}, {"auto game_start", 1}, {"custom stop_game", 1}, {"chat after", 1}}));
    EXPECT_EQ(table->Calls, std::vector<std::string>{"Deal deal"});
}

// Range leaves out its end, so the shards are numbered 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shards, RealtimeFuzzTest, testing::Range(0, Shards));

} // namespace
} // namespace qv::test
