/*
 * Tests the popup that greets a new guest account in the menu, and the two country pickers. The
 * popup tests sign in a device against a local back end, build a menu around the popup, edit the
 * name or picture, confirm, and then compare the requests sent with the profile read back from the
 * server. Scripted refusals show which part of the input is dropped and whether the popup stays
 * open. The picker tests need no server: they build the pickers alone and check the items, the
 * chosen code and the events.
 */
#include "accounts/AuthManager.h"
#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/scenes/AuthPopups.h"
#include "accounts/scenes/CountryPickers.h"
#include "accounts/scenes/MenuSignIn.h"
#include "accounts/welcome/ChooseCountry.h"
#include "accounts/welcome/ChooseCountyItem.h"
#include "accounts/welcome/PickFlag.h"
#include "accounts/welcome/PickFlagItem.h"
#include "accounts/welcome/WelcomeSettings.h"
#include "core/images/SpriteDictionary.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/profile/UserRating.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/native/fake/FakeGallery.h"
#include "platform/scene/GameObject.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <set>

namespace qv::test {
namespace {

using namespace platform;
using namespace platform::ui;

class WelcomePopupTest : public ServerHarness {
protected:
    WelcomePopupTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        AuthParams device;
        device.AuthType = AuthType::device_id;
        Registry().Auth()->SignIn(device);
        // The popup's profile calls need a session. A fatal gtest assertion cannot be used in a
        // constructor, so a failed sign-in throws.
        if (!PumpUntil([&] { return Registry().Auth()->IsAuthorized(); }))
            throw std::runtime_error("the device did not sign in");
        userId = Preferences().Session().UserId;
    }

    // A menu with what the sign-in adds to it, as the main menu has it.
    void BuildMenu(bool newAccount) {
        // Set before the menu is built, because building it decides whether the popup opens and
        // clears the flag.
        Preferences().NewGuestProfile = newAccount;
        if (menu)
            menu->DestroyImmediate(); // A second popup controller would not stay.
        Build([&] {
            Canvas& canvas = AddCanvas("Canvas");
            menu = &canvas.GetGameObject();
            auto& links = AddRow(canvas, "Links", At({0, 300}, {600, 80}));
            GameObject& block = AddBackdrop(canvas, "Block Screen").GetGameObject();
            block.SetActive(false);
            PopupController& popups = AuthPopups::AddController(canvas);
            welcome = &accounts::InstallMenuSignIn(canvas, popups, block, links.GetGameObject().GetTransform()).Welcome;
        });
        Step();
    }

    bool PopupOpen() { return PopupController::Instance->GetPopup(PopupType::GuestAuth)->IsOpen(); }
    InputField& Input() { return *welcome->UsernameInput; }

    // The id text stays empty until the profile has arrived, so it marks the moment when the
    // fields can be checked or edited.
    bool AwaitFilled() {
        return PumpUntil([&] {
            Step();
            return !welcome->UserIdText->GetText().empty();
        });
    }

    // Until the back end has answered so many profile updates, and the answer has come in.
    bool AwaitProfileUpdate(std::size_t count = 1) {
        return PumpUntil([&] {
            Step();
            // The space after the path keeps longer paths from matching. The count covers the
            // whole test, so the second and third updates are awaited with 2 and 3. The five steps
            // after a successful wait let the client handle the answer.
            return std::ranges::count_if(serverLog, [](const std::string& line) {
                       return line.starts_with("POST /api/users/profile ");
                   }) >= static_cast<std::ptrdiff_t>(count);
        }) && (Step(5), true);
    }

    void PickPicture() {
        auto& gallery = Fake<FakeGallery>();
        // The file must be in the fake gallery before the pick is resolved with its name.
        gallery.Files["face.png"] = SolidPng(64, 64);
        welcome->LoadAvatar();
        ASSERT_TRUE(gallery.Pick.Resolve("face.png"));
        ASSERT_TRUE(PumpUntil([&] {
            Step();
            return welcome->AvatarRegistration->CurrentSprite() != nullptr;
        }));
    }

