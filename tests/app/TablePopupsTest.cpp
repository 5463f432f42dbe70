#include "app/RatingGameShortcut.h"
#include "app/demo/ChatDemo.h"
#include "core/gallery/UserPhotoViewer.h"
#include "core/popups/PopupController.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatGifts.h"
#include "gameend/chat/ChatPhrases.h"
#include "platform/data/Resources.h"
#include "platform/scene/SceneManager.h"
#include "server/ServerHarness.h"
#include "server/StoreApi.h"
#include "social/profile/OtherUserProfile.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// A device signs in from the first scene and sits down at a rating game against the bots, over real loopback HTTP
// and socket; "game play" is the scene that the loader builds, with the popups it gets there.
class TablePopupsTest : public ServerHarness {
protected:
    TablePopupsTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    // Once the players are seated at the table.
    ::testing::AssertionResult SitDown() {
        if (::testing::AssertionResult loaded = LoadFirstScene(); !loaded)
            return loaded;
        RatingGameShortcut::Create();
        if (!RunUntil(
                [] {
                    return Service<SceneManager>().CurrentName() == SceneNames::GamePlay && Quorvane::Instance &&
                           Quorvane::Instance->Players.size() == 3 && Quorvane::Instance->Players[1]->GetUserItem();
                },
                60))
            return ::testing::AssertionFailure()
                   << "no seated table; in \"" << Service<SceneManager>().CurrentName() << "\"";
        return ::testing::AssertionSuccess();
    }

    static Quorvane& Table() { return *Quorvane::Instance; }
    static PlayerView& Seat(int index) { return *Table().Players[index]; }
    static const UserItem& Player(int index) { return *Seat(index).GetUserItem(); }
    static PopupController& Popups() { return *PopupController::Instance; }
    static bool IsOpen(PopupType type) {
        const Popup* popup = Popups().GetPopup(type);
        return popup && popup->IsOpen();
    }

    // Held for `seconds` on the seat's avatar.
    void PressAvatar(int index, double seconds) {
        const Vector2 at = ScreenPointOf(*Seat(index).GetGameObject().Find("Avatar"));
        PointerDown(at);
        Advance(seconds);
        PointerUp(at);
    }

    // The back end's answer to a gift from the table.
    void RefuseGifts(int code) {
        server->AnswerEvent(
            "gameplay:" + Table().GameId(), "gameplay:send_gift",
            {{"status", "error"}, {"response", {{"type", "error"}, {"error", {{"code", code}, {"reason", "short"}}}}}});
    }
    // As the send-gift dialog does.
    static void SendGift() { Table().SendVirtualGift("gift_rose", Player(1).Position, 1, false, false); }

    // The back end's catalogue with the phrases of the demo's chat, before the client asks for it.
    void OfferPhrases() {
        const std::optional<Json> demo = Service<Resources>().LoadJson(ChatDemo::Catalogue);
        ASSERT_TRUE(demo);
        Json catalogue = server::StoreApi(server->Data()).Catalogue();
        catalogue["chat"] = (*demo)["chat"];
        for (const Json& tag : (*demo)["chat_tags"])
            if (tag["type"] == "phrases")
                catalogue["chat_tags"].push_back(tag);
        server->Answer("/api/purchase/products", {.Body = WriteJson(catalogue)});
    }

