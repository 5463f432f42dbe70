#include "app/demo/OnlineDemo.h"

#include "app/RatingGameShortcut.h"
#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatItemsGrid.h"
#include "gameend/chat/ChatItemsPicker.h"
#include "gameend/chat/ChatPhrases.h"
#include "gameend/chat/ChatPhrasesList.h"
#include "gameend/podium/PodiumTotal.h"
#include "menu/rooms/InviteFriendsToRoomPopup.h"
#include "menu/rooms/RoomView.h"
#include "menu/rooms/RoomViewInviteOptions.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Layouts.h"
#include "table/Quorvane.h"
#include "table/views/PlayerView.h"
#include "table/views/SeatBalloons.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

using namespace platform;

namespace {

constexpr double LongestWait = 45; // Seconds a step may wait before the run is given up.

// One step: true once done. Steps run one after another, a step a frame at most.
using Step = std::function<bool()>;

// Runs its steps across the scenes, then ends the run; a step that waits too long ends it with an error.
class OnlineShot : public Component {
public:
    std::string Name;
    std::vector<Step> Steps;

protected:
    void Update() override {
        const double now = Service<Clock>().UnscaledTime();
        if (_next >= Steps.size()) {
            Engine::Current().RequestQuit();
            return;
        }
        if (!_since)
            _since = now;
        if (Steps[_next]()) {
            ++_next;
            _since.reset();
        } else if (now - *_since > LongestWait) {
            Log::Error("OnlineShot " + Name + ": step " + std::to_string(_next + 1) + " did not come to pass");
            Engine::Current().RequestQuit();
        }
    }

private:
    std::size_t _next = 0;
    std::optional<double> _since;
};

GameObject* Found(std::string_view path) {
    return GameObject::FindInScene(path);
}

// The first object of that name under `root`, in the order of the tree.
GameObject* Named(GameObject* root, std::string_view name) {
    if (!root)
        return nullptr;
    if (root->Name() == name)
        return root;
    for (GameObject* child : root->Children())
        if (GameObject* found = Named(child, name))
            return found;
    return nullptr;
}

constexpr int SteadyFrames = 12; // A target must stand still so long before it is tapped, as it would for a person.

// A tap where the object is, once a finger would reach it there and it has stopped moving: down on one frame, up on
// the next.
Step Tap(std::function<GameObject*()> target) {
    struct State {
        std::optional<Vector2> DownAt;
        std::optional<Vector2> Seen;
        int Steady = 0;
    };
    auto state = std::make_shared<State>();
    return [target = std::move(target), state]() {
        auto& downAt = state->DownAt;
        if (downAt) {
            Service<Input>().FeedPointerUp(*downAt);
            return true;
        }
        GameObject* object = target();
        if (!object || !object->ActiveInHierarchy())
            return false;
        Service<Layouts>().OnFrame(FramePhase::Layout);
        const RectTransform* rect = object->GetRectTransform();
        const Vector2 point =
            rect ? ScreenSpace::Bounds(*rect).Center() : ScreenSpace::LocalToScreen(object->GetTransform()).Origin.XY();
        const GameObject* hit = PointerRouter::ObjectAt(point);
        const Control* control = object->GetComponentInParent<Control>();
        if (!hit || !hit->IsInSubtreeOf(*object) || (control && !control->IsUsable())) {
            state->Steady = 0;
            return false;
        }
        state->Steady = state->Seen && *state->Seen == point ? state->Steady + 1 : 0;
        state->Seen = point;
        if (state->Steady < SteadyFrames)
            return false;
        Service<Input>().FeedPointerDown(point);
        downAt = point;
        return false;
    };
}

Step TapPath(std::string path) {
    return Tap([path] { return Found(path); });
}

Step Until(std::function<bool()> condition) {
    return condition;
}

// Lets the game run for so many seconds.
Step Pause(double seconds) {
    auto until = std::make_shared<std::optional<double>>();
    return [seconds, until] {
        const double now = Service<Clock>().UnscaledTime();
        if (!*until)
            *until = now + seconds;
        return now >= **until;
    };
}

Step LoadStart() {
    return [] {
        Managers::Instance()->Scenes()->LoadScene("start");
        return true;
    };
}

// Through the scene "start": the terms are accepted when asked, until the main menu or the table stands.
Step PastTheStart() {
    auto accept = std::make_shared<Step>(Tap([] { return Named(Found("Canvas"), "Accept"); }));
    return [accept] {
        const std::string& scene = Service<SceneManager>().CurrentName();
        if (scene == SceneNames::MainMenu || scene == SceneNames::GamePlay)
            return true;
        if (scene == "start")
            (*accept)();
        return false;
    };
}

void RegisterShot(const std::string& scene, bool ratingGame, std::vector<Step> steps) {
    Service<SceneManager>().Register(scene, [scene, ratingGame, steps] {
        if (ratingGame)
            RatingGameShortcut::Create();
        GameObject& object = GameObject::Create("Online Shot");
        object.KeepAcrossScenes();
        auto& shot = object.AddComponent<OnlineShot>();
        shot.Name = scene;
        shot.Steps = {LoadStart(), PastTheStart()};
        shot.Steps.insert(shot.Steps.end(), steps.begin(), steps.end());
    });
}

Quorvane* Table() {
    return Service<SceneManager>().CurrentName() == SceneNames::GamePlay ? Quorvane::Instance.Get() : nullptr;
}

ChatPhrases* Phrases() {
    return Table() ? dynamic_cast<ChatPhrases*>(Table()->ChatPhrases.Get()) : nullptr;
}

ChatItemsPicker* Smiles() {
    return Table() ? dynamic_cast<ChatItemsPicker*>(Table()->ChatSmiles.Get()) : nullptr;
}

PodiumTotal* Podium() {
    return Table() ? dynamic_cast<PodiumTotal*>(Table()->Podium.Get()) : nullptr;
}

PlayerView* OwnSeat() {
    return Table() ? Table()->GetPlayer(qv::Anchor::Bot) : nullptr;
}

// The open button of a table's chat panel, once the panel has what it lists.
GameObject* OpenButton(TableChatPanel* panel) {
    auto* picker = dynamic_cast<ChatItemsPicker*>(panel);
    auto* phrases = dynamic_cast<ChatPhrases*>(panel);
    const bool ready = picker ? picker->IsInitiated() : phrases && phrases->IsInitiated();
    GameObject* container = picker    ? picker->OpenButtonContainer.Get()
                            : phrases ? phrases->OpenButtonContainer.Get()
                                      : nullptr;
    Button* button = ready && container ? container->GetComponentInChildren<Button>() : nullptr;
    return button ? &button->GetGameObject() : nullptr;
}

// The podium's ad offer: only the user's own column can show one.
GameObject* AdButton() {
    if (PodiumTotal* podium = Podium())
        for (const Ref<GameObject>& button : podium->AdsBonusButtons)
            if (button && button->ActiveInHierarchy())
                return button.Get();
    return nullptr;
}

// Some column's rating change shows the ad bonus in its colour.
bool BonusShown() {
    if (PodiumTotal* podium = Podium())
        for (const Ref<Text>& change : podium->PointsChanges)
            if (change && change->GetText().find("<color=#C5FCA9>") != std::string::npos)
                return true;
    return false;
}

// Until the bonus shows; a video shown over the screen is closed once it has earned its reward.
Step WatchTheVideo() {
    auto close = std::make_shared<Step>(TapPath("Ad Overlay/Close"));
    return [close] {
        if (BonusShown())
            return true;
        const GameObject* status = Found("Ad Overlay/Video/Status");
        const Text* text = status ? status->GetComponent<Text>() : nullptr;
        if (text && text->GetText() == "Reward earned")
            (*close)();
        return false;
    };
}

std::vector<Step> OpenPhrases() {
    return {Tap([] { return Table() ? OpenButton(Table()->ChatPhrases.Get()) : nullptr; }),
            Until([] { return Phrases() && Phrases()->ChatAnim->IsOpen(); })};
}

std::vector<Step> OpenSmiles() {
    return {Tap([] { return Table() ? OpenButton(Table()->ChatSmiles.Get()) : nullptr; }),
            Until([] { return Smiles() && Smiles()->ChatAnim->IsOpen(); })};
}

std::vector<Step> Joined(std::vector<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

void OnlineDemo::Register() {
    // The phrase picker with the back end's phrases, then a phrase sent and shown at the seat as it came back.
    RegisterShot("chat phrases online", true, Joined({OpenPhrases(), {Pause(0.5)}}));
    RegisterShot(
        "chat phrase sent online", true,
        Joined({OpenPhrases(),
                {Pause(0.3),
                 Tap([] { return Phrases() ? &Phrases()->PhrasesList->Rows().at(1)->GetGameObject() : nullptr; }),
                 Tap([] { return Phrases() ? &Phrases()->Destinations->SendButton->GetGameObject() : nullptr; }),
                 Until([] {
                     const PlayerView* seat = OwnSeat();
                     return seat && seat->BalloonPhraseAnimator && seat->BalloonPhraseAnimator->TextMesh2 &&
                            !seat->BalloonPhraseAnimator->TextMesh2->GetText().empty() &&
                            seat->BalloonPhraseAnimator->GetGameObject().ActiveInHierarchy();
                 }),
                 Pause(0.6)}}));
    // The smile picker filled from the back end's packs, then a smile sent and popping up at the seat.
    RegisterShot("chat smiles online", true, Joined({OpenSmiles(), {Pause(0.5)}}));
    RegisterShot("chat smile sent online", true,
                 Joined({OpenSmiles(),
                         {Pause(0.3), Tap([]() -> GameObject* {
                              if (!Smiles())
                                  return nullptr;
                              for (ChatRowCellView* cell :
                                   Smiles()->GetGameObject().GetComponentsInChildren<ChatRowCellView>())
                                  if (cell->HasSprite())
                                      return &cell->GetGameObject();
                              return nullptr;
                          }),
                          Until([] { return Smiles() && !Smiles()->ChatAnim->IsOpen(); }), Pause(0.8)}}));
    // A rating game ended at once (a development control of the back end), its podium's ad offer, the video, and the
    // bonus on the podium.
    const std::vector<Step> ended = {Until([] { return Phrases() && Phrases()->IsInitiated(); }),
                                     [] {
                                         Table()->FinishGame(2);
                                         return true;
                                     },
                                     Until([] { return Podium() && Podium()->IsOpen() && AdButton(); }), Pause(3)};
    RegisterShot("podium ad offer", true, ended);
    RegisterShot("podium ad bonus", true, Joined({ended, {Tap(AdButton), WatchTheVideo(), Pause(1.5)}}));
    // A free room of the user's own and its friends list, in which a friend whose socket is open shows online.
    RegisterShot(
        "room invite online friends", false,
        {Until([] { return Service<SceneManager>().CurrentName() == SceneNames::MainMenu; }),
         TapPath("Canvas/Home/Container/Start"), TapPath("Canvas/Select Game/Tabs/Tab2/Header"),
         TapPath("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Create"), TapPath("Canvas/Rooms Create/Create"),
         Until([] { return RoomView::Instance && RoomView::Instance->RoomId().has_value(); }),
         Tap([] { return RoomView::Instance ? Named(&RoomView::Instance->GetGameObject(), "Invite") : nullptr; }),
         Tap([] {
             return RoomView::Instance && RoomView::Instance->RoomViewInviteOptions
                        ? RoomView::Instance->RoomViewInviteOptions->FromListOnButton.Get()
                        : nullptr;
         }),
         Until([] {
             GameObject* card = Found("Canvas/Popups/Invite Friends/Card");
             auto* popup = card ? card->GetComponent<InviteFriendsToRoomPopup>() : nullptr;
             return popup && !popup->ShownRows().empty();
         }),
         Pause(0.6)});
}

} // namespace qv