    UserRating Profile() {
        std::optional<UserRating> profile;
        Http().GetRating([&](const HttpResponseResult&, const std::optional<UserRating>& got) {
            // An answer without a rating becomes an empty profile, so that the wait below ends and
            // the caller's check fails on the value instead.
            profile = got.value_or(UserRating("{}"));
        });
        return Await(profile);
    }

    std::string userId;
    GameObject* menu = nullptr;
    // Points into the current menu. BuildMenu() destroys the old one, so a pointer copied before
    // that call must not be used after it.
    WelcomeSettings* welcome = nullptr;
};

TEST_F(WelcomePopupTest, ANewAccountIsGreetedOnceWithItsNameAndIdAndAConfirmWithoutChangesSendsNothing) {
    BuildMenu(true);
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(Preferences().NewGuestProfile);
    EXPECT_TRUE(Logs.Contains("AnalyticsManager welcome_popup_shown"));
    ASSERT_TRUE(AwaitFilled());
    EXPECT_EQ(welcome->UsernameText->GetText(), "Guest");
    EXPECT_EQ(Input().GetText(), "Guest");
    // An account with a public id shows it, here the user id after a "Q".
    EXPECT_EQ(welcome->UserIdText->GetText(), "Q" + userId);

    welcome->Confirm();
    // Enough steps for a request to show up if Confirm() had wrongly sent one.
    Step(20);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Logs.Contains("AnalyticsManager welcome_popup_closed, data_changed: False"));
    EXPECT_TRUE(RequestsTo("/api/users/profile").empty());

    BuildMenu(false);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(RequestsTo("/api/users/rating").size(), 1u); // Only the new account's popup asked.
}

TEST_F(WelcomePopupTest, ANewNameIsSentAndTheRuleKeepsItToLetters) {
    BuildMenu(true);
    ASSERT_TRUE(AwaitFilled());
    int updates = 0;
    welcome->ProfileUpdated.Subscribe(welcome, [&] { ++updates; });
    // The field drops the space and the digit and keeps the four letters, which shows that the
    // rule is not limited to Latin script.
    Input().SetText("ნინო 7");
    EXPECT_EQ(Input().GetText(), "ნინო");
    welcome->Confirm();
    ASSERT_TRUE(AwaitProfileUpdate());
    // The name goes out as percent-encoded UTF-8: four letters of three bytes each, so twelve
    // escapes.
    EXPECT_THAT(RequestsTo("/api/users/profile").at(0).Body, testing::HasSubstr("username=%E1%83%9C%E1%83%98%E1%83%9C%E1%83%9D"));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Logs.Contains("AnalyticsManager welcome_popup_data_changed"));
    // Read back from the server, so this checks what was stored and not what the popup shows.
    EXPECT_EQ(Profile().Username(), "ნინო");
}

TEST_F(WelcomePopupTest, APictureAloneGoesWithTheUnchangedNameAsJpegAndABlankNameTakesTheGuestTerm) {
    BuildMenu(true);
    ASSERT_TRUE(AwaitFilled());
    PickPicture();
    welcome->Confirm();
    ASSERT_TRUE(AwaitProfileUpdate());
    const std::string body = RequestsTo("/api/users/profile").at(0).Body;
    // With a picture the update is a multipart form, and the name goes along although it was not
    // edited.
    EXPECT_THAT(body, testing::HasSubstr("name=\"username\"\r\n\r\nGuest\r\n"));
    // The part's file name is neither that of the picked file, face.png, nor a sign of the format
    // sent.
    EXPECT_THAT(body, testing::HasSubstr("filename=\"avatar.png\""));
    EXPECT_THAT(body, testing::HasSubstr("\xFF\xD8\xFF")); // A JPEG file, as the call sends it.
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Profile().AvatarThumb().empty());

    BuildMenu(true);
    ASSERT_TRUE(AwaitFilled());
    Input().SetText("");
    welcome->Confirm();
    Step(5);
    // The guest term is the name the profile has: nothing changed.
    EXPECT_FALSE(PopupOpen());
    // Still the one request from the picture above.
    EXPECT_EQ(RequestsTo("/api/users/profile").size(), 1u);
}

