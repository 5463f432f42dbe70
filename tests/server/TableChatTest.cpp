/*
 * Signs players up on a test server, seats them in a rating game and checks table chat and gift
 * prices from the client's side. The catalogue test reads the product list over HTTP and ties its
 * smiles to the picture bundles of the served packs. The table tests send requests on the
 * "gameplay:<id>" topic, then look at the reply, at what was pushed to the topic, or at a fresh
 * command parsed by the client's own records. The last test buys the same gifts by both routes and
 * compares the balance with the catalogue's price. Seats are numbered 1 to 3, and receiver 0 names
 * no seat.
 */
#include "core/records/catalogue/ServerProductList.h"
#include "platform/data/Ustar.h"
#include "server/Bank.h"
#include "server/DemoPacks.h"
#include "server/GameClients.h"

#include <gmock/gmock.h>

#include <set>

namespace qv::test {
namespace {

using namespace platform;
using testing::UnorderedElementsAre;

// The table chat's phrases and smiles, and the gifts' one price, over loopback HTTP and a real socket.
class TableChatTest : public GameClients {
protected:
    // A failed request records a failure but does not stop the test, because ASSERT macros cannot
    // be used in a function that returns a value. The fallback list parsed from "{}" lets the
    // caller go on to its own checks.
    ServerProductList Catalogue() {
        const auto answer = Ask<ServerProductList>([](HttpWrapper& h, auto done) { h.GetProductsList(done); });
        EXPECT_TRUE(answer.second);
        return answer.second.value_or(ServerProductList("{}"));
    }

