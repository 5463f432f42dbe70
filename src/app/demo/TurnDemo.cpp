/*
 * Sets up two pictures of the same offline game through one builder. Build writes the game
 * preferences, then builds the table, and leaves a helper object whose delayed action shows the
 * banner. The `menu` flag decides whether that action also opens the in-game menu.
 */
#include "app/demo/TurnDemo.h"

#include "app/Content.h"
#include "app/demo/MenuDemo.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

namespace {

// Once the hand is dealt: the banner, and with `menu` the in-game menu over it.
constexpr float DealtAfter = 11;

void Build(bool menu) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // The preferences are written before the table is built, so that the build can already read
    // them.
    preferences.SetSingleplayerGameOptions("new");
    preferences.SetSingleplayerEnabled(true);
    BuildGamePlay();
    auto& shot = GameObject::Create("Shot").AddComponent<MenuShot>();
    shot.Delay = DealtAfter;
    shot.Action = [menu] {
        // The instances are looked up when the action runs, not when it is stored, and one that is
        // absent is skipped.
        if (Quorvane::Instance && Quorvane::Instance->YourTurn)
            Quorvane::Instance->YourTurn->Show(0);
        if (menu && HidePopups::Instance)
            HidePopups::Instance->ShowMenu();
    };
}

} // namespace

void TurnDemo::Register() {
    Service<SceneManager>().Register(SceneName, [] { Build(false); });
    Service<SceneManager>().Register(MenuSceneName, [] { Build(true); });
}

} // namespace qv
