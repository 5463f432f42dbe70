/*
 * Sets up a small stage with a currency bar, a reward chest and a popup controller, and plays one
 * store effect on it per scene. BuildStage first writes fixed balances into the preferences, then
 * builds the canvas and returns references to its parts. Each scene adds a small component to the
 * canvas, and its Start or Update sets off the effect, so this happens once the stage is complete.
 */
#include "app/demo/StoreDemo.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/native/desktop/OverlayAdMediation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"
#include "store/AdsMediationManager.h"
#include "store/ads/MediationChipsRewardedVideo.h"
#include "store/scene/StoreBuilders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// Refers to objects owned by the scene and owns nothing itself, so it must not be kept beyond the
// scene's life; the callers use it at once.
struct Stage {
    Canvas& Root;
    PopupController& Popups;
    CurrencyBar& Bar;
    RectTransform& Source;
};

Stage BuildStage() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // A copy is changed and then written back, so the user's other values stay as they were while
    // the bar gets 1250 chips and 35 gems to show.
    UserRating rating = preferences.GetUserRating();
    rating.SetChips(1250);
    rating.SetGems(35);
    preferences.SetUserRating(rating);

    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    // Lets the table picture stretch over the whole canvas.
    AddImage(canvas, "Table", Fill(), "table_standard").PreserveAspect = false;
    Image& chest = AddPanel(canvas, "Reward", At({-330, -150}, {220, 150}));
    AddLabel(chest, "Label", Fill(), "+1500");
    CurrencyIconsStorage& icons = StoreBuilders::AddIconsStorage(canvas);
    // Made before the bar, which takes its rectangle; the particle spawner is then added to this
    // same box.
    GameObject& flights = AddBox(canvas, "Flights");
    CurrencyBar& bar = StoreBuilders::AddCurrencyBar(canvas, icons, *flights.GetRectTransform());
    StoreBuilders::AddParticleSpawner(flights);
    auto& blackout = Add<BlackoutAnimator>(canvas, "Blackout");
    blackout.Blackout = AddBackdrop(blackout, "Image");
    // The dark layer starts switched off, so it does not cover the stage before a popup opens.
    blackout.Blackout->GetGameObject().SetActive(false);
    auto& popups = Add<PopupController>(canvas, "Popups");
    // Wired up before any popup can be shown on this controller.
    popups.black1Animator = blackout;
    StoreBuilders::AddNoGemsPopup(popups);
    // The chest's rectangle is returned as the source from which FlyChips starts its flight.
    return {canvas, popups, bar, *chest.GetRectTransform()};
}

class ShowBar : public Component {
    void Start() override { CurrencyBar::Instance->Show(); }
};

class FlyChips : public Component {
public:
    // Set right after the component is added, before its Start reads it.
    Ref<RectTransform> Source;

private:
    // The amount matches the "+1500" on the chest.
    void Start() override { CurrencyBar::Instance->ShowForChips(Source.Get(), 1500); }
};

class OpenNoGems : public Component {
    void Start() override { PopupController::Instance->ShowPopup(PopupType::NoGems); }
};

// Shows a video as soon as one is ready.
class ShowVideo : public Component {
    void Update() override {
        // Asked again on every frame, since the ads manager may be absent or have no video loaded
        // at first.
        auto* ads = Managers::Instance()->Ads();
        if (_asked || !ads || !ads->IsReadyRewarded())
            return;
        // Set before the request, so later frames do not ask for a second video.
        _asked = true;
        // The result is ignored: this scene credits no reward of its own.
        ads->ShowRewardedAd("shop_chips", [](bool) {});
    }
    bool _asked = false;
};

} // namespace

void StoreDemo::Register() {
    auto& scenes = Service<SceneManager>();
    scenes.Register(BarScene, [] { BuildStage().Root.GetGameObject().AddComponent<ShowBar>(); });
    scenes.Register(FlightScene, [] {
        Stage stage = BuildStage();
        stage.Root.GetGameObject().AddComponent<FlyChips>().Source = stage.Source;
    });
    scenes.Register(NoGemsScene, [] { BuildStage().Root.GetGameObject().AddComponent<OpenNoGems>(); });
    scenes.Register(AdScene, [] {
        // Without a window the client runs the SDK's silent stand-in; this scene shows the overlay all the same, as
        // long as no provider has been set up with the other one yet.
        const Managers* registry = Managers::Existing();
        // With no registry yet nothing can have been set up, so a null one counts as free to
        // change.
        const bool setUp = registry && registry->GetComponent<MediationChipsRewardedVideo>();
        // The cast tells whether the overlay is already installed, for instance by an earlier load
        // of this scene, and then it is kept.
        if (!setUp && !dynamic_cast<OverlayAdMediation*>(&Service<AdMediation>()))
            Engine::Current().Install<AdMediation>(std::make_unique<OverlayAdMediation>());
        // Comes after the swap because BuildStage calls Managers::Instance(), while the check
        // above looks only at a registry that already exists.
        Stage stage = BuildStage();
        stage.Root.GetGameObject().AddComponent<ShowBar>();
        stage.Root.GetGameObject().AddComponent<ShowVideo>();
    });
}

} // namespace qv
