/*
 * Opens views, popups and a played table one after another, runs AuditLayout over what stands on
 * the screen, and fails with the faults it returns. Three suites share the Covers list, while the
 * Outside excuses are looked up by view name and reach the first suite alone. In the popup and
 * table suites the audit runs inside a callback, so the faults gather in a string that is checked
 * once the walk or the game is over. One run therefore reports the faults of each popup or phase
 * instead of stopping at the first.
 */
#include "support/LayoutAudit.h"
#include "app/demo/MenuDemo.h"
#include "core/popups/PopupController.h"
#include "core/scenes/SceneNames.h"
#include "platform/base/Log.h"
#include "support/ClientHarness.h"
#include "support/SceneWalk.h"
#include "tableplay/TablePlayer.h"

#include <map>

namespace qv::test {
namespace {

using namespace platform;

// Controls that lie over others on purpose.
const std::vector<MeantCover> Covers = {
    {"*", "*/Blackout", "a veil behind a panel closes it when pressed beside the panel"},
    {"*", "*/Hide Background", "the in-game menu's veil closes the menu when pressed beside its buttons"},
    {"*/Row/Content/*Button", "*/Row/Content/Background", "a friend's row opens the card; its buttons lie on it"},
    {"*/Friend Options/Container/Buttons/*", "*/Friend Options/Container/Shade",
     "the options' shade closes them when pressed beside their buttons"},
    {"Game Menu Canvas/Game Menu/Container/Store/*", "Game Menu Canvas/Game Menu/Container/Buttons/*",
     "the in-game store's panel lies over the menu's faded buttons"},
};

// By view: what stands partly beyond the screen where the design puts it.
const std::map<std::string, std::vector<MeantOutside>> Outside = {
    {"menu-select-game-rating", {{"Canvas/Select Game/Tabs/*", "the closed tabs' headers peek in at the edges"}}},
    {"menu-select-game-rooms", {{"Canvas/Select Game/Tabs/*", "the closed tabs' headers peek in at the edges"}}},
    {"menu-select-game-single", {{"Canvas/Select Game/Tabs/*", "the closed tabs' headers peek in at the edges"}}},
    {"podium-score-list-demo", {{"Canvas/Podium/Container/*", "the podium has slid up to make room for the list"}}},
};

// A view without an entry gets an empty list, so nothing in it is excused for standing beyond the
// screen. A renamed view loses its excuses silently until its key in the map is renamed too.
std::vector<MeantOutside> OutsideIn(const std::string& view) {
    const auto found = Outside.find(view);
    return found != Outside.end() ? found->second : std::vector<MeantOutside>{};
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "menu-select-game-single" becomes "menu_select_game_single". Two views that differ only in a
// dash and an underscore would clash.
std::string ViewName(const testing::TestParamInfo<View>& info) {
    std::string name = info.param.Name;
    std::ranges::replace(name, '-', '_');
    return name;
}

// Puts each fault on an indented line of its own; an empty list gives an empty string.
std::string Listed(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += "\n  " + fault;
    return text;
}

class LayoutAuditTest : public ClientHarness, public testing::WithParamInterface<View> {};

// Against a local back end in demo mode where `screens` shows one.
TEST_P(LayoutAuditTest, LaysOutWithinBounds) {
    const View& view = GetParam();
    // The walk is a temporary that is gone at the end of this statement; the audit below works on
    // the scene it has opened.
    SceneWalk(*this).Open(view);
    const std::vector<std::string> faults = AuditLayout(Covers, OutsideIn(view.Name));
    EXPECT_TRUE(faults.empty()) << view.Name << ":" << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(EveryView, LayoutAuditTest, testing::ValuesIn(EveryView()), ViewName);

// Every popup that a scene of the real path holds, opened alone over the scene with no arguments.
class PopupAuditTest : public ClientHarness, public testing::WithParamInterface<const char*> {};

TEST_P(PopupAuditTest, EachPopupLaysOutWithinBounds) {
    // The parameter is a plain character pointer. Held as a string, it is compared with the scene
    // names by its characters and not by its address.
    const std::string scene = GetParam();
    if (scene == SceneNames::MainMenu)
        MenuDemo::StoreSession(); // Else the menu leaves for the sign-in.
    SceneWalk walk(*this);
    // A braced list cannot be a branch of a conditional expression, so both branches spell out the
    // vector's type.
    walk.Open(View{scene, scene, scene == SceneNames::GamePlay ? 300 : 40,
                   scene == SceneNames::GamePlay ? std::vector<std::string>{"--single-player"}
                                                 : std::vector<std::string>{}});
    // The controller is looked for only after the scene is open. The skip returns from the test,
    // so the callback below never meets a null Instance, and a scene without popups is reported as
    // skipped rather than passed.
    if (!PopupController::Instance)
        GTEST_SKIP() << scene << " has no popups";
    std::string faults;
    walk.OpenEachPopup([&](PopupType type) {
        const Popup& popup = *PopupController::Instance->GetPopup(type);
        for (const std::string& fault : AuditLayout(Covers))
            faults += "\n  " + popup.GetGameObject().Name() + ": " + fault;
    });
    EXPECT_TRUE(faults.empty()) << scene << ":" << faults;
}

// These literals must equal the SceneNames constants, or the test body misses its special cases
// for the menu and the game.
INSTANTIATE_TEST_SUITE_P(RealScenes, PopupAuditTest,
                         testing::Values("start", "authorization", "main menu", "game play"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// The table at each phase that `tableplay` shows, in an offline game played to its end through the controls.
class TableAuditTest : public ClientHarness {};

TEST_F(TableAuditTest, EachPhaseOfAGameLaysOutWithinBounds) {
    std::vector<std::string> phases;
    std::string faults;
    // The callback holds the phase list and the fault text by reference, so both are declared
    // before the player.
    tableplay::TablePlayer player({.Seed = 7, .AtShot = [&](const std::string& phase) {
                                       phases.push_back(phase);
                                       for (const std::string& fault : AuditLayout(Covers))
                                           faults += "\n  " + phase + ": " + fault;
                                   }});
    // Installed before the scene opens, so the player also observes the lines logged while it
    // loads. Each line then goes on to the previous sink, which misses nothing.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        player.Observe(level == LogLevel::Error, line);
        previous(level, line);
    });
    SceneWalk(*this).Open(View{"game-play", std::string(SceneNames::GamePlay), 1, {"--single-player"}});
    const int result = player.Run();
    // Restored before the assertions: a failed ASSERT returns at once, and the sink refers to
    // locals of this test that would then be gone.
    Log::SetSink(previous);
    ASSERT_EQ(result, 0);
    // Without this check a phase that was never reached would pass unaudited, with no faults to
    // show. Further phases, repeats and a different order are accepted.
    EXPECT_THAT(phases, testing::IsSupersetOf({"deal", "bidding", "trick", "results", "podium"}));
    EXPECT_TRUE(faults.empty()) << faults;
}

} // namespace
} // namespace qv::test
