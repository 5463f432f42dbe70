/*
 * Runs the profile together with its surroundings: the gift and achievement popups that open from
 * it, the menu block, screen width, language, sign-in state, and the game table. Most tests open
 * the popup through OpenLoaded, which serves one record and waits for it, then press controls by
 * calling their handlers or raising their events. At the table, RecordingPanel and GiftLink stand
 * in for the chat panels and the game link and write down what they were asked to do. Animated
 * results are read after time has been advanced, starting states before it.
 */
#include "social/ProfileHarness.h"

#include "core/popups/animations/FromCellPopupAnim.h"
#include "backend/socket/WsWrapper.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/graphics/Screen.h"
#include "platform/text/Localization.h"
#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/gifts/UserVirtualGiftView.h"
#include "social/profile/PopupProfileArgs.h"
#include "gameend/chat/DlcPackTabs.h"
#include "table/Quorvane.h"
#include "table/link/GameInterface.h"
#include "table/views/HidePopups.h"

namespace qv::test {
namespace {

using namespace platform;

constexpr const char* Own = R"({"id": "1", "username": "Me", "chat_settings": {"is_game_phrases_allowed": true,
    "is_game_smiles_allowed": true, "is_virtual_gifts_allowed": true}})";

// The receiver is always user 1, and the sender is the part a test chooses. Gift id 60 is one the
// strip can draw.
std::string Gift(const std::string& id, const std::string& sender) {
    return R"({"id": ")" + id + R"(", "user_id": "1", "gift_id": "60", "sender_id": ")" + sender +
           R"(", "count": 1, "inserted_at": "2026-05-03T10:00:00", "expires_on": "2026-05-06T10:00:00"})";
}

// The division and the rank are counted from 0 in the record, so 1 and 2 appear on screen as
// division 2, place 3. Extra fields in more must start with a comma.
std::string Other(const std::string& id, const std::string& more = "") {
    return R"({"id": ")" + id + R"(", "username": "Lev", "rating": 350, "division": 1, "division_rank": 2,
        "division_details": {"min": 300, "max": 400}, "chat_settings": {"is_game_phrases_allowed": true,
        "is_game_smiles_allowed": true, "is_virtual_gifts_allowed": true})" + more + "}";
}

// A table chat panel that notes whom it was opened for.
class RecordingPanel : public TableChatPanel {
public:
    void Init(int, const std::vector<std::shared_ptr<UserItem>>&) override {}
    void Show(const std::string& userId) override { Opened.push_back(userId); }
    // Keeps one entry per call, so comparing the whole vector shows both the user and that the
    // panel was opened just once.
    std::vector<std::string> Opened;
};

// The game link of a table: only the gifts it is asked to send are noted.
class GiftLink : public GameInterface {
public:
    // The list belongs to the caller and is held by reference, so it has to outlive the link.
    explicit GiftLink(std::vector<std::string>& sent) : _sent(sent) {}
    void Init(const std::string&) override {}
    void Join() override {}
    void Terminate() override {}
    void GetDeal() override {}
    void Retake(const std::string&) override {}
    void SendBid(int) override {}
    void SendTakeWidow() override {}
    void SendSurrender() override {}
    void UpdateWaitForBid() override {}
    void UpdateWaitForPlay() override {}
    void UpdateWaitForFinalBid() override {}
    void SendDiscard(CardSpan) override {}
    void SendDiscardAndFinalBid(CardSpan, int) override {}
    void SendFinalBid(int) override {}
    void SendPlay(const CardValue&) override {}
    void UpdateGame() override {}
    void UpdateGameDone() override {}
    void SendChatMessage(int, const std::string&) override {}
    void SendVirtualGift(const std::string& receiverId, const std::string& codename, int count, bool isPrivate,
                         bool isAnonymous) override {
        // One line per gift, with the flags added only when set: three anonymous flowers for user
        // 2 read "2 gift_flower 3 anonymous".
        _sent.push_back(receiverId + " " + codename + " " + std::to_string(count) + (isPrivate ? " private" : "") +
                        (isAnonymous ? " anonymous" : ""));
    }
    void AdsBonus() override {}
    void RecoverControl() override {}
    void Leave() override {}
    void FinishGame(int) override {}
    void UpdateIsChatAllowed(bool) override {}
    void UpdateIsVirtualGiftsAllowed(bool) override {}

private:
    std::vector<std::string>& _sent;
};