    // Collects the codenames of one kind of tag into a set, so order does not matter and a
    // codename listed twice counts once.
    static std::set<std::string> Codenames(const std::vector<ChatTag>& tags, const char* type) {
        std::set<std::string> names;
        for (const ChatTag& tag : tags)
            if (tag.Type == type)
                names.insert(tag.Codename);
        return names;
    }
};

TEST_F(TableChatTest, TheCatalogueListsPhrasesAndSmilesUnderTagsOfTheirKindAndSmilesOfTheServedPacks) {
    const ServerProductList catalogue = Catalogue();
    ASSERT_FALSE(catalogue.ChatPhrases.empty());
    ASSERT_FALSE(catalogue.ChatSmiles.empty());
    const std::set<std::string> phraseTags = Codenames(catalogue.ChatTags, ChatTag::Phrases);
    const std::set<std::string> smileTags = Codenames(catalogue.ChatTags, ChatTag::Smiles);
    EXPECT_THAT(phraseTags, UnorderedElementsAre("greetings", "game", "polite"));
    EXPECT_THAT(smileTags, UnorderedElementsAre("faces", "moods"));
    // Every item is under a tag of its own kind, so that every tab lists something and nothing is left out.
    for (const auto& [items, tags] :
         {std::pair{&catalogue.ChatPhrases, &phraseTags}, {&catalogue.ChatSmiles, &smileTags}})
        for (const ProductDescription& item : *items) {
            // Fatal, because the next check reads Tags[0]. An item with no tag or with two stops
            // the test here.
            ASSERT_EQ(item.Tags.size(), 1u) << item.Codename;
            EXPECT_TRUE(tags->contains(item.Tags[0])) << item.Codename;
            EXPECT_EQ(item.PriceChips, 0) << item.Codename;
        }
    // Each smile names a smiles pack that the pack list serves and whose bundle holds its picture.
    const server::DemoPacks served;
    // Copied into a local, so that the iterators found below point into an array that outlives the
    // loop.
    const Json packs = served.List()["data"];
    for (const ProductDescription& smile : catalogue.ChatSmiles) {
        const auto pack = std::ranges::find_if(packs, [&](const Json& p) { return p["id"] == smile.DlcPackId; });
        // The iterator is dereferenced straight after this, so a smile whose pack is not served
        // has to end the test instead of only being reported.
        ASSERT_NE(pack, packs.end()) << smile.Codename;
        EXPECT_EQ((*pack)["type"], "smiles") << smile.Codename;
        const std::string* bundle = served.Bundle((*pack)["codename"].get<std::string>());
        ASSERT_NE(bundle, nullptr);
        std::string error;
        const Bytes archive = ToBytes(*bundle);
        const auto members = ReadUstar(archive, error);
        ASSERT_TRUE(members) << error;
        EXPECT_TRUE(std::ranges::any_of(*members, [&](const UstarMember& m) {
            return m.Name == "atlas/" + smile.Codename + ".png";
        })) << smile.Codename;
    }
    // The smile tabs' icons are smiles of the packs.
    for (const ChatTag& tag : catalogue.ChatTags) {
        if (tag.Type == ChatTag::Smiles) {
            EXPECT_TRUE(std::ranges::any_of(catalogue.ChatSmiles, [&](const auto& s) {
                return s.Codename == tag.Icon;
            })) << tag.Codename;
        }
    }
}

TEST_F(TableChatTest, APhraseOrASmileReachesEverySeatWithItsKindAndAnythingElseIsRefused) {
    Player& ann = SignUp("ann");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const std::string topic = "gameplay:" + gameId;
    const int seat = SeatOf(ann, gameId);
    // The next seat round the table, never the sender's own: seat 1 gives 2, seat 2 gives 3 and
    // seat 3 gives 1.
    const int other = seat % 3 + 1;
    const server::GameTable& table = *server->Rating().FindTable(gameId);

    // One message to send and the chat type expected on the push: "0" for a phrase, "1" for a
    // smile.
    struct Case {
        const char* Product;
        int Receiver;
        const char* ChatType; // Empty: refused.
    };
    // A phrase may go to no one in particular or to another seat, while a smile is refused as soon
    // as it names a seat. The other refusals are a phrase to the sender's own seat, a gift's
    // codename, an unknown codename, and seat 4 at a table of three.
    const Case cases[] = {
        {"hello", 0, "0"},   {"well_played", other, "0"}, {"smile_wink", 0, "1"},    {"smile_wink", other, ""},
        {"hello", seat, ""}, {"gift_box", 0, ""},         {"no_such_phrase", 0, ""}, {"hello", 4, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Product) + " to " + std::to_string(test.Receiver));
        // Counted before the request goes out, so a push that arrives ahead of the reply is still
        // seen as new.
        const std::size_t before = Pushed(ann, topic).size();
        const Json reply = Request(ann, topic, "gameplay:chat_message",
                                   {{"receiver", std::to_string(test.Receiver)}, {"product", test.Product}});
        // Tests the first character: an empty string marks a refused case.
        if (!*test.ChatType) {
            EXPECT_EQ(reply["response"]["command"].value("type", ""), "validation_error");
            // A wrong push could come after the error reply. Without this pause the count would be
            // compared too early to notice it.
            Wait(0.1);
            EXPECT_EQ(Pushed(ann, topic).size(), before);
            continue;
        }
        EXPECT_EQ(reply["status"], "ok");
        // The reply and the push are separate messages, so an "ok" does not mean that the push is
        // already here. back() below also needs at least one entry.
        ASSERT_TRUE(PumpUntil([&] { return Pushed(ann, topic).size() > before; }));
        const Json shown = Pushed(ann, topic).back();
        EXPECT_EQ(shown.value("type", ""), "chat_message");
        EXPECT_EQ(shown.value("chat_type", ""), test.ChatType);
        EXPECT_EQ(shown.value("chat_codename", ""), test.Product);
        EXPECT_EQ(shown.value("sender", ""), std::to_string(seat));
        EXPECT_EQ(shown.value("sender_id", ""), ann.Session.UserId);
        EXPECT_EQ(shown.value("receiver", ""), std::to_string(test.Receiver));
        // Receiver 0 expects an empty id, and the condition keeps SeatAt from being asked for seat
        // 0.
        EXPECT_EQ(shown.value("receiver_id", ""), test.Receiver ? table.SeatAt(test.Receiver).UserId : "");
    }
}

// The receiver strip offers the seats whose players take phrases: every command tells each player's switches.
TEST_F(TableChatTest, EveryCommandTellsEachPlayersChatSwitchesFromItsProfileAndABotTakesAll) {
    Player& ann = SignUp("ann");
    // Stored before the game is created, so the table can take the switch from the profile when it
    // seats her.
    server->Data().SetUserValue(ann.Session.UserId, "game_chat", "0");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const Json state = Request(ann, "gameplay:" + gameId, "gameplay:update_game", {{"message", "hello"}});
    // The reply is written out as text and parsed again, so the client's own record class reads
    // what the server sent.
    const GameCommand command(JsonNode::Parse(state["response"]["command"].dump()));
    ASSERT_EQ(command.Players.size(), 3u);
    for (const auto& player : command.Players) {
        SCOPED_TRACE(player->Id);
        ASSERT_TRUE(player->ChatSettings);
        // Ann is the one player signed up here, so the other two ids at the table belong to bots.
        const bool bot = player->Id != ann.Session.UserId;
        // With "game_chat" at "0", Ann's phrases and smiles are both off. Her gifts stay on,
        // because they have a switch of their own.
        EXPECT_EQ(player->ChatSettings->IsGamePhrasesAllowed, bot);
        EXPECT_EQ(player->ChatSettings->IsGameSmilesAllowed, bot);
        EXPECT_TRUE(player->ChatSettings->IsVirtualGiftsAllowed);
    }
}

// A seat's switches, changed at the table, reach every later command; a value other than "0" or "1" is refused.
TEST_F(TableChatTest, ASeatsChatAndGiftSwitchesChangeAtTheTable) {
    Player& ann = SignUp("ann");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const std::string topic = "gameplay:" + gameId;
    const int seat = SeatOf(ann, gameId);
    // Asks the server for a new command at each call, so the answer reflects the switches as they
    // are now. The settings are returned by value because the command is destroyed on return. A
    // seat without settings fails the test and yields default ones.
    const auto settings = [&](int of) {
        const Json state = Request(ann, topic, "gameplay:update_game", {{"message", "hello"}});
        const GameCommand command(JsonNode::Parse(state["response"]["command"].dump()));
        for (const auto& player : command.Players)
            if (player->Position == of && player->ChatSettings)
                return *player->ChatSettings;
        ADD_FAILURE() << "no settings for seat " << of;
        return ChatSettings();
    };
    struct Case {
        const char* Event;
        const char* Value;
        bool Phrases, Gifts; // Afterwards.
    };
    // The rows build on each other, so their order matters. Starting with both on, phrases and
    // gifts go off/on, off/off, on/off, stay on/off after the refused "yes", and end on/on.
    const Case cases[] = {
        {"gameplay:update_is_game_chat_allowed", "0", false, true},
        {"gameplay:update_is_virtual_gifts_allowed", "0", false, false},
        {"gameplay:update_is_game_chat_allowed", "1", true, false},
        {"gameplay:update_is_game_chat_allowed", "yes", true, false},
        {"gameplay:update_is_virtual_gifts_allowed", "1", true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Event) + " " + test.Value);
        const Json reply = Request(ann, topic, test.Event, {{"value", test.Value}});
        // The successful reply is compared as a whole, so an unexpected extra field in it would
        // fail too.
        if (std::string_view(test.Value) == "yes")
            EXPECT_EQ(reply["response"]["command"].value("type", ""), "validation_error");
        else
            EXPECT_EQ(reply, Json({{"status", "ok"}, {"response", Json::object()}}));
        const ChatSettings now = settings(seat);
        EXPECT_EQ(now.IsGamePhrasesAllowed, test.Phrases);
        EXPECT_EQ(now.IsGameSmilesAllowed, test.Phrases);
        EXPECT_EQ(now.IsVirtualGiftsAllowed, test.Gifts);
        // The neighbouring seat is read after each change, which shows that a switch is kept per
        // seat and not for the whole table.
        const ChatSettings other = settings(seat % 3 + 1);
        EXPECT_TRUE(other.IsGamePhrasesAllowed && other.IsVirtualGiftsAllowed) << "another seat's stay";
    }
}

