/*
 * Tests the chat tab that shows the gifts exchanged with one friend. Most tests script the back
 * end's answers: SetState asks for the friend's history, and the answer fills a pool of rows that
 * later histories reuse. The tab's marker takes its number from the friends manager's cached
 * relationship, so some tests change the cache while the tab is open. The last test runs the same
 * tab against a demo server and follows a pressed button through to the chips, the counters and
 * the stored status.
 */
#include "social/ProfileHarness.h"

#include "backend/records/FriendsListDTO.h"
#include "platform/text/Localization.h"
#include "server/Store.h"
#include "server/ValuableGiftsApi.h"
#include "social/FriendsManager.h"
#include "social/scene/FriendsChatBuilders.h"

namespace qv::test {
namespace {

using namespace platform;

// The signed-in user has id 1, so messages spoken by "1" belong on the right and those by "2", the
// friend, on the left.
constexpr const char* Own = R"({"id": "1", "username": "Me"})";

// A gift is matched to its pack or booster by codename, which is where the 1000 chips and the +20%
// in the rows come from. The coffee cup is not listed here and still has a row of its own.
constexpr const char* Catalogue = R"({
  "currency_packs": [{"id": "1", "codename": "chips_small", "chips": 1000}],
  "boosters": [{"id": "1", "codename": "booster_counted", "size": 5, "rating_bonus": 20}],
  "products": [{"id": "p1", "codename": "chips_small", "category": "currency_pack"},
               {"id": "p2", "codename": "booster_counted", "category": "booster"}]})";

// Builds one history message whose speaker is also the gift's sender. Status 3 is waiting and 4 is
// obtained. The day is pasted into a December date, so it needs two digits.
std::string Gift(const std::string& id, const std::string& from, const std::string& to, int status,
                 const std::string& category, const std::string& codename, const std::string& day) {
    return R"({"speaker_id": ")" + from + R"(", "inserted_at": "2026-12-)" + day + R"(T10:00:00",
        "valuable_gift_id": ")" + id + R"(", "valuable_gift": {"id": ")" + id + R"(", "status": )" +
           std::to_string(status) + R"(, "sender_id": ")" + from + R"(", "recipient_id": ")" + to + R"(",
        "product": {"id": "p", "codename": ")" + codename + R"(", "category": ")" + category + R"("}}})";
}

// Wraps the messages in the back end's answer format. No messages gives an empty list, which is
// how the tests clear the rows.
std::string History(const std::vector<std::string>& messages) {
    std::string list;
    for (const std::string& message : messages)
        list += (list.empty() ? "" : ",") + message;
    return R"({"data": {"list": [)" + list + "]}}";
}

// Relationship 7 with Bob, who is user 2. The tab's record and the cache's list are both made from
// this text, so they share the id by which the tab finds its cached counter.
std::string FriendJson(int giftCounter) {
    return R"({"id": "7", "status": 2, "friend_id": "2", "gift_counter": )" + std::to_string(giftCounter) +
           R"(, "friend": {"id": "2", "username": "Bob"}})";
}

Relationship Friend(int giftCounter) {
    return Relationship(JsonNode::Parse(FriendJson(giftCounter)));
}

// The friends manager's cache holding these relationships.
FriendsListDTO ListOf(const std::vector<std::string>& relationships) {
    std::string list;
    for (const std::string& rel : relationships)
        list += (list.empty() ? "" : ",") + rel;
    return FriendsListDTO(R"({"data": {"list": [)" + list + "]}}");
}

class FriendsChatTest : public ProfileHarness {
protected:
    // The user and the catalogue are stored before any row is filled, since the rows take names
    // and gift amounts from them.
    FriendsChatTest() {
        StoreOwn(Own);
        Registry().Products()->SetCatalogue(ServerProductList(Catalogue));
        tab = &FriendsChatBuilders::BuildChatWithFriend(*canvas, ui::At({}, {920, 600}));
    }
    FriendsManager& Friends() { return *Registry().GetFriendsManager(); }