class GiftTable : public Quorvane {
public:
    // Has to be set before the table creates its link, because CreateOnlineLink dereferences it
    // without a check.
    std::vector<std::string>* Sent = nullptr;

protected:
    std::unique_ptr<GameInterface> CreateOnlineLink() override { return std::make_unique<GiftLink>(*Sent); }
};

class ProfileScenesTest : public ProfileHarness {
protected:
    // Puts the size back after a test that widened the screen, even when an assertion ended that
    // test early.
    ~ProfileScenesTest() override { Service<Screen>().SetSize(1334, 750); }

    // Takes the controller as a parameter so that it also works for the table's own popups. The
    // answer is removed once the record has arrived, so a later fetch needs an answer of its own.
    OtherUserProfile& OpenLoaded(PopupController& controller, const std::string& json) {
        AnswerRating(json);
        controller.ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>(UserRating(json).Id));
        auto& popup = *controller.GetPopup(PopupType::UserProfile)->Container->GetGameObject()
                           .GetComponent<OtherUserProfile>();
        EXPECT_TRUE(RunUntil([&] { return popup.Rating().has_value(); }));
        server->ClearAnswer("/api/users/rating");
        return popup;
    }
    OtherUserProfile& OpenLoaded(const std::string& json) { return OpenLoaded(*popups, json); }

    // The cast is unchecked: pass only popups whose animation is a FromCellPopupAnim, such as the
    // two gift popups here.
    static const FromCellPopupAnim& Growth(Popup& popup) {
        return static_cast<const FromCellPopupAnim&>(*popup.Animation);
    }
};

TEST_F(ProfileScenesTest, TheDetailAndTheGiftPopupsGrowOutOfWhatWasTappedAndABlackoutTapClosesThem) {
    StoreOwn(Own);
    OtherUserProfile& profile = OpenLoaded(Other("2", R"(, "user_gifts": [)" + Gift("a", "3") + "]"));
    OtherUserProfileView& view = *profile.UserProfileView;
    Step();

    // The achievement detail grows out of the tapped icon.
    UserAchievementMiniView& icon = *view.UserAchievementsPanel->AchievementMiniViews[0];
    icon.OnClick();
    // The animation is kept by reference and read again at several moments below, up to the last
    // line of the test.
    const auto& detail = static_cast<const FromCellPopupAnim&>(*icon.Description->Anim);
    EXPECT_TRUE(detail.IsOpened());
    EXPECT_TRUE(detail.FakeBackgroundRect->GetGameObject().ActiveSelf());
    // Read before any time passes: the growing background still has the size of the icon and the
    // content is fully transparent. After 0.7 seconds it has reached the destination size and the
    // content is opaque.
    EXPECT_EQ(detail.FakeBackgroundRect->Size(), icon.GetRectTransform()->Size()) << "starts as the icon";
    EXPECT_FLOAT_EQ(detail.ContainerGroup->Alpha(), 0);
    Advance(0.7);
    EXPECT_EQ(detail.FakeBackgroundRect->Size(), detail.DestinationRect->Size());
    EXPECT_FLOAT_EQ(detail.ContainerGroup->Alpha(), 1);
    // Raising the button's event stands for the tap on the dark area around the detail.
    detail.Blackout->GetComponent<Button>()->Clicked.Raise();
    EXPECT_FALSE(icon.Description->IsShown());

    // The gift detail grows out of the strip's cell; a tap beside it closes the popup, which opens again.
    Popup& giftPopup = *popups->GetPopup(PopupType::UserVirtualGift);
    UserVirtualGiftRowCellView& cell = *view.UserProfileGiftRowCellViews[0];
    ASSERT_TRUE(cell.GetGameObject().ActiveSelf());
    // The second round shows that closing through the blackout leaves the popup able to open and
    // grow again from the same cell.
    for (int round = 0; round < 2; ++round) {
        cell.OnClick();
        ASSERT_TRUE(giftPopup.IsOpen()) << round;
        EXPECT_EQ(Growth(giftPopup).FakeBackgroundRect->Size(), cell.GetRectTransform()->Size()) << round;
        Advance(0.7);
        EXPECT_FLOAT_EQ(Growth(giftPopup).ContainerGroup->Alpha(), 1) << round;
        Growth(giftPopup).Blackout->GetComponent<Button>()->Clicked.Raise();
        EXPECT_FALSE(giftPopup.IsOpen()) << round;
    }

    // The picker grows out of the profile's card, which closes at once.
    profile.PickVirtualGift();
    Popup& pick = *popups->GetPopup(PopupType::PickUserVirtualGift);
    ASSERT_TRUE(pick.IsOpen());
    EXPECT_FALSE(popups->GetPopup(PopupType::UserProfile)->IsOpen());
    // The card's size is still the starting point although the profile popup is already closed, so
    // the picker cannot depend on the profile being open.
    EXPECT_EQ(Growth(pick).FakeBackgroundRect->Size(), profile.GetRectTransform()->Size());
    EXPECT_EQ(ContentOf<PickUserVirtualGiftView>(PopupType::PickUserVirtualGift).ReceiverId(), "2");

    // Opened from no control, each still shows.
    popups->HideImmediatelyAllPopups();
    // Both popups get null in place of the control to grow from. They must then still become
    // active and end fully opaque instead of staying invisible for lack of a starting rectangle.
    for (const PopupType type : {PopupType::PickUserVirtualGift, PopupType::UserVirtualGift}) {
        Popup& shown = *popups->GetPopup(type);
        popups->ShowPopup(type, type == PopupType::UserVirtualGift
                                    ? PopupArgsPtr(std::make_shared<UserVirtualGiftArgs>(
                                          UserVirtualGiftRowCellData{}, nullptr, nullptr))
                                    : PopupArgsPtr(std::make_shared<PickUserVirtualGiftArgs>("2", nullptr)));
        Advance(0.7);
        EXPECT_TRUE(shown.Container->GetGameObject().ActiveInHierarchy()) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(Growth(shown).ContainerGroup->Alpha(), 1) << static_cast<int>(type);
    }
    // The same rule for the achievement detail, which takes the icon directly rather than through
    // popup arguments.
    icon.Description->Show(nullptr);
    Advance(0.7);
    EXPECT_FLOAT_EQ(detail.ContainerGroup->Alpha(), 1) << "the detail shown without an icon";
}

