/*
 * Tests how PopupController opens, closes and counts popups, and what it does around them:
 * blackouts, the locker, chats, the table's store and the buttons that open popups. Requests go in
 * through the controller or a PopupShow button, and results are read from containers, counters and
 * logs. A normal hide needs a further update to finish, while the immediate forms act within the
 * call, so the placing of Step and Advance is part of what is tested.
 */
#include "PopupFixture.h"
#include "core/popups/PopupShow.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/services/AuthState.h"
#include "core/services/TableOverlays.h"
#include "platform/scene/SceneManager.h"
#include "support/Geometry.h"

namespace qv::test {
namespace {

using namespace platform;
using enum PopupType;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public PopupFixture {
protected:
    // The first flag belongs to black1Animator and the second to black2Animator.
    std::pair<bool, bool> Blackouts() const {
        return {IsOn(Controller.black1Animator->Blackout), IsOn(Controller.black2Animator->Blackout)};
    }
    bool IsLocked() const { return Controller.locker3D->Enabled(); }
};

// Logs every event as a name, the tab if store arguments came with it, and whether the popup was
// open at that moment. Showing it with tab 1 gives "show1 open" and then "init1 open". It always
// has the type Shop, so AddPopup takes no arguments for it.
class RecordingPopup : public Popup {
public:
    std::vector<std::string> Calls;