    // The list keeps rows it no longer uses and switches them off, so only the active ones count
    // as shown.
    std::vector<ChatWithFriendListItem*> Rows() {
        std::vector<ChatWithFriendListItem*> rows;
        for (const auto& item : tab->ChatWithFriendList->Items())
            if (item && item->GetGameObject().ActiveSelf())
                rows.push_back(item.Get());
        return rows;
    }

    // Opens the tab for the friend and waits for the history's rows.
    std::vector<ChatWithFriendListItem*> Open(const Relationship& rel, const std::string& history, std::size_t rows) {
        // The answer is set before SetState sends the request. Running out of time is not fatal
        // here, so callers check the size before they index the rows. The wait proves something
        // only when the number of rows changes: if that many are already showing, it can end
        // before the new history arrives.
        server->Answer("/api/relationships/msgs", {.Body = history});
        tab->SetState(rel);
        EXPECT_TRUE(RunUntil([&] { return Rows().size() == rows; }));
        return Rows();
    }

    ChatWithFriend* tab = nullptr;
};

TEST_F(FriendsChatTest, TheFriendsGiftsStandLeftTheWaitingOneTallerWithItsButtonAndTheViewEndsAtTheBottom) {
    const auto rows = Open(Friend(1),
                           History({Gift("g1", "2", "1", 3, "currency_pack", "chips_small", "20"),
                                    Gift("g2", "2", "1", 4, "booster", "booster_counted", "21"),
                                    Gift("g3", "1", "2", 3, "coffee_cup", "coffee_cup", "22")}),
                           3);
    ASSERT_EQ(rows.size(), 3u);
    // Opening the tab once must ask for the history once, for relationship 7.
    EXPECT_THAT(RequestsTo("/api/relationships/msgs"), testing::SizeIs(1));
    EXPECT_EQ(Bodies("/api/relationships/msgs").front(), "relationship_id=7");

    struct Row {
        bool Left;
        float Height;
        bool Button;
        std::string Date;
        std::string Title;
        std::string GiftTitle;
    };
    // The button needs a gift that is both waiting and from the friend: the third is waiting too,
    // but the user sent it. The button's row is 398 high against 336, so 62 taller. An obtained
    // gift says so after its date.
    const Row expected[] = {
        {true, 398, true, "20 December 2026", "Bob sent you a gift", "Chips for a friend"},
        {true, 336, false, "21 December 2026" + Translate("Friends/TabFriends/Chat/MsgGiftObtained"),
         "Bob sent you a gift", "Rating +20% as a gift"},
        {false, 336, false, "22 December 2026", "You sent a gift", "A cup of coffee"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Row& row = expected[i];
        ChatWithFriendListItem& item = *rows[i];
        EXPECT_EQ(item.IsLeft(), row.Left) << i;
        EXPECT_EQ(item.ContentLeft->GetGameObject().ActiveSelf(), row.Left) << i;
        EXPECT_EQ(item.ContentRight->GetGameObject().ActiveSelf(), !row.Left) << i;
        const ChatWithFriendListItemContent& side = *item.Shown();
        EXPECT_FLOAT_EQ(side.MainContainer->SizeDelta.y, row.Height) << i;
        // The row itself must have the same height as the visible side, because the list is laid
        // out by its rows.
        EXPECT_FLOAT_EQ(item.GetRectTransform()->SizeDelta.y, row.Height) << i;
        EXPECT_EQ(side.ButtonObtain->ActiveSelf(), row.Button) << i;
        EXPECT_EQ(side.Date->GetText(), row.Date) << i;
        EXPECT_EQ(side.Title->GetText(), row.Title) << i;
        EXPECT_EQ(side.GiftTitle->GetText(), row.GiftTitle) << i;
    }
    EXPECT_EQ(rows[0]->Shown()->Username->GetText(), "Bob");
    EXPECT_EQ(rows[2]->Shown()->Username->GetText(), "Me");
    EXPECT_TRUE(rows[0]->Shown()->ChipsPackContent->ActiveSelf());
    EXPECT_FALSE(rows[0]->Shown()->BoosterContent->ActiveSelf());
    EXPECT_EQ(rows[0]->Shown()->ChipsDescription->GetText(), "1 000 chips");
    EXPECT_TRUE(rows[1]->Shown()->BoosterContent->ActiveSelf());
    EXPECT_TRUE(rows[2]->Shown()->CoffeeCupContent->ActiveSelf());

    const ScrollView& scroll = *tab->ChatWithFriendList->ScrollRect;
    // The rows alone come to 398 + 336 + 336 = 1070, while the tab was built 600 high. Without a
    // range to scroll, the position check below would prove nothing.
    ASSERT_GT(scroll.Range().y, 0) << "the rows are taller than the view";
    // The position is 0 at the bottom. The list may take some frames to get there, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return scroll.VerticalNormalizedPosition() < 0.001f; }));
    EXPECT_TRUE(tab->MarkerContainer->ActiveSelf());
    EXPECT_EQ(tab->MarkerCountLabel->GetText(), "1");
}

TEST_F(FriendsChatTest, AnUnknownKindShowsNoContentAndAnUnknownPackKeepsWhatTheRowHeld) {
    // Fills the first row with a known pack, so that there is something to keep when the same row
    // is filled again.
    auto rows = Open(Friend(0), History({Gift("g1", "2", "1", 4, "currency_pack", "chips_small", "20")}), 1);
    ASSERT_EQ(rows.size(), 1u);
    // The same pooled row is filled again.
    rows = Open(Friend(0),
                History({Gift("g1", "2", "1", 4, "currency_pack", "chips_unknown", "20"),
                         Gift("g2", "2", "1", 4, "sticker", "sticker", "21")}),
                2);
    ASSERT_EQ(rows.size(), 2u);
    // The catalogue has no "chips_unknown", so this row goes on showing the title and amount of
    // the pack it held before.
    const ChatWithFriendListItemContent& pack = *rows[0]->Shown();
    EXPECT_TRUE(pack.ChipsPackContent->ActiveSelf());
    EXPECT_EQ(pack.GiftTitle->GetText(), "Chips for a friend");
    EXPECT_EQ(pack.ChipsDescription->GetText(), "1 000 chips");
    // An unknown category is handled differently: none of the three contents is shown, only the
    // frame around them.
    const ChatWithFriendListItemContent& other = *rows[1]->Shown();
    for (const auto& kind : {other.ChipsPackContent, other.BoosterContent, other.CoffeeCupContent})
        EXPECT_FALSE(kind->ActiveSelf());
    EXPECT_EQ(other.Title->GetText(), "Bob sent you a gift") << "the message frame stays";

    // Names reach the labels escaped.
    Relationship tagged(JsonNode::Parse(R"({"id": "9", "status": 2, "friend_id": "2",
        "friend": {"id": "2", "username": "<b>Bob</b>"}})"));
    rows = Open(tagged, History({Gift("g1", "2", "1", 4, "coffee_cup", "coffee_cup", "20")}), 1);
    ASSERT_EQ(rows.size(), 1u);
    // Each "<" becomes "<lt>" and ">" stays as it is, so "<b>" turns into "<lt>b>" and the label
    // prints the name instead of reading it as formatting.
    EXPECT_EQ(rows[0]->Shown()->Username->GetText(), "<lt>b>Bob<lt>/b>");
    EXPECT_EQ(tab->FriendNameLabel->GetText(), "Valuable gifts with <lt>b>Bob<lt>/b>");

    // Fewer messages hide the rows beyond them.
    rows = Open(Friend(0), History({}), 0);
    EXPECT_TRUE(rows.empty());
}

TEST_F(FriendsChatTest, TheMarkerFollowsTheCachedCounterWhileTheFriendsFeatureIsOn) {
    Open(Friend(1), History({}), 0);
    EXPECT_EQ(tab->MarkerCountLabel->GetText(), "1");

    // The tab was opened with a counter of 1. Receiving a list with 3 updates the marker without
    // another SetState.
    Friends().ReceiveFriends(ListOf({FriendJson(3)}), "1");
    EXPECT_EQ(tab->MarkerCountLabel->GetText(), "3") << "the cache's fresh record";
    // Changing the cached record in place notifies nobody, so the event is raised by hand. A
    // counter of 0 hides the marker altogether.
    Friends().GetRel("7")->GiftCounter = 0;
    Friends().RiseOnEventsCountChanged();
    EXPECT_FALSE(tab->MarkerContainer->ActiveSelf());
    // With the friend gone from the cache, the tab keeps the record it last had, whose counter was
    // set to 0 above.
    Friends().ReceiveFriends(ListOf({}), "1");
    EXPECT_EQ(tab->Rel()->GiftCounter, 0) << "a friend no longer in the cache keeps the last record";

    // The friend opened next has a counter of 2, so a hidden marker can only come from the
    // switched-off feature.
    StoreOwn(R"({"id": "1", "friends_setting": {"show_in_the_friends_list": true, "disable_friends_feature": true}})");
    tab->SetState(Friend(2));
    EXPECT_FALSE(tab->MarkerContainer->ActiveSelf()) << "feature off";
}

TEST_F(FriendsChatTest, AFailedObtainChangesNothingAndALateHistoryOfAnotherFriendIsDropped) {
    // The cache needs the relationship with its counter of 1, or there would be nothing to show
    // that the refusal left it alone.
    Friends().ReceiveFriends(ListOf({FriendJson(1)}), "1");
    const auto rows = Open(Friend(1), History({Gift("g1", "2", "1", 3, "currency_pack", "chips_small", "20")}), 1);
    ASSERT_EQ(rows.size(), 1u);
    server->Answer("/api/purchase/valuable_gift_obtain", {.Status = 422, .Body = R"({"error": "invalid"})"});
    rows[0]->Obtain();
    // This shows only that the request was sent. The wait after it has a condition that never
    // holds, so it runs its full time and lets the refusal be handled before the checks.
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/purchase/valuable_gift_obtain") == 1; }));
    (void)RunUntil([] { return false; }, 1); // The refusal arrives.
    EXPECT_EQ(Bodies("/api/purchase/valuable_gift_obtain").front(), "valuable_gift_id=g1");
    EXPECT_EQ(Friends().GetRel("7")->GiftCounter, 1) << "the cache keeps its counter";
    // The button stays, so the user can try again.
    EXPECT_TRUE(rows[0]->Shown()->ButtonObtain->ActiveSelf());

    // The first friend's history has two rows and is held back for 1 second, long enough to open
    // another friend in between.
    server->Answer("/api/relationships/msgs",
                   {.Body = History({Gift("h1", "2", "1", 4, "coffee_cup", "coffee_cup", "20"),
                                     Gift("h2", "2", "1", 4, "coffee_cup", "coffee_cup", "21")}),
                    .Delay = 1});
    tab->SetState(Friend(1));
    // The request must have reached the server before the answer is replaced below, or it would
    // get the other friend's empty history at once.
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/relationships/msgs") == 2; }));
    Relationship other(JsonNode::Parse(R"({"id": "8", "status": 2, "friend_id": "3", "friend": {"id": "3"}})"));
    server->Answer("/api/relationships/msgs", {.Body = History({})});
    tab->SetState(other);
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/relationships/msgs") == 3; }));
    // Watches for 2 seconds, longer than the 1 second delay. The other friend has no messages, so
    // two rows could come only from the late answer.
    EXPECT_FALSE(RunUntil([&] { return Rows().size() == 2; }, 2)) << "the first friend's answer came late";
}

// The history against the demo back end over real HTTP: a friend's chips pack obtained by a press.
class FriendsChatEndToEndTest : public ServerHarness {
protected:
    // Signs in and waits for the catalogue, which the rows need to describe a gift. The user's
    // record is fetched and stored by hand, so the tab knows which messages are its own.
    FriendsChatEndToEndTest() {
        demo = &StartDemo(Folder.Path() / "demo");
        me = SignInDevice("friends-chat-e2e");
        EXPECT_TRUE(RunUntil([&] { return Registry().Products()->HasCatalogue(); }));
        const auto own = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); }).second;
        Preferences().SetUserRating(*own);
        Preferences().SetHasUserRating(true);
        Canvas& canvas = ui::AddCanvas("Canvas");
        tab = &FriendsChatBuilders::BuildChatWithFriend(canvas, ui::At({}, {920, 600}));
    }

    // Asks the back end each time, unlike the cache in the friends manager, so the two can be
    // checked separately.
    std::optional<FriendsListDTO> Friends() {
        return Ask<FriendsListDTO>([](HttpWrapper& h, auto done) { h.FriendsList(done); }).second;
    }

    server::Server* demo = nullptr;
    QSession me;
    ChatWithFriend* tab = nullptr;
};

