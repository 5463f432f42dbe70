/*
 * Builds three plain screens on one template of camera, canvas, backdrop and title, and registers
 * their builders under the scene names. Control passes between them by scene loads: the start goes
 * on by a timer, the sign-in by a button, and the main menu to the game, either by a button or at
 * once when another game was asked for. What the game should be travels in the user's preferences,
 * not in the load.
 */
#include "app/StandInScenes.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"

#include <utility>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float StartSeconds = 1;

Canvas& AddScreen(const char* title) {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 250}, {900, 90}), title, TitleStyle());
    return canvas;
}

// The mode is written to the preferences before the load, because LoadScene is given nothing but
// the scene's name.
void StartOfflineGame(bool continueSave) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    preferences.SetSingleplayerGameOptions(continueSave ? "continue" : "new");
    preferences.SetSingleplayerEnabled(true);
    Managers::Instance()->Scenes()->LoadScene(SceneNames::GamePlay);
}

// Goes on to the main menu a moment after the start.
class StartStandIn : public Component {
protected:
    // Invoke names the method by a string, so "Go" must match the name given in DeclareMethods.
    void Start() override { Invoke("Go", StartSeconds); }
    void DeclareMethods(MethodTable& methods) const override { methods.Add("Go", &StartStandIn::Go); }

private:
    void Go() { Managers::Instance()->Scenes()->LoadScene(SceneNames::MainMenu); }
};

// A game asked for from the podium ("Play again") starts at once.
class MainMenuStandIn : public Component {
protected:
    void Start() override {
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        // The flag is read and cleared in one step. If it stayed set, every later visit to the
        // main menu would start another game.
        if (!std::exchange(preferences.OneMoreGame, false))
            return;
        StartOfflineGame(false);
    }
};

void BuildStart() {
    Canvas& canvas = AddScreen("Quorvane");
    canvas.GetGameObject().AddComponent<StartStandIn>();
}

void BuildAuthorization() {
    Canvas& canvas = AddScreen("Sign-in");
    AddLabel(canvas, "Note", At({0, 60}, {900, 60}), "Signing in needs the back end's screens, not built yet.");
    AddButton(canvas, "MainMenu", At({0, -60}, {300, 80}), "Main menu").Clicked.Subscribe([] {
        Managers::Instance()->Scenes()->LoadScene(SceneNames::MainMenu);
    });
}

void BuildMainMenu() {
    Canvas& canvas = AddScreen("Quorvane");
    // The menu is built in full even when a game is waiting; the component then leaves it from its
    // Start.
    canvas.GetGameObject().AddComponent<MainMenuStandIn>();
    AddButton(canvas, "PlayOffline", At({0, 60}, {360, 90}), "Play offline").Clicked.Subscribe([] {
        StartOfflineGame(false);
    });
    AddButton(canvas, "Quit", At({0, -60}, {360, 90}), "Quit", Theme::Secondary).Clicked.Subscribe([] {
        // The run loops test for this request before each step, so the frame in which the button
        // is clicked is still finished.
        Engine::Current().RequestQuit();
    });
}

} // namespace

void StandInScenes::RegisterFirst() {
    // The build index follows the order of registration, so these two lines must keep theirs.
    Service<SceneManager>().Register(StartScene, BuildStart);
    Service<SceneManager>().Register(std::string(SceneNames::Authorization), BuildAuthorization);
}

void StandInScenes::RegisterMainMenu() {
    Service<SceneManager>().Register(std::string(SceneNames::MainMenu), BuildMainMenu);
}

} // namespace qv
