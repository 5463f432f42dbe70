#include "platform/native/desktop/OverlayAdMediation.h"

#include "platform/scene/SceneGraph.h"
#include "platform/text/Localization.h"
#include "platform/time/Clock.h"
#include "platform/ui/Builders.h"

#include <cmath>

namespace qv::platform {

namespace {

constexpr int AboveEverything = 32000;

class AdOverlay : public Component {
public:
    Ref<Text> Status;
    Event<AdEnding> Ended;

    void Close() {
        Ended.Raise(SecondsLeft() > 0 ? AdEnding::Skipped : AdEnding::Watched);
        GetGameObject().SetActive(false);
        GetGameObject().Destroy();
    }

private:
    int SecondsLeft() const { return static_cast<int>(std::ceil(_end - Service<Clock>().UnscaledTime())); }

    void Update() override {
        const int left = SecondsLeft();
        Status->SetText(left > 0 ? Translate("Store/AdOverlay/Countdown", left) : Translate("Store/AdOverlay/Earned"));
    }

    double _end = Service<Clock>().UnscaledTime() + OverlayAdMediation::VideoSeconds;
};

} // namespace

void OverlayAdMediation::OnDisplayed() {
    const BuildScope building;
    GameObject& root = ui::AddCanvas("Ad Overlay", AboveEverything).GetGameObject();
    root.KeepAcrossScenes();
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.Ended.Subscribe([this](AdEnding ending) { Viewing.Resolve(ending); });

    ui::AddBackdrop(root, "Backdrop", ui::Theme::Background);
    Image& video = ui::AddPanel(root, "Video", ui::At({0, 50}, {880, 495}));
    ui::MakeButton(video).Clicked.Subscribe([this] { Click(); });
    ui::AddLabel(video, "Title", ui::At({0, 40}, {800, 60}), ui::Term("Store/AdOverlay/Title"), ui::TitleStyle());
    overlay.Status = ui::AddLabel(video, "Status", ui::At({0, -40}, {800, 50}), {}, {.Ink = ui::Theme::Gold});
    ui::AddButton(root, "Close", ui::At({0, -270}, {260, 72}), ui::Term("Store/AdOverlay/Close"))
        .Clicked.Wire(&overlay, &AdOverlay::Close);
}

} // namespace qv::platform