TEST_F(FriendsChatEndToEndTest, AFriendsWaitingGiftIsObtainedOnTheBackEndAndItsCounterDrops) {
    // Bob exists only in the server's data and never signs in. His chips wait and are dated
    // earlier, so they become the first row. The user's own coffee cup is already obtained and
    // adds nothing to the counter of 1.
    const server::User bob = demo->Data().CreateUser("Bob");
    const std::string relationship = demo->Data().AddRelationship(bob.Id, me.UserId).Id;
    const std::string chips = demo->ValuableGifts().Send(relationship, bob.Id, "chips_small", 3, 3600);
    demo->ValuableGifts().Send(relationship, me.UserId, "coffee_cup", 4, 60);

    auto friends = Friends();
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->FriendRels().size(), 1u);
    const Relationship rel = friends->FriendRels().front();
    ASSERT_EQ(rel.GiftCounter, 1);
    const int chipsBefore = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); }).second->Chips();

    FriendsManager& cache = *Registry().GetFriendsManager();
    // Filled from the server's list before the tab opens, so that the drop in the cached counter
    // can be seen after the press.
    cache.ReceiveFriends(*friends, me.UserId);
    tab->SetState(rel);
    // Waits for both messages; the size is tested first so that items[0] is not read from an empty
    // list.
    ASSERT_TRUE(RunUntil([&] {
        const auto& items = tab->ChatWithFriendList->Items();
        return items.size() == 2 && items[0]->GetGameObject().ActiveSelf();
    }));
    ChatWithFriendListItem& waiting = *tab->ChatWithFriendList->Items()[0];
    ASSERT_TRUE(waiting.IsLeft());
    ASSERT_TRUE(waiting.Shown()->ButtonObtain->ActiveSelf());
    EXPECT_TRUE(tab->MarkerContainer->ActiveSelf());

    // Raises the button's own click event instead of calling Obtain, so the link between the
    // button and the row is tested as well.
    waiting.Shown()->ButtonObtain->GetComponent<Button>()->Clicked.Raise();
    // The button goes once the back end has accepted. The same row then shrinks from 398 to 336
    // and its message changes to obtained, without the history being opened again.
    ASSERT_TRUE(RunUntil([&] { return !waiting.Shown()->ButtonObtain->ActiveSelf(); }));
    EXPECT_FLOAT_EQ(waiting.Shown()->MainContainer->SizeDelta.y, 336);
    EXPECT_EQ(waiting.Message()->ValuableGift->Status, ValuableGiftStatus::obtained);
    ASSERT_TRUE(cache.GetRel(rel.RelationshipId));
    EXPECT_EQ(cache.GetRel(rel.RelationshipId)->GiftCounter, 0);
    // The total over all friends has to fall along with this friend's counter.
    EXPECT_EQ(cache.GetEventsCount(), 0);
    EXPECT_FALSE(tab->MarkerContainer->ActiveSelf());

    // Read from the server again, so the 1000 chips of the pack are shown to be paid there and not
    // just displayed.
    const int chipsAfter = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); }).second->Chips();
    EXPECT_EQ(chipsAfter, chipsBefore + 1000);
    friends = Friends();
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->FriendRels().front().GiftCounter, 0);
    // The stored history must agree with the row: the first message is still the chips gift, now
    // obtained.
    const auto history =
        Ask<PrivateChatMessages>([&](HttpWrapper& h, auto done) { h.FriendsGetMsgs(relationship, done); }).second;
    ASSERT_TRUE(history);
    EXPECT_EQ(history->Messages[0].ValuableGift->Status, ValuableGiftStatus::obtained);
    EXPECT_EQ(history->Messages[0].ValuableGiftId, chips);
}

} // namespace
} // namespace qv::test
