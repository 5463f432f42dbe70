/*
 * Runs purchases through the in-app manager against a scripted server and follows each outcome to
 * its listeners, popups, log lines and balance requests. The fixture builds the popups a refusal
 * can open and one listener that records every event as text, subscribed to both the success and
 * the failure event. Tests script an answer, start a purchase and wait until an event or request
 * is seen before checking the rest. The last test covers the cell that shows a skin's price and
 * starts its purchase.
 */
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/PurchaseInternalSkin.h"
#include "store/StoreHarness.h"
#include "store/scene/StoreBuilders.h"

#include "core/preferences/UserPreferenceManager.h"
#include "server/Api.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SkinPath = "/api/purchase/internal_skin";
constexpr const char* GiftPath = "/api/purchase/internal_gift";

// Records what the purchase listeners hear.
class Listener : public Component {
public:
    void Bought(const std::string& codename) { Events.push_back("bought " + codename); }
    void Failed(const std::string& codename) { Events.push_back("failed " + codename); }
    // Unsubscribes from inside its own notification, so the manager's list of listeners changes
    // while an event is being delivered.
    void LeaveWhenCalled(const std::string& codename) {
        Events.push_back("leaving " + codename);
        Managers::Instance()->InApp()->UnSubscribeInternalProductPurchasedEvent(this, &Listener::LeaveWhenCalled);
    }
    std::vector<std::string> Events;
};

class InAppManagerTest : public StoreHarness {
protected:
    InAppManagerTest() {
        const BuildScope building;
        Canvas& canvas = ui::AddCanvas("Canvas");
        auto& controller = ui::Add<PopupController>(canvas, "Popups");
        for (PopupType type : {PopupType::NoChips, PopupType::ServerMaintenance}) {
            auto& popup = ui::AddBox(controller, "Popup").AddComponent<Popup>(type);
            popup.Container = ui::AddBox(popup, "Card").GetRectTransform();
            // Open() looks only at the controller's list, so a popup left out of it would never be
            // reported as open.
            controller.popups.push_back(popup);
        }
        StoreBuilders::AddNoGemsPopup(controller);
        Icons = StoreBuilders::AddIconsStorage(canvas);
        listener = ui::AddBox(canvas, "Listener").AddComponent<Listener>();
    }

    // Subscribing here gives every test a listener that hears both outcomes, so an unexpected
    // event of either kind shows up in the same list.
    void SetUp() override {
        InApp().SubscribeInternalProductPurchasedEvent(listener.Get(), &Listener::Bought);
        InApp().SubscribeInternalProductFailedEvent(listener.Get(), &Listener::Failed);
        Step();
    }

    InAppManager& InApp() { return *Registry().InApp(); }

    // Returns the types of the open popups in the order the controller lists them; an empty result
    // means that none is open.
    std::vector<PopupType> Open() const {
        std::vector<PopupType> open;
        for (const auto& popup : PopupController::Instance->popups)
            if (popup->IsOpen())
                open.push_back(popup->Type());
        return open;
    }

    Ref<Listener> listener;
    Ref<CurrencyIconsStorage> Icons;
};

// Builds the body of a refused purchase. The tests vary only the code, since that number is what
// chooses the popup and ends the log line.
std::string Refusal(int code) {
    return WriteJson(Json{{"error", "invalid_params"}, {"code", code}, {"reason", "no"}, {"event", ""}});
}