    GameMenuAnimations& Menu() { return *HidePopups::Instance->MenuAnimator; }
    bool StoreShows() { return Menu().ContentStore->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(TablePopupsTest, ThePopupsOfASeatOpenByPressesOnItsAvatar) {
    OfferPhrases();
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(PopupController::Instance);
    EXPECT_TRUE(PopupController::Instance->GetGameObject().IsInSubtreeOf(Find("Popups Canvas")))
        << "the table's own controller, not a leftover of the menu";
    const std::string other = Player(1).Id;
    // Another player's profile that allows phrases and gifts, with a gift received.
    const Json gift = {{"id", other + "-1"}, {"user_id", other}, {"gift_id", "60"}, {"sender_id", "1"},
                       {"count", 2},         {"private", false}, {"anon", false}};
    server->Answer("/api/users/rating", {.Body = WriteJson(Json{{"data",
                                                                 {{"id", other},
                                                                  {"username", Player(1).Username},
                                                                  {"user_gifts", Json::array({gift})},
                                                                  {"chat_settings",
                                                                   {{"is_game_phrases_allowed", true},
                                                                    {"is_game_smiles_allowed", true},
                                                                    {"is_virtual_gifts_allowed", true}}}}}})});

    // A short press: the profile, grown out of the seat's frame.
    PressAvatar(1, 0.1);
    ASSERT_TRUE(IsOpen(PopupType::UserProfile));
    GameObject& profile = Popups().GetPopup(PopupType::UserProfile)->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return profile.Find("Card/Mini/Virtual Gifts")->ActiveInHierarchy(); }, 5))
        << "the gift action of a player who takes gifts";
    // The pickers are ready once the packs have come.
    auto& gifts = dynamic_cast<ChatGifts&>(*Table().ChatGifts);
    auto& phrases = dynamic_cast<ChatPhrases&>(*Table().ChatPhrases);
    ASSERT_TRUE(RunUntil([&] { return gifts.IsInitiated() && phrases.IsInitiated(); }, 10));
    Advance(0.5);

    // The received gift's detail, over the profile.
    const OtherUserProfileView& view = *profile.Find("Card")->GetComponent<OtherUserProfile>()->UserProfileView;
    ASSERT_FALSE(view.UserProfileGiftRowCellViews.empty());
    const GameObject& cell = view.UserProfileGiftRowCellViews[0]->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return cell.ActiveInHierarchy(); }, 5));
    Press(cell);
    Advance(0.5);
    ASSERT_TRUE(IsOpen(PopupType::UserVirtualGift));
    Press(*Popups().GetPopup(PopupType::UserVirtualGift)->GetGameObject().Find("Card Animation/Container/Close"));
    Advance(0.5);
    EXPECT_FALSE(IsOpen(PopupType::UserVirtualGift));
    EXPECT_TRUE(IsOpen(PopupType::UserProfile));

    Press(*profile.Find("Card/Mini/Virtual Gifts"));
    EXPECT_FALSE(IsOpen(PopupType::UserProfile));
    EXPECT_TRUE(gifts.ChatAnim->IsOpen()) << "the table's gift picker";
    EXPECT_EQ(gifts.ChatUserGift->Destinations->GetReceiverPosition(), Player(1).Position);
    HidePopups::Instance->HideImmediatelyChats();
    Advance(0.5); // The blackout of the profile has gone.

    PressAvatar(1, 0.1);
    ASSERT_TRUE(IsOpen(PopupType::UserProfile));
    Advance(0.5);
    Press(*profile.Find("Card/Mini/Game Phrases"));
    EXPECT_TRUE(phrases.ChatAnim->IsOpen());
    EXPECT_EQ(phrases.Destinations->GetReceiverPosition(), Player(1).Position);
    HidePopups::Instance->HideImmediatelyChats();
    Advance(0.5);

    // A long press: the photo, and no profile.
    PressAvatar(2, 0.5);
    EXPECT_FALSE(IsOpen(PopupType::UserProfile));
    const UserPhotoViewer& photo = *Seat(2).PhotoViewer;
    EXPECT_TRUE(photo.Content->ActiveInHierarchy());
    EXPECT_EQ(photo.Nickname->GetText(), Player(2).Username);
}