TEST_F(ProfileScenesTest, OnAScreenWiderThanTheReferenceEveryStripCellTakesItsShareOfTheExtraWidth) {
    StoreOwn(Own);
    struct Case {
        int Width;
        float Extra;
    };
    // The extra width is shared among the five cells: 1534 - 1334 = 200 gives 40 each, and 2034 -
    // 1334 = 700 gives 140. At the reference width of 1334 nothing is added.
    for (const Case c : {Case{1334, 0}, Case{1534, 40}, Case{2034, 140}}) {
        Service<Screen>().SetSize(c.Width, 750);
        OtherUserProfile& profile = OpenLoaded(Other("2", R"(, "user_gifts": [)" + Gift("a", "3") + "]"));
        const OtherUserProfileView& view = *profile.UserProfileView;
        ASSERT_EQ(view.UserProfileGiftRowCellViews.size(), 5u);
        // The expected width is taken from the view's own reference value, so the test holds if
        // that base width is changed.
        for (const auto& cell : view.UserProfileGiftRowCellViews)
            EXPECT_FLOAT_EQ(cell->GetRectTransform()->SizeDelta.x, view.GiftRefWidth + c.Extra) << c.Width;
        // The popup is opened anew for each width, so the cells are measured after a fresh load at
        // that size.
        popups->HideImmediatelyPopup(PopupType::UserProfile);
    }
}