TEST_F(InAppManagerTest, TheOutcomeOfAPurchaseChoosesListenersPopupAndLogLine) {
    using Action = server::ScriptedAnswer::Action;
    struct Case {
        const char* Name;
        server::ScriptedAnswer Answer;
        const char* Heard;
        std::vector<PopupType> Popups;
        // Empty means that no error line may be logged. A dropped connection has no body to take a
        // code from and is logged with 0.
        std::optional<int> LoggedCode;
    };
    const Case cases[] = {
        {"success", {.Body = R"({"data": {}})"}, "bought deck_red", {}, std::nullopt},
        {"no chips", {.Status = 422, .Body = Refusal(6)}, "failed deck_red", {PopupType::NoChips}, 6},
        {"no gems", {.Status = 422, .Body = Refusal(11)}, "failed deck_red", {PopupType::NoGems}, 11},
        {"maintenance", {.Status = 503, .Body = Refusal(10)}, "failed deck_red", {PopupType::ServerMaintenance}, 10},
        {"other code", {.Status = 422, .Body = Refusal(5)}, "failed deck_red", {}, 5},
        {"no answer", {.Do = Action::Drop}, "failed deck_red", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        server->Answer(SkinPath, c.Answer);
        listener->Events.clear();
        Logs.Clear();
        // A popup opened by the previous case would otherwise still be open and be counted for
        // this one.
        PopupController::Instance->HideImmediatelyAllPopups();
        InApp().PurchaseInternalSkin("deck_red");
        Until([&] { return !listener->Events.empty(); });
        // The event may come before the popup, and two more frames also leave room for a second
        // event, which the exact match below would reject.
        Step(2);
        EXPECT_THAT(listener->Events, ElementsAre(c.Heard));
        EXPECT_EQ(Open(), c.Popups);
        const auto lines = Logs.Lines(LogLevel::Error);
        // A find result of 0 means that the line begins with this text, not merely that it
        // contains it.
        const auto line = std::ranges::find_if(
            lines, [](const std::string& l) { return l.find("Error. PurchaseInternalProduct: >deck_red<") == 0; });
        if (!c.LoggedCode) {
            EXPECT_EQ(line, lines.end());
            continue;
        }
        // Fatal on purpose: the following checks dereference the iterator.
        ASSERT_NE(line, lines.end());
        EXPECT_TRUE(line->ends_with(", error code: " + std::to_string(*c.LoggedCode))) << *line;
        EXPECT_NE(line->find("<, responce: "), std::string::npos);
    }
}

TEST_F(InAppManagerTest, APendingPurchaseCallsNobodyAndAClosedScreensListenersAreGone) {
    // The server takes the request but never answers, so neither success nor failure may be
    // reported, even after 3 s.
    server->Answer(SkinPath, {.Do = server::ScriptedAnswer::Action::Stall});
    InApp().PurchaseInternalSkin("deck_red");
    Until([&] { return Asked(SkinPath) == 1; });
    Advance(3);
    EXPECT_THAT(listener->Events, IsEmpty());

    // The half-second delay leaves time to destroy the listener while the request is still under
    // way.
    server->Answer(SkinPath, {.Body = R"({"data": {}})", .Delay = 0.5});
    InApp().PurchaseInternalSkin("deck_blue");
    Until([&] { return Asked(SkinPath) == 2; });
    listener->GetGameObject().Destroy(); // The buying screen closes first.
    Step();
    // Taken before the reply arrives, so that the wait below looks for exactly one further
    // request, whatever was asked earlier.
    const int gems = Asked("/api/users/gems");
    Advance(0.6);
    // The purchase event must still be raised with the buying screen's listener gone; the new gems
    // request is the proof.
    Until([&] { return Asked("/api/users/gems") == gems + 1; }); // The currency manager still refreshes.
    EXPECT_GE(Asked("/api/users/chips"), 1);
}

TEST_F(InAppManagerTest, ListenersAreCalledInOrderAndOneLeavingDisturbsNoOther) {
    InAppManager& inApp = InApp();
    auto& second = listener->GetGameObject().AddComponent<Listener>();
    inApp.SubscribeInternalProductPurchasedEvent(&second, &Listener::LeaveWhenCalled);
    inApp.SubscribeInternalProductPurchasedEvent(&second, &Listener::Bought);
    // Subscribing the same method twice is deliberate: both subscriptions count, and each is
    // called.
    inApp.SubscribeInternalProductPurchasedEvent(&second, &Listener::Bought);
    inApp.RiseInternalProductPurchasedEvent("a");
    // The first handler leaves during the call, and the two behind it must still run. Removing an
    // entry from a list that is being walked could skip one of them.
    EXPECT_THAT(second.Events, ElementsAre("leaving a", "bought a", "bought a"));
    inApp.UnSubscribeInternalProductPurchasedEvent(&second, &Listener::Bought);
    second.Events.clear();
    inApp.RiseInternalProductPurchasedEvent("b");
    // There is no "leaving b" either, so the removal made during the first event has lasted.
    EXPECT_THAT(second.Events, ElementsAre("bought b")) << "one removal takes out one of the two";
    EXPECT_THAT(listener->Events, ElementsAre("bought a", "bought b"));
}

TEST_F(InAppManagerTest, AGiftPurchaseSendsItsFieldsAndLogsUnderItsOwnName) {
    server->Answer(GiftPath, {.Status = 422, .Body = Refusal(6)});
    InApp().PurchaseInternalGift("rose", "7", 3, true, false);
    Until([&] { return !listener->Events.empty(); });
    EXPECT_THAT(listener->Events, ElementsAre("failed rose"));
    // Held in a local because the search result is an iterator into it and is used further down.
    const auto requests = server->Requests();
    const auto sent = std::ranges::find(requests, std::string(GiftPath), &server::RecordedRequest::Path);
    ASSERT_NE(sent, requests.end());
    // The fields travel as form text: the count becomes "3", and the flags become "1" and "0"
    // rather than words.
    EXPECT_EQ(server::Api::QueryValues(sent->Body),
              (server::Api::Values{
                  {"product", "rose"}, {"receiver_id", "7"}, {"count", "3"}, {"private", "1"}, {"anon", "0"}}));
    EXPECT_TRUE(Logs.Contains("Error. PurchaseInternalGift: >rose<, responce: "));
}

TEST_F(InAppManagerTest, ASkinCellShowsThePriceInTheCurrencyItIsBoughtWith) {
    Registry().Products()->SetCatalogue(ServerProductList(R"({"skins": [
        {"id": "1", "codename": "both", "price_chips": 300, "price_gems": 5},
        {"id": "2", "codename": "chips", "price_chips": 1500},
        {"id": "3", "codename": "big_gems", "price_gems": 2000},
        {"id": "4", "codename": "free"}]})"));
    const BuildScope building;
    auto& cell = ui::Add<PurchaseInternalSkin>(ui::AddCanvas("Cells"), "Cell");
    cell.CostLabel = ui::AddLabel(cell, "Cost", ui::Fill());
    cell.CurrencyImage = ui::AddImage(cell, "Icon", ui::Sized(10, 10));
    struct Case {
        const char* Codename;
        const char* Shown;
        SpritePtr Icon;
    };
    const SpritePtr gems = Icons->GemOriginal;
    const SpritePtr chips = Icons->ChipOriginal;
    const SpritePtr before = cell.CurrencyImage->GetSprite();
    // The order matters. "free" and "unknown" expect the gem icon only because "big_gems" has just
    // set it. With both prices present gems win, so "both" shows 5, and 2000 is shortened to "2K"
    // while 1500 is written out.
    for (const Case& c : {Case{"both", "5", gems}, Case{"chips", "1500", chips}, Case{"big_gems", "2K", gems},
                          Case{"free", "0", gems}, Case{"unknown", "?", gems}}) {
        cell.SetSkin(c.Codename);
        EXPECT_EQ(cell.CostLabel->GetText(), c.Shown) << c.Codename;
        EXPECT_EQ(cell.CurrencyImage->GetSprite(), c.Icon)
            << c.Codename << ": the icon stays as it was for the last two";
    }
    // Shows that the image did not carry the gem sprite from the start, so the cell must have set
    // it.
    EXPECT_NE(before, gems);
    const float side = cell.CurrencyImage->GetRectTransform()->Size().x;
    // An unscaled image with the same sprite gives the native width, against which the cell's
    // scaled icon is compared.
    Image& native = ui::AddImage(cell, "Native", ui::Sized(1, 1));
    native.SetSprite(gems);
    native.SetNativeSize();
    EXPECT_NEAR(side, native.GetRectTransform()->Size().x * PurchaseInternalSkin::IconScale, 0.01f);

    server->ForgetRecorded();
    // The cell is clicked once without a codename and once with one. Only the second click may
    // reach the server, and the extra 0.2 s gives a stray request time to appear.
    cell.Codename.clear();
    cell.PurchuseProduct();
    cell.Codename = "chips";
    cell.PurchuseProduct();
    Until([&] { return Asked(SkinPath) == 1; });
    Advance(0.2);
    EXPECT_EQ(Asked(SkinPath), 1) << "an empty codename sends nothing";
}

} // namespace
} // namespace qv::test
