/*
 * Takes a loading screen through its life: show, load the scene, hide, destroy. The methods don't
 * call each other; they are registered by name for outside callers, which have to keep that order.
 */
#include "menu/loading/LoadingScreenLogic.h"

#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void LoadingScreenLogic::DeclareMethods(MethodTable& methods) const {
    TableLoadingScreen::DeclareMethods(methods);
    methods.Add("LounchLoading", &LoadingScreenLogic::LounchLoading);
    methods.Add("LoadScene", &LoadingScreenLogic::LoadScene);
    methods.Add("HideLoadingScreen", &LoadingScreenLogic::HideLoadingScreen);
    methods.Add("OnHideLoadingScreenComplete", &LoadingScreenLogic::OnHideLoadingScreenComplete);
}

void LoadingScreenLogic::LounchLoading() {
    // The object is switched on first, so that the animator is active when it gets the trigger.
    GetGameObject().SetActive(true);
    if (Animator)
        Animator->SetTrigger("show");
}

void LoadingScreenLogic::LoadScene() {
    // Has to precede the load, or the screen would go away with the old scene.
    GetGameObject().KeepAcrossScenes();
    Managers::Instance()->Scenes()->LoadScene(Scene);
}

void LoadingScreenLogic::HideLoadingScreen() {
    if (Animator)
        Animator->SetTrigger("hide");
}

void LoadingScreenLogic::OnHideLoadingScreenComplete() {
    // The screen is destroyed, not just hidden, so it serves for one load.
    GetGameObject().Destroy();
}

} // namespace qv