TEST_F(WelcomePopupTest, ARefusedPictureIsDroppedAndARefusedNameBecomesTheGuestNameWithTheRedHint) {
    BuildMenu(true);
    ASSERT_TRUE(AwaitFilled());
    // Code 101 refuses the picture and code 14, further down, the name; both come with status 422,
    // so only the code tells them apart.
    server->Answer("/api/users/profile",
                   {.Status = 422, .Body = R"({"error":"invalid","code":101,"reason":"","event":""})"});
    PickPicture();
    welcome->Confirm();
    ASSERT_TRUE(AwaitProfileUpdate());
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(welcome->AvatarRegistration->Image->GetGameObject().ActiveSelf());
    // The picture is gone: with the name unchanged there is nothing left to send.
    welcome->Confirm();
    Step(5);
    EXPECT_FALSE(PopupOpen());

    BuildMenu(true);
    ASSERT_TRUE(AwaitFilled());
    server->Answer("/api/users/profile",
                   {.Status = 422, .Body = R"({"error":"invalid","code":14,"reason":"","event":""})"});
    Input().SetText("Admin");
    welcome->Confirm();
    // The refused picture was the first update, so this refusal is the second.
    ASSERT_TRUE(AwaitProfileUpdate(2));
    EXPECT_TRUE(PopupOpen());
    // The refused "Admin" is replaced by the guest name, and the popup stays open for another try.
    EXPECT_EQ(Input().GetText(), "Guest");
    const Color hint = welcome->ProfaneUsernameHint->GetColor();
    EXPECT_FLOAT_EQ(hint.r, 0.894f);
    EXPECT_FLOAT_EQ(hint.g, 0);
    EXPECT_FLOAT_EQ(hint.a, 0.439f);

    server->Answer("/api/users/profile", {.Status = 500, .Body = "{}"});
    Input().SetText("Zoe");
    welcome->Confirm();
    ASSERT_TRUE(AwaitProfileUpdate(3));
    EXPECT_TRUE(PopupOpen());
    // The hint was at 0.894 after the refused name. A plain server failure has to bring it to 0.8,
    // so the red does not linger from the earlier attempt.
    EXPECT_FLOAT_EQ(welcome->ProfaneUsernameHint->GetColor().r, 0.8f);
}

TEST_F(WelcomePopupTest, AProfileWithoutPublicIdShowsItsIdAfterAHash) {
    // Built without the greeting, so that no profile request of its own competes with the one
    // filled in by hand.
    BuildMenu(false);
    UserRating profile(R"({"id":"5017","public_id":"","username":"JOHN_DOE99"})");
    welcome->Fill(profile);
    EXPECT_EQ(welcome->UserIdText->GetText(), "#5017");
    EXPECT_EQ(welcome->UsernameText->GetText(), "JOHN_DOE99");
    // The label shows the name as stored, while the field applies its rule: underscore and digits
    // go, and only the first letter stays a capital, so JOHN_DOE99 becomes Johndoe.
    EXPECT_EQ(Input().GetText(), "Johndoe");
}

class CountryPickersTest : public ClientHarness {
protected:
    // A flag's sprite name doubles as its country code, so a sprite without a picture is enough
    // here.
    static SpritePtr Flag(const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = name;
        return sprite;
    }
};

TEST_F(CountryPickersTest, TheListHoldsEveryFlagAndAChosenCodeWithoutAFlagShowsRussiasButIsKept) {
    ChooseCountry* choose = nullptr;
    Image* shown = nullptr;
    std::vector<std::string> heard;
    Build([&] {
        Canvas& canvas = AddCanvas("Canvas");
        auto& animator = Add<AuthScreenAnimator>(canvas, "Panels");
        shown = &AddImage(canvas, "Shown", Sized(60, 40));
        choose = &CountryPickers::AddChooseCountry(animator, shown);
    });
    // Subscribed before the first step, yet the list at the end starts with GEO: showing the
    // default flag raises no event.
    choose->OnCountryChanged.Subscribe([&](const std::string& code) { heard.push_back(code); });
    Step();
    const std::size_t flags = CountryPickers::FlagSprites().size();
    EXPECT_GT(flags, 200u);
    EXPECT_EQ(choose->ListRoot->GetGameObject().ChildCount(), static_cast<int>(flags));
    GameObject* georgia = choose->ListRoot->GetGameObject().Find("Item GEO");
    ASSERT_NE(georgia, nullptr);
    EXPECT_EQ(georgia->GetComponent<ChooseCountyItem>()->CountryCode, "GEO");
    EXPECT_EQ(georgia->Find("Image")->GetComponent<Image>()->GetSprite()->Name, "GEO");
    EXPECT_EQ(shown->GetSprite()->Name, "RUS");

    georgia->GetComponent<ChooseCountyItem>()->SetCountry();
    EXPECT_EQ(shown->GetSprite()->Name, "GEO");
    choose->SetCountry("XXX");
    // The picture falls back to RUS for an unknown code, but the code itself and the event keep
    // XXX.
    EXPECT_EQ(shown->GetSprite()->Name, "RUS");
    EXPECT_EQ(choose->GetCountryCode(), "XXX");
    EXPECT_THAT(heard, testing::ElementsAre("GEO", "XXX"));
}

