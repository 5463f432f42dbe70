/*
 * Builds the start, authorization and welcome screens and then opens one popup or panel on them.
 * Each scene ends by adding a SignInShot, which runs its action a frame after its start or, if it
 * has a condition, once that holds. The actions find their targets only when they run, through the
 * controller instance, a scene path or a Ref, and do nothing if the target is absent.
 */
#include "app/demo/SignInDemo.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/scenes/AuthPopups.h"
#include "accounts/scenes/AuthorizationScene.h"
#include "accounts/scenes/CountryPickers.h"
#include "accounts/scenes/MenuSignIn.h"
#include "accounts/scenes/StartScene.h"
#include "accounts/welcome/PickFlag.h"
#include "accounts/welcome/WelcomeSettings.h"
#include "core/popups/PopupController.h"
#include "core/records/profile/UserRating.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"
#include "platform/ui/controls/InputField.h"

#include <functional>
#include <string>

namespace qv {

using namespace platform;

namespace {

// Opens a popup or moves a panel on the scene's second frame, once its own components have started; with `Ready`,
// on the first frame after that at which it holds.
class SignInShot : public Component {
public:
    std::function<void()> Action;
    // Must be set right after the component is added, before its Start. Set later, Start would
    // already have scheduled Act and Update would run it a second time.
    std::function<bool()> Ready;

protected:
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        // The name has to match the string passed to Invoke in Start.
        methods.Add("Act", &SignInShot::Act);
    }
    void Start() override {
        // Exactly one of the two routes is taken: without a condition the action is scheduled
        // here, with one it is left to Update.
        if (!Ready)
            Invoke("Act", 0);
    }
    void Update() override {
        if (Ready && Ready()) {
            // Cleared before the action runs, which makes it a single shot: the next Update fails
            // on the first test even if the condition still holds.
            Ready = nullptr;
            Act();
        }
    }

private:
    void Act() {
        if (Action)
            Action();
    }
};

// Does nothing in a scene that has no popup controller.
void ShowPopup(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

// Returns null if the panels are not in the scene or carry no animator; the callers test for it.
AuthScreenAnimator* Animator() {
    GameObject* panels = GameObject::FindInScene("Canvas/Panels");
    return panels ? panels->GetComponent<AuthScreenAnimator>() : nullptr;
}

// `build` runs when the scene is loaded, not when it is registered. The action is copied into the
// component on each load, so the same scene can be opened again.
void RegisterShot(const char* name, void (*build)(), std::function<void()> action) {
    Service<SceneManager>().Register(name, [build, action] {
        build();
        GameObject::Create("Shot").AddComponent<SignInShot>().Action = action;
    });
}

// The menu's sign-in parts on a bare canvas, with the welcome popup of a new account filled in.
void BuildWelcome() {
    using namespace platform::ui;
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    Image& miniProfile = AddPanel(canvas, "Mini Profile", At(Align::TopLeft, {250, -70}, {460, 100}));
    auto& links = AddRow(miniProfile, "Link Buttons", Fill(Insets::All(18)), 12);
    GameObject& block = AddBackdrop(canvas, "Block Screen").GetGameObject();
    // Handed over switched off, so the screen does not cover the canvas from the start.
    block.SetActive(false);
    // The controller has to exist before InstallMenuSignIn, which takes it along with the block
    // screen and the row for the link buttons.
    PopupController& popups = AuthPopups::AddController(canvas);
    WelcomeSettings& welcome =
        accounts::InstallMenuSignIn(canvas, popups, block, links.GetGameObject().GetTransform()).Welcome;
    // Held as a Ref and tested, because the action runs in a later frame, after this function's
    // own reference is out of scope, and the popup could have been destroyed by then.
    GameObject::Create("Shot").AddComponent<SignInShot>().Action = [welcome = Ref<WelcomeSettings>(welcome)] {
        ShowPopup(PopupType::GuestAuth);
        if (welcome)
            welcome->Fill(UserRating(R"({"id":"5017","public_id":"","username":"Nino"})"));
    };
}

void BuildPickFlag() {
    using namespace platform::ui;
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    PickFlag& pick = CountryPickers::AddPickFlag(canvas, "Pick Flag", 24);
    // There is no popup controller on this canvas; the picker is shown directly, through a Ref for
    // the same reason as in BuildWelcome.
    GameObject::Create("Shot").AddComponent<SignInShot>().Action = [pick = Ref<PickFlag>(pick)] {
        if (pick)
            pick->Show();
    };
}

} // namespace

void SignInDemo::Register() {
    // These two builders add their own shot, so they are registered with the scene manager
    // directly.
    Service<SceneManager>().Register("welcome demo", BuildWelcome);
    Service<SceneManager>().Register("pick flag demo", BuildPickFlag);
    RegisterShot("authorization countries demo", AuthorizationScene::Build, [] {
        if (auto* animator = Animator())
            animator->ShowChooseCountry();
    });
    // As the start asks: once the packs are ready.
    Service<SceneManager>().Register("start terms demo", [] {
        // RegisterShot sets an action alone; this scene also needs a condition, so it sets up its
        // shot itself.
        StartScene::Build();
        auto& shot = GameObject::Create("Shot").AddComponent<SignInShot>();
        shot.Action = [] { ShowPopup(PopupType::LicenseTermsVersion); };
        // Asked on each frame. A "Done" object that is missing, or inactive itself or through a
        // parent, counts as not ready yet, and the terms stay closed until it shows.
        shot.Ready = [] {
            const GameObject* done = GameObject::FindInScene("Canvas/Done");
            return done && done->ActiveInHierarchy();
        };
    });
    RegisterShot("authorization login demo", AuthorizationScene::Build, [] {
        if (auto* animator = Animator())
            animator->ShowLogin();
    });
    // The registration panel as a new user fills it in.
    RegisterShot("authorization register demo", AuthorizationScene::Build, [] {
        // The first of each pair is the name of the field's object under "Fields", so it must
        // follow the names used by the registration panel.
        const std::pair<const char*, const char*> typed[] = {
            {"Name", "Nino"}, {"Email", "nino@mail.example"}, {"Password", "a secret"}};
        // Each field is looked up on its own: one that is missing or has no InputField is skipped
        // and the others are still filled.
        for (const auto& [field, text] : typed)
            if (GameObject* object = GameObject::FindInScene(std::string("Canvas/Panels/Registration/Fields/") + field))
                if (auto* input = object->GetComponent<InputField>())
                    input->SetText(text);
    });
    RegisterShot("recover profile demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::RecoverProfile); });
    RegisterShot("auth error10 demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::AuthError10); });
    RegisterShot("update client demo", AuthorizationScene::Build, [] { ShowPopup(PopupType::UpdateClient); });
}

} // namespace qv
