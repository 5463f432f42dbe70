#include "app/demo/SignInDemo.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/scenes/AuthorizationScene.h"
#include "accounts/scenes/StartScene.h"
#include "core/popups/PopupController.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/SceneManager.h"

#include <functional>
#include <string>

namespace qv {

using namespace platform;

namespace {

// Opens a popup or moves a panel on the scene's second frame, once its own components have started.
class SignInShot : public Component {
public:
    std::function<void()> Action;

protected:
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        methods.Add("Act", &SignInShot::Act);
    }
    void Start() override { Invoke("Act", 0); }

private:
    void Act() {
        if (Action)
            Action();
    }
};

void ShowPopup(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

AuthScreenAnimator* Animator() {
    GameObject* panels = GameObject::FindInScene("Canvas/Panels");
    return panels ? panels->GetComponent<AuthScreenAnimator>() : nullptr;
}

void RegisterShot(const char* name, void (*build)(), std::function<void()> action) {
    Service<SceneManager>().Register(name, [build, action] {
        build();
        GameObject::Create("Shot").AddComponent<SignInShot>().Action = action;
    });
}

} // namespace

void SignInDemo::Register() {
    RegisterShot("start terms demo", StartScene::Build, [] { ShowPopup(PopupType::LicenseTermsVersion); });
    RegisterShot("authorization login demo", AuthorizationScene::Build, [] {
        if (auto* animator = Animator())
            animator->ShowLogin();
    });
    RegisterShot("authorization register demo", AuthorizationScene::Build, [] {
        if (auto* animator = Animator())
            animator->ShowChooseCountry();
    });
    RegisterShot("recover profile demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::RecoverProfile); });
    RegisterShot("auth error10 demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::AuthError10); });
    RegisterShot("update client demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::UpdateClient); });
}

} // namespace qv