TEST_F(ProfileScenesTest, OfTwoBoostersInOneSlotTheLaterShowsAndEmptySlotsOfferAPlus) {
    StoreOwn(Own);
    Registry().Products()->SetCatalogue(ServerProductList(R"({"boosters": [
        {"id": "1", "codename": "booster_counted"}, {"id": "2", "codename": "booster_timed"}]})"));
    // The active value picks the slot, counted from 1. Boosters a and b both claim slot 2, so b
    // wins as the later one; c takes slot 3 with an id that the catalogue lacks; d has 0 and takes
    // no slot. Slot 1 is left empty and gets the plus.
    OtherUserProfile& profile = OpenLoaded(Other("2", R"(, "user_boosters": [
        {"id": "a", "booster_id": "1", "active": 2}, {"id": "b", "booster_id": "2", "active": 2},
        {"id": "c", "booster_id": "9", "active": 3}, {"id": "d", "booster_id": "1", "active": 0}])"));
    const OtherUserProfileView& view = *profile.UserProfileView;
    EXPECT_EQ(view.BoosterIcons[0]->GetSprite(), view.AddBoosterSprite);
    EXPECT_TRUE(view.BoosterIconsPlus[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.BoosterIcons[1]->GetSprite(), view.BoostersAtlas->GetSprite("booster_timed")) << "the later one";
    EXPECT_FALSE(view.BoosterIconsPlus[1]->GetGameObject().ActiveSelf());
    // A booster that cannot be found in the catalogue still occupies its slot and is drawn with a
    // sprite of its own, unlike an empty slot.
    EXPECT_EQ(view.BoosterIcons[2]->GetSprite(), view.BoostersAtlas->GetSprite("booster_none")) << "unknown booster";
}

TEST_F(ProfileScenesTest, UpdatePopupRedrawsTheFetchedRecordAndTheButtonsAndALanguageChangeRedrawsTheView) {
    StoreOwn(Own);
    OtherUserProfile& profile = OpenLoaded(Other("2"));
    EXPECT_TRUE(Shown(profile.VirtualGifts));
    // The own record now refuses gifts, as the gifts switch leaves it.
    StoreOwn(R"({"id": "1", "chat_settings": {"is_game_phrases_allowed": true, "is_virtual_gifts_allowed": false}})");
    // The update works from the record already fetched and reads the own settings again, which is
    // why the gift button goes away while the request count stays at 1.
    popups->UpdatePopup(PopupType::UserProfile);
    EXPECT_FALSE(Shown(profile.VirtualGifts));
    EXPECT_TRUE(Shown(profile.GamePhrases));
    EXPECT_TRUE(Shown(profile.UserProfileView->GiftsDisabledLabel));
    EXPECT_EQ(Asked("/api/users/rating"), 1) << "no new fetch";

    const OtherUserProfileView& view = *profile.UserProfileView;
    EXPECT_EQ(view.DivisionPlaceText->GetText(), "Division 2, place 3");
    // The view is not updated by hand here: changing the language is enough to redraw the text.
    ASSERT_TRUE(Service<Localization>().SetCurrentLanguage("Russian"));
    EXPECT_EQ(view.DivisionPlaceText->GetText(), "Дивизион 2, место 3");
    Service<Localization>().SetCurrentLanguage("English");

    // Before a record came, an update draws nothing.
    server->Answer("/api/users/rating", {.Status = 503, .Body = R"({"error": "down"})"});
    popups->HideImmediatelyPopup(PopupType::UserProfile);
    popups->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>("3"));
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/users/rating") == 2; }));
    popups->UpdatePopup(PopupType::UserProfile);
    // The popup was showing user 2 before, so id 0 also shows that the old record was replaced by
    // the placeholder on opening.
    EXPECT_EQ(view.Rating()->Id, "0") << "the placeholder stays";
}

