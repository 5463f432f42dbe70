/*
 * Builds a screen with a title, a message and one button, and registers it under its scene name.
 * PopupServerUnavailable sits on the canvas and does the quitting when the button is clicked.
 */
#include "accounts/scenes/ServerUnavailableScene.h"

#include "core/popups/small/PopupServerUnavailable.h"
#include "core/scenes/SceneNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"

#include <string>

namespace qv::ServerUnavailableScene {

using namespace platform;
using namespace platform::ui;

namespace {

void Build() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    // Created before the button, because the click is wired to this component's address.
    auto& popup = canvas.GetGameObject().AddComponent<PopupServerUnavailable>();
    AddLabel(canvas, "Title", At({0, 200}, {1000, 90}), Term("Scenes/ServerUnavailable/Title"), TitleStyle());
    AddLabel(canvas, "Message", At({0, 60}, {1000, 140}), Term("Scenes/ServerUnavailable/Message"));
    AddButton(canvas, "Quit", At({0, -120}, {320, 90}), Term("Scenes/ServerUnavailable/Quit"))
        .Clicked.Wire(&popup, &PopupServerUnavailable::CloseApplication);
}

} // namespace

// Build stays private to this namespace, so the scene can be reached only through the scene
// manager.
void Register() {
    Service<SceneManager>().Register(std::string(SceneNames::ServerUnavailable), Build);
}

} // namespace qv::ServerUnavailableScene