// The same gift costs the same chips sent at the table and bought in the store: the catalogue's price.
TEST_F(TableChatTest, AGiftCostsItsCataloguePriceAtTheTableAndInTheStore) {
    Player& ann = SignUp("ann");
    Player& boris = SignUp("boris");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const std::string topic = "gameplay:" + gameId;
    const server::GameTable& table = *server->Rating().FindTable(gameId);
    const std::string bot = table.SeatAt(SeatOf(ann, gameId) % 3 + 1).UserId;
    const ServerProductList catalogue = Catalogue();
    ASSERT_GE(catalogue.VirtualGifts.size(), 5u);
    for (const ProductDescription& gift : catalogue.VirtualGifts) {
        SCOPED_TRACE(gift.Codename);
        ASSERT_GT(gift.PriceChips, 0);
        // The server's own price must agree with the catalogue the client was sent, before any
        // chips are spent.
        EXPECT_EQ(server::Bank::GiftPrice(gift.Codename), gift.PriceChips);
        // Reset before each purchase, so both routes start from 5000 and earlier gifts cannot
        // drain the balance. Two of a gift priced at 100 would leave 4800.
        server->Data().SetUserValue(ann.Session.UserId, "chips", "5000");
        EXPECT_EQ(Request(ann, topic, "gameplay:send_gift",
                          {{"receiver_id", bot},
                           {"product_id", gift.Codename},
                           {"count", "2"},
                           {"private", "0"},
                           {"anon", "0"}})["status"],
                  "ok");
        EXPECT_EQ(Chips(ann), 5000 - 2 * gift.PriceChips);

        server->Data().SetUserValue(ann.Session.UserId, "chips", "5000");
        // Makes Ann the buyer for the HTTP call that follows; Boris is the recipient.
        Act(ann);
        // Stays empty until the answer comes. The callback writes to it by reference, so Await has
        // to finish before it goes out of scope.
        std::optional<bool> bought;
        Http().PurchaseInternalGift(gift.Codename, boris.Session.UserId, 2, false, false,
                                    [&](const HttpResponseResult&, bool success) { bought = success; });
        EXPECT_TRUE(Await(bought));
        EXPECT_EQ(Chips(ann), 5000 - 2 * gift.PriceChips);
    }
}

} // namespace
} // namespace qv::test