TEST_F(ProfileScenesTest, ResumingRefreshesTheBlockOnlyWhenSignedInAndTheDotFollowsTheSocket) {
    StoreOwn(Own);
    AnswerRating(Other("1"));
    Registry().Auth()->VerifyToken();
    ASSERT_TRUE(RunUntil([&] { return Registry().Auth()->IsAuthorized() && Registry().WS()->IsConnectionOpen(); }));
    AnswerRating(Other("1"));
    // Signing in may ask for the rating too, so the requests are counted from here and the block's
    // own are measured as a difference.
    const int before = Asked("/api/users/rating");
    GameObject& root = ui::AddBox(*canvas, "Block");
    auto& block = root.AddComponent<UserProfileMenu>();
    block.UserProfileView = ProfileBuilders::BuildProfileView(root, root, nullptr);
    block.OnlineIndicator = ui::AddImage(root, "Dot", ui::Fill());
    block.GreenDot = GetSprite(WidgetSprites::Circle);
    block.RedDot = GetSprite(WidgetSprites::Ring);
    // The block fetches by itself once it starts, without a call to UpdateProfile, because the
    // user is already signed in.
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/users/rating") == before + 1; })) << "signed in at the start";
    EXPECT_EQ(block.OnlineIndicator->GetSprite(), block.GreenDot) << "the socket was open at the start";

    Engine::Current().SetPaused(true);
    Step();
    EXPECT_EQ(Asked("/api/users/rating"), before + 1) << "a pause asks nothing";
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(RunUntil([&] { return Asked("/api/users/rating") == before + 2; }));

    // The socket's events are raised directly, so the dot is tested without breaking a real
    // connection.
    Registry().WS()->ConnectionOpened.Raise();
    EXPECT_EQ(block.OnlineIndicator->GetSprite(), block.GreenDot);
    Registry().WS()->ConnectionBroken.Raise();
    EXPECT_EQ(block.OnlineIndicator->GetSprite(), block.RedDot);
    // The dot is turned green again first; otherwise the red left by the broken connection would
    // hide a missing reaction to the closing.
    Registry().WS()->ConnectionOpened.Raise();
    Registry().WS()->ConnectionClosed.Raise();
    EXPECT_EQ(block.OnlineIndicator->GetSprite(), block.RedDot);

    Registry().Auth()->SignOut();
    Engine::Current().SetPaused(true);
    // The wait that follows has a condition that is never true, so it simply runs for its whole
    // time limit and gives an unwanted request the chance to appear.
    Engine::Current().SetPaused(false);
    (void)RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(Asked("/api/users/rating"), before + 2) << "signed out, a resume asks nothing";
}

TEST_F(ProfileScenesTest, TheSendersNameOpensTheSendersProfileInPlaceOfTheShownOne) {
    StoreOwn(Own);
    GameObject& blockRoot = ui::AddBox(*canvas, "Block");
    auto& block = blockRoot.AddComponent<UserProfileMenu>();
    block.UserVirtualGiftsContainer = ui::AddBox(blockRoot, "Gifts");
    // The detail fetches the sender's name from this separate, lighter endpoint, so it needs an
    // answer besides the one for the full rating.
    server->Answer("/api/users/rating_light", {.Body = R"({"data": {"id": "3", "username": "Boris"}})"});
    OtherUserProfile& profile = OpenLoaded(Other("1", R"(, "user_gifts": [)" + Gift("a", "3") + "]"));
    profile.UserProfileView->UserProfileGiftRowCellViews[0]->OnClick();
    auto& detail = ContentOf<UserVirtualGiftView>(PopupType::UserVirtualGift);
    ASSERT_TRUE(RunUntil([&] { return detail.SenderNameLabel->GetText() == "Boris"; }));

    // The sender's record has to be ready before the tap, since the tap itself starts the fetch.
    AnswerRating(Other("3"));
    detail.ShowSenderProfile();
    EXPECT_FALSE(block.UserVirtualGiftsContainer->ActiveSelf()) << "the block's gift area hides";
    EXPECT_FALSE(popups->GetPopup(PopupType::UserVirtualGift)->IsOpen());
    ASSERT_TRUE(popups->GetPopup(PopupType::UserProfile)->IsOpen());
    // The same popup content is used again for the sender, so the earlier reference stays usable
    // and its rating changes from user 1 to user 3.
    EXPECT_TRUE(RunUntil([&] { return profile.Rating() && profile.Rating()->Id == "3"; }));
    EXPECT_NE(RequestsTo("/api/users/rating").back().Target.find("?id=3"), std::string::npos);
}