    RecordingPopup() : Popup(Shop) {
        OnShow.Subscribe([this](const PopupArgsPtr& args) { Record("show", args); });
        OnUpdate.Subscribe([this](const PopupArgsPtr& args) { Record("update", args); });
        OnHide.Subscribe([this] { Record("hide", nullptr); });
    }

private:
    void Init(const PopupArgsPtr& args) override { Record("init", args); }
    void Record(const std::string& call, const PopupArgsPtr& args) {
        // Null arguments and arguments of another type both cast to null, and the entry then has
        // no number.
        const auto store = std::dynamic_pointer_cast<const PopupStoreArgs>(args);
        Calls.push_back(call + (store ? std::to_string(store->Tab) : "") + (IsOpen() ? " open" : " closed"));
    }
};

PopupArgsPtr Tab(int tab) {
    return std::make_shared<PopupStoreArgs>(tab);
}

TEST_F(PopupTest, OpensOnceAndClosesOnTheNextUpdateRefusingToOpenUntilThen) {
    auto& popup = AddPopup<RecordingPopup>();
    // Moved away from the centre so that the check below proves that showing puts the container
    // back at 0, 0.
    popup.Container->AnchoredPosition = {900, 900};
    // Hiding a closed popup and showing a type that is not listed must leave no trace in the calls
    // or the count.
    Controller.HidePopup(Shop);
    Controller.ShowPopup(Tops);
    Controller.ShowPopup(Shop, Tab(1));
    // The popup is already open, so tab 2 never appears in the log, whereas the update with tab 3
    // gets through.
    Controller.ShowPopup(Shop, Tab(2));
    Controller.UpdatePopup(Shop, Tab(3));
    EXPECT_TRUE(IsOn(popup.Container));
    EXPECT_THAT(popup.Container->AnchoredPosition, IsAt(0, 0));
    EXPECT_EQ(Controller.OpenCount(), 1);

    Controller.HidePopup(Shop);
    // The hide has not finished, so this request is dropped rather than queued. After the Step the
    // popup is closed and can be opened again.
    Controller.ShowPopup(Shop);
    EXPECT_TRUE(IsOn(popup.Container));
    Step();
    EXPECT_FALSE(IsOn(popup.Container));
    EXPECT_THAT(popup.Calls, ElementsAre("show1 open", "init1 open", "update3 open", "hide closed"));
    EXPECT_THAT(Sounds(), ElementsAre("gui_window_open", "gui_window_close"));

    Controller.ShowPopup(Shop);
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(PopupTest, ImmediateFormsRepeatTheirEventsButCountOnceAndOvertakeAHide) {
    auto& popup = AddPopup<RecordingPopup>();
    // Called on the popup itself, this fires the hide event even though it is closed. The same
    // request through the controller adds nothing, and neither takes the count below 0.
    popup.HideImmediately();
    Controller.HideImmediatelyPopup(Shop);
    EXPECT_EQ(Controller.OpenCount(), 0);
    Controller.ShowImmediatelyPopup(Shop, Tab(1));
    // Unlike a normal show, the second immediate one fires its events again, but the count stays
    // at 1.
    Controller.ShowImmediatelyPopup(Shop, Tab(2));
    EXPECT_EQ(Controller.OpenCount(), 1);
    EXPECT_THAT(popup.Calls, ElementsAre("hide closed", "show1 open", "init1 open", "show2 open", "init2 open"));

    Controller.HidePopup(Shop);
    Controller.ShowImmediatelyPopup(Shop);
    // Two updates give the earlier hide the time to close the container if it were still pending.
    Step(2);
    EXPECT_TRUE(IsOn(popup.Container));
}

TEST_F(PopupTest, TheFirstPopupChoosesTheBlackoutAndTheLastCloseLiftsIt) {
    Popup& first = AddPopup(Shop);
    AddPopup(Tops);
    // A case holds the first popup's blackout type, the closing order and the expected pair: 2
    // lights the second blackout, 1 the first and 0 neither.
    const std::tuple<int, PopupType, PopupType, std::pair<bool, bool>> cases[] = {{2, Shop, Tops, {false, true}},
                                                                                  {2, Tops, Shop, {false, true}},
                                                                                  {0, Shop, Tops, {false, false}},
                                                                                  {1, Tops, Shop, {true, false}}};
    for (const auto& [blackoutType, closedFirst, closedLast, shown] : cases) {
        SCOPED_TRACE(blackoutType);
        // Only the Shop popup, which opens first, gets the type. Tops must not change the choice
        // when it opens on top.
        first.BlackoutType = blackoutType;
        Controller.ShowPopup(Shop);
        Controller.ShowPopup(Tops);
        EXPECT_EQ(Blackouts(), shown);
        Controller.HidePopup(closedFirst);
        Advance(1);
        // One popup is still open after a full second, so the blackout has to stay, even if the
        // popup that chose it is the one that closed.
        EXPECT_EQ(Blackouts(), shown);
        Controller.HidePopup(closedLast);
        Advance(0.2);
        EXPECT_EQ(Blackouts(), std::pair(false, false));
    }
}

TEST_F(PopupTest, TheLockerFollowsOnlyThePopupsThatStopTheGame) {
    const Popup* popups[] = {&AddPopup(Shop), &AddPopup(Tops), &AddPopup(Friends)};
    // An open Friends popup counts as open but does not stop the game, so it leaves the locker
    // disabled.
    Controller.GetPopup(Friends)->IsStopGame = false;
    Controller.ShowPopup(Friends);
    EXPECT_FALSE(IsLocked());
    Controller.ShowPopup(Shop);
    Controller.ShowPopup(Tops);
    // Shop still stops the game at this point, so the lock holds until it closes as well.
    Controller.HideImmediatelyPopup(Tops);
    EXPECT_TRUE(IsLocked());
    Controller.HideImmediatelyPopup(Shop);
    EXPECT_FALSE(IsLocked());

    Controller.ShowPopup(Shop);
    Controller.ShowPopup(Tops);
    // Friends was never closed, so it makes three with Shop and Tops.
    ASSERT_EQ(Controller.OpenCount(), 3);
    Controller.HideImmediatelyAllPopups();
    EXPECT_EQ(Controller.OpenCount(), 0);
    EXPECT_EQ(Controller.StopsGameCount(), 0);
    EXPECT_FALSE(IsLocked());
    for (const Popup* popup : popups)
        EXPECT_FALSE(IsOn(popup->Container));
}

TEST_F(PopupTest, APopupWithNothingToShowWarnsAndStaysClosed) {
    auto& popup = AddPopup<RecordingPopup>();
    // Without a container both forms must give up before any event, lock or blackout, each leaving
    // one warning.
    popup.Container = nullptr;
    Controller.ShowPopup(Shop);
    Controller.ShowImmediatelyPopup(Shop);
    EXPECT_EQ(Logs.Count("Popup error during PlayTweenShow. Container is null"), 2);
    EXPECT_THAT(popup.Calls, IsEmpty());
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Blackouts(), std::pair(false, false));
}

// Counts the calls that reach the table, in place of real chats and a real store.
struct Overlays : TableOverlays {
    int Closings = 0;
    int Stores = 0;
    void HideImmediatelyChats() override { ++Closings; }
    void ShowStore() override { ++Stores; }
};

TEST_F(PopupTest, ShowingClosesTheChatsAndBringsEvenAnOpenPopupToTheFront) {
    auto& overlays = Spawn<Overlays>();
    TableOverlays::Instance = overlays;
    const Popup& shop = AddPopup(Shop);
    const Popup& secondShop = AddPopup(Shop);
    AddPopup(Tops);
    // Friends has no popup here and closes no chats, so four requests make three closings. The
    // last one finds Shop already open, yet it still closes the chats and moves Shop to the end of
    // the children.
    for (const PopupType type : {Shop, Tops, Friends, Shop})
        Controller.ShowPopup(type);
    EXPECT_EQ(overlays.Closings, 3);
    EXPECT_EQ(Controller.GetGameObject().Children().back(), &shop.GetGameObject());
    // Both popups have the type Shop, and only the first one listed is opened.
    EXPECT_FALSE(secondShop.IsOpen());
}

// At the table, which has no store popup, every way into the store opens the table's own; elsewhere the store is
// only a popup.
TEST_F(PopupTest, WithoutAStorePopupTheTablesStoreOpensInItsPlace) {
    Controller.ShowPopup(Shop);
    EXPECT_EQ(Logs.Count("Popup error"), 0) << "away from the table a missing store is ignored";

    auto& overlays = Spawn<Overlays>();
    TableOverlays::Instance = overlays;
    Controller.ShowPopup(Shop);
    Controller.ShowImmediatelyPopup(Shop, std::make_shared<PopupStoreArgs>(PopupStoreArgs::GemsTab));
    // The replacement is for the store alone: a missing Tops popup opens nothing and closes no
    // chats, so both counts stay at 2.
    Controller.ShowPopup(Tops);
    EXPECT_EQ(overlays.Stores, 2);
    EXPECT_EQ(overlays.Closings, 2);

    const Popup& shop = AddPopup(Shop);
    Controller.ShowPopup(Shop);
    EXPECT_EQ(overlays.Stores, 2) << "a scene's own store popup comes first";
    EXPECT_TRUE(shop.IsOpen());
}

TEST_F(PopupTest, ALiveControllerWinsAndANewSceneBringsItsOwn) {
    // The reference turns null once its object is destroyed, which shows that the second
    // controller removed itself and left the first as Instance.
    const Ref<GameObject> second = Spawn<PopupController>().GetGameObject();
    Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(PopupController::Instance, &Controller);

    AddPopup(Shop);
    Controller.ShowPopup(Shop);
    Controller.HidePopup(Shop); // Its fades are still running at the load.
    Service<SceneManager>().Register("next", [this] { Spawn<PopupController>("Next"); });
    Service<SceneManager>().LoadImmediate("next");
    // Leaves time for the old scene's fades to run out, so that one touching destroyed objects
    // would show itself here.
    Advance(0.5);
    EXPECT_EQ(PopupController::Instance, Find("Next").GetComponent<PopupController>());
}

TEST_F(PopupTest, ButtonsRefuseAccountScreensWithoutASignedInUser) {
    struct Auth : Manager, AuthState {
        bool Authorized = false;
        bool IsAuthorized() const override { return Authorized; }
    };
    UseManager<Auth>(ManagerId::Auth);
    auto& shop = AddPopup<RecordingPopup>();
    for (const PopupType type : {Settings, Boosters, NoProfile, UserProfile, NoSession, NoConnection})
        AddPopup(type);
    auto& button = Spawn<PopupShow>();

    // Closes everything, presses the button and returns the types that are open afterwards, in
    // list order. Comparing the whole list also catches a popup that opens next to the expected
    // one.
    const auto opened = [&](PopupType type, void (PopupShow::*press)()) {
        Controller.HideImmediatelyAllPopups();
        button.type = type;
        (button.*press)();
        std::vector<PopupType> open;
        for (const Popup* popup : Controller.popups)
            if (popup->IsOpen())
                open.push_back(popup->Type());
        return open;
    };
    // Takes the popup expected instead of the requested one, or nothing if requests should go
    // through. UserProfile opens in every case.
    const auto expectRefusal = [&](std::optional<PopupType> refusal) {
        for (const auto press : {&PopupShow::Show, &PopupShow::ShowImmediately}) {
            EXPECT_THAT(opened(UserProfile, press), ElementsAre(UserProfile));
            for (const PopupType type : {Settings, Shop, Boosters, NoProfile})
                EXPECT_THAT(opened(type, press), ElementsAre(refusal.value_or(type)));
        }
        // The gems button has its own target, so it leads to Shop even with its type set to None.
        EXPECT_THAT(opened(None, &PopupShow::ShowStoreGemsTab), ElementsAre(refusal.value_or(Shop)));
    };

    // The three stages are no session, a session that is not authorized, and an authorized one.
    // They give NoSession, NoConnection and the requested popup in turn.
    expectRefusal(NoSession);
    QSession session;
    session.UserId = "me";
    Preferences().SetSession(session);
    expectRefusal(NoConnection);
    Registry().Auth<Auth>()->Authorized = true;
    expectRefusal(std::nullopt);
    // The last press was the gems button, and the 3 is the tab that its arguments carried.
    EXPECT_EQ(shop.Calls.back(), "init3 open");
}

} // namespace
} // namespace qv::test
