#include "accounts/scenes/MainMenuScene.h"

#include "accounts/authorization/MenuAuthListener.h"
#include "accounts/scenes/AuthPopups.h"
#include "accounts/session/SessionChecker.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <string>

namespace qv::MainMenuScene {

using namespace platform;
using namespace platform::ui;

namespace {

void BuildScene() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 60}, {1000, 120}), Term("Scenes/MainMenu/Title"),
             {.Size = Theme::TitleSize * 1.6f, .Font = Theme::BoldFont});

    GameObject::Create("Session Checker").AddComponent<SessionChecker>();

    GameObject& block = AddBackdrop(canvas, "Block Screen").GetGameObject();
    block.SetActive(false);
    Add<MenuAuthListener>(canvas, "Auth Listener").BlockScreen = block;

    PopupController& popups = AuthPopups::AddController(canvas);
    AuthPopups::AddUpdateClient(popups);
}

} // namespace

void Build() {
    BuildScene();
}

void Register() {
    Service<SceneManager>().Register(std::string(SceneNames::MainMenu), Build);
}

} // namespace qv::MainMenuScene