TEST_F(ProfileScenesTest, TheGameTablesProfileOpensTheTablesPhraseAndGiftPanelsForTheUser) {
    StoreOwn(Own);
    // The game scene's controller in place of the menu's.
    popups->GetGameObject().DestroyImmediate();
    popups = nullptr;
    GameObject& tableRoot = ui::AddBox(*canvas, "Game");
    auto& controller = ui::Add<PopupController>(tableRoot, "Table Popups");
    ProfileBuilders::AddProfilePopup(controller, true);
    ProfileBuilders::AddGiftPopup(controller);
    auto& overlays = ui::Add<HidePopups>(tableRoot, "HidePopups");
    auto& phrases = ui::Add<RecordingPanel>(tableRoot, "Phrases");
    auto& gifts = ui::Add<RecordingPanel>(tableRoot, "Gifts");
    // HidePopups is what the profile reaches the chat panels through, so both are assigned before
    // the first step.
    overlays.ChatPhrases = phrases;
    overlays.ChatGifts = gifts;
    Step();
    ASSERT_EQ(HidePopups::Instance.Get(), &overlays);

    struct Press {
        const char* Name;
        // Pointers to member functions let one loop press either control on a profile that is
        // opened again each time.
        void (OtherUserProfile::*Control)();
        RecordingPanel* Panel;
    };
    for (const Press press : {Press{"phrases", &OtherUserProfile::ShowGamePhrases, &phrases},
                              Press{"gifts", &OtherUserProfile::PickVirtualGift, &gifts}}) {
        OtherUserProfile& profile = OpenLoaded(controller, Other("2"));
        (profile.*press.Control)();
        EXPECT_FALSE(controller.GetPopup(PopupType::UserProfile)->IsOpen()) << press.Name;
        // The panel must be opened for user 2 exactly once, by its own control and not by the
        // other one.
        EXPECT_EQ(press.Panel->Opened, std::vector<std::string>{"2"}) << press.Name;
    }
    EXPECT_EQ(controller.GetPopup(PopupType::PickUserVirtualGift), nullptr) << "no menu picker at the table";
}

TEST_F(ProfileScenesTest, WithoutRecentGiftsThePickersFirstTabStandsAtTheStartOfTheRow) {
    popups->ShowPopup(PopupType::PickUserVirtualGift, std::make_shared<PickUserVirtualGiftArgs>("2", nullptr));
    Step(2);
    const DlcPackTabs& tabs = *ContentOf<PickUserVirtualGiftView>(PopupType::PickUserVirtualGift).DlcPackTabs;
    // The first active child counts as the first tab. It must differ from the first child overall,
    // which shows that a hidden tab stands in front of it.
    const GameObject* first = nullptr;
    for (const GameObject* tab : tabs.TabsRoot->GetGameObject().Children())
        if (tab->ActiveSelf() && !first)
            first = tab;
    ASSERT_TRUE(first);
    EXPECT_NE(first, tabs.TabsRoot->GetGameObject().Children().front()) << "the recent tab is hidden";
    // The hidden tab must take up no room: the left edges are compared in world coordinates with
    // half a unit of tolerance.
    EXPECT_NEAR(first->GetComponent<RectTransform>()->WorldCorners()[0].x, tabs.TabsRoot->WorldCorners()[0].x, 0.5);
}

TEST_F(ProfileScenesTest, AGiftSentFromTheGameSceneGoesThroughTheTableAndOpensNoProfile) {
    StoreOwn(Own);
    std::vector<std::string> sent;
    auto& table = ui::AddBox(*canvas, "Table").AddComponent<GiftTable>();
    // The order matters: the link is made with this list, so the list is handed over before Init
    // sets the table up.
    table.Sent = &sent;
    table.Init(false, "g-1");
    ASSERT_EQ(Quorvane::Instance.Get(), &table);

    popups->ShowPopup(PopupType::PickUserVirtualGift, std::make_shared<PickUserVirtualGiftArgs>("2", nullptr));
    auto& pick = ContentOf<PickUserVirtualGiftView>(PopupType::PickUserVirtualGift);
    PurchaseUserVirtualGiftView& purchase = *pick.PurchaseUserVirtualGift;
    // The purchase view is shown directly with the product, without a tap on a picker cell.
    // Product 61 has the codename gift_flower, which both the link and the recent gifts receive.
    purchase.Show("2", *Registry().Products()->GetUserVitrtualGift("61"));
    purchase.CountSlider->SetValue(3);
    purchase.AnonToggle->SetIsOn(true);
    purchase.Send();
    // Comparing the whole list proves that one gift went out, with the count from the slider and
    // the anonymous flag but not the private one.
    EXPECT_EQ(sent, std::vector<std::string>{"2 gift_flower 3 anonymous"});
    EXPECT_EQ(Preferences().LastChatGifts().front(), "gift_flower");
    // Gives the picker time to close, and a profile time to open if one were wrongly asked for.
    Advance(1);
    EXPECT_FALSE(popups->GetPopup(PopupType::PickUserVirtualGift)->IsOpen());
    EXPECT_FALSE(popups->GetPopup(PopupType::UserProfile)->IsOpen()) << "no profile opens at the table";
    EXPECT_EQ(Asked("/api/purchase/internal_gift"), 0) << "nothing is bought through the back end";
}

} // namespace
} // namespace qv::test