// What the seats show of their players: the league's frame and mark, the counters under the score, and the offline
// sign while the server plays a seat.
TEST_F(TablePopupsTest, TheSeatsShowTheirPlayersLeagueCountersAndOfflineSign) {
    ASSERT_TRUE(SitDown());
    for (int i = 0; i < 3; ++i) {
        const PlayerView& seat = Seat(i);
        ASSERT_TRUE(seat.LeagueMark && seat.LeagueFrame && seat.OfflineLock) << i;
        EXPECT_TRUE(seat.LeagueMark->GetGameObject().ActiveInHierarchy()) << i;
        ASSERT_TRUE(seat.LeagueMark->GetSprite()) << i;
        EXPECT_EQ(seat.LeagueMark->GetSprite()->Name, "league mark newbie") << i;
        EXPECT_EQ(seat.LeagueFrame->GetSprite()->Name, "league frame newbie") << i;
        EXPECT_FALSE(seat.OfflineLock->ActiveInHierarchy()) << i << ": seated and online";
        EXPECT_TRUE(seat.DefaultAvatarTexture) << i;
        EXPECT_TRUE(seat.UserGiftPoint) << i;
    }
    Seat(1).SetScore(120, 2, 1, 3);
    const GameObject& marks = *Seat(1).GetGameObject().Find("Marks");
    EXPECT_TRUE(marks.ActiveInHierarchy());
    EXPECT_EQ(marks.Find("bolt count")->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(marks.Find("barrel count")->GetComponent<Text>()->GetText(), "1");
    EXPECT_EQ(marks.Find("surrender bolt count")->GetComponent<Text>()->GetText(), "3");

    // The user makes no move; after a while the server plays the seat.
    ASSERT_TRUE(RunUntil([] { return Seat(0).OfflineLock->ActiveInHierarchy(); }, 40));
    EXPECT_FALSE(Seat(1).OfflineLock->ActiveInHierarchy());
}

TEST_F(TablePopupsTest, AGiftRefusedForItsPriceLeadsToTheTablesStore) {
    ASSERT_TRUE(SitDown());
    struct Case {
        int Code;
        PopupType Popup;
        const char* Button;
    };
    for (const Case c : {Case{6, PopupType::NoChips, "Card/Buy More"}, Case{11, PopupType::NoGems, "Card/Store"}}) {
        RefuseGifts(c.Code);
        SendGift();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(c.Popup); }, 5)) << c.Code;
        Advance(0.5);
        Press(*Popups().GetPopup(c.Popup)->GetGameObject().Find(c.Button));
        Advance(0.5);
        EXPECT_FALSE(IsOpen(c.Popup)) << c.Code;
        ASSERT_TRUE(StoreShows()) << c.Code;
        EXPECT_FALSE(Menu().IsOpen()) << "the store alone, without the menu's buttons";
        // The chips packs and the video of the store screen, with the balance they top up.
        GameObject& store = Menu().ContentStore->GetGameObject();
        EXPECT_TRUE(store.Find("Row/Cells/Video"));
        EXPECT_TRUE(store.Find("Row/Cells/Pack 1"));
        EXPECT_EQ(store.Find("Balance/Chips")->GetComponent<Text>()->GetText(),
                  std::to_string(Preferences().GetUserRating().Chips()));
        Press(*store.Find("Back"));
        Advance(0.5);
        EXPECT_FALSE(StoreShows()) << c.Code;
    }
}

TEST_F(TablePopupsTest, TheMenusStoreAndTheGiftSettingsOpenByTheirButtons) {
    ASSERT_TRUE(SitDown());
    Advance(1);
    Press("Table Canvas/Menu");
    Advance(0.5);
    Press(*Menu().GetGameObject().Find("Container/Buttons/Slot Store/Store"));
    Advance(0.5);
    EXPECT_TRUE(StoreShows());
    Press(*Menu().ContentStore->GetGameObject().Find("Back"));
    Advance(0.5);
    EXPECT_TRUE(Menu().IsOpen()) << "from the menu, Back returns to it";

    Press(*Menu().GetGameObject().Find("Container/Buttons/Slot Settings/Settings"));
    Advance(0.5);
    Press(*Menu().GetGameObject().Find("Container/Settings/Content/Gifts More"));
    Advance(0.5);
    EXPECT_TRUE(IsOpen(PopupType::GiftsSettings));
}

} // namespace
} // namespace qv::test