TEST_F(CountryPickersTest, TheGridShufflesTheDictionaryAndLeavesItemsBeyondTheFlagsAlone) {
    PickFlag* pick = nullptr;
    Build([&] { pick = &CountryPickers::AddPickFlag(AddCanvas("Canvas"), "Pick Flag", 5); });
    Step();
    // Three flags for five items leave items 3 and 4 without one.
    pick->FlagsDictionary->Sprites() = {Flag("AAA"), Flag("BBB"), Flag("CCC")};
    std::vector<PickFlagItem*> items;
    for (GameObject* child : pick->ListRoot->GetGameObject().Children())
        items.push_back(child->GetComponent<PickFlagItem>());
    ASSERT_EQ(items.size(), 5u);
    // A marker that no flag carries, so any write to the spare items would be noticed.
    items[3]->CountryCode = "KEEP";
    items[4]->CountryCode = "KEEP";

    std::set<std::string> firsts;
    // Fixed seeds make the run repeatable. The dictionary stays shuffled from one round to the
    // next, so each round starts from the previous order.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        pick->Seed(seed);
        pick->Show();
        EXPECT_TRUE(pick->Content->ActiveSelf());
        std::vector<std::string> order;
        // Read after Show(), which reorders the dictionary itself; item i must then carry flag i
        // of that order.
        for (const SpritePtr& flag : pick->FlagsDictionary->GetSprites())
            order.push_back(flag->Name);
        EXPECT_THAT(order, testing::UnorderedElementsAre("AAA", "BBB", "CCC"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->CountryCode, order[i]);
            EXPECT_EQ(items[i]->Flag->GetSprite()->Name, order[i]);
        }
        EXPECT_EQ(items[3]->CountryCode, "KEEP");
        // These items never had a picture, and showing the grid must not give them one.
        EXPECT_EQ(items[4]->Flag->GetSprite(), nullptr);
        firsts.insert(order[0]);
    }
    EXPECT_EQ(firsts.size(), 3u); // Every flag comes first at times.

    std::vector<std::string> heard;
    pick->OnCountryCodeChanged.Subscribe([&](const std::string& code) { heard.push_back(code); });
    // Picking closes the grid, stores the code and raises the event once.
    items[1]->PickCountryCode();
    EXPECT_FALSE(pick->Content->ActiveSelf());
    EXPECT_EQ(pick->GetCountryCode(), items[1]->CountryCode);
    EXPECT_THAT(heard, testing::ElementsAre(items[1]->CountryCode));
}

TEST_F(CountryPickersTest, MoreFlagsThanItemsShowOnlyTheFirstOfTheShuffledOrder) {
    PickFlag* pick = nullptr;
    Build([&] { pick = &CountryPickers::AddPickFlag(AddCanvas("Canvas"), "Pick Flag", 2); });
    Step();
    pick->Show();
    // Taken after Show(), so the indices below follow the shuffled order and not the one in which
    // the flags were loaded.
    const auto& sprites = pick->FlagsDictionary->GetSprites();
    ASSERT_GT(sprites.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(pick->ListRoot->GetGameObject().GetChild(i)->GetComponent<PickFlagItem>()->CountryCode,
                  sprites[i]->Name);
}

} // namespace
} // namespace qv::test
