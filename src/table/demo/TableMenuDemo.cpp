/*
 * Registers five scenes that each show one overlay of the table over the cloth. They share
 * BuildScene, which sets up camera, cloth and controller and builds either a block or the game
 * menu for the requested View. MenuDemo opens the result when the scene starts; settings and store
 * are reached through the menu, so they take a second, delayed step.
 */
#include "table/demo/TableMenuDemo.h"

#include "core/art/GameArt.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/time/Routine.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/menu/TableOverlayBuilders.h"

namespace qv {

using namespace platform;

namespace {

enum class View { Menu, Settings, Store, Missed, Disconnect };

// Opens the overlay the scene shows once every part has started; a panel after the menu has dropped in.
class MenuDemo : public Component {
public:
    View Shown = View::Menu;
    Ref<GameMenuAnimations> Menu;
    Ref<UserMissedBlock> Block;

protected:
    void Start() override {
        // BuildScene sets either Block or Menu, never both; a block opens at once and needs no
        // routine.
        if (Block) {
            Block->SetOpened(true);
            return;
        }
        if (!Menu)
            return;
        Menu->Show();
        if (Shown != View::Menu)
            StartRoutine(OpenPanel());
    }

private:
    Routine OpenPanel() {
        co_await WaitForSeconds(0.4f); // Once the menu's buttons are in, as a person can press them.
        // The menu may have been destroyed during the wait, so it is checked again.
        if (!Menu)
            co_return;
        // Only Settings and Store get this far: Start keeps Menu out, and the other two views have
        // a Block.
        if (Shown == View::Settings)
            Menu->ShowSettings();
        else
            Menu->ShowStore();
    }
};

void BuildScene(View view) {
    ui::AddCamera();
    GameObject& cloth = GameObject::Create("Table");
    cloth.GetTransform().SetPosition({0, 0, 800});
    cloth.AddComponent<SpriteRenderer>().SetSprite(
        Service<SpriteLibrary>().GetAtlas(GameArt::Tables)->GetSprite("table_standard"));

    GameObject& root = GameObject::Create("Overlays");
    Quorvane& table = root.AddComponent<Quorvane>();
    auto& demo = root.AddComponent<MenuDemo>();
    demo.Shown = view;
    switch (view) {
    case View::Missed:
        demo.Block = BuildUserMissedBlock(table);
        break;
    case View::Disconnect:
        demo.Block = BuildDisconnectBlock(table);
        break;
    // Menu, Settings and Store all need the menu itself; MenuDemo opens the panel later.
    default:
        demo.Menu = BuildGameMenu(table);
        break;
    }
}

} // namespace

void TableMenuDemo::Register() {
    SceneManager& scenes = Service<SceneManager>();
    scenes.Register(MenuSceneName, [] { BuildScene(View::Menu); });
    scenes.Register(SettingsSceneName, [] { BuildScene(View::Settings); });
    scenes.Register(StoreSceneName, [] { BuildScene(View::Store); });
    scenes.Register(MissedSceneName, [] { BuildScene(View::Missed); });
    scenes.Register(DisconnectSceneName, [] { BuildScene(View::Disconnect); });
}

} // namespace qv
