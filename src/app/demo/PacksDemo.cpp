/*
 * Registers a scene that waits for the content packs and then lays out their sprites. Build
 * creates the canvas and a PacksView, whose Update polls the DlcManager and rewrites the status
 * line until the download is done. It then draws the rows a single time and idles. Build must hand
 * the view its Status label, since Update writes to it from its first run on.
 */
#include "app/demo/PacksDemo.h"

#include "backend/packs/DlcManager.h"
#include "core/managers/Managers.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/builders/Graphics.h"
#include "platform/ui/builders/Theme.h"

#include <cmath>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// Layout in canvas units. The first picture is centred at -600 + 260 + 55 = -285 and the next ones
// at -175, -65 and so on, while rows step down from 225 to 85, then -55.
constexpr float CellSide = 110;
constexpr float PictureSide = 96;
constexpr float RowsTop = 225;
constexpr float RowHeight = 140;
constexpr float LabelWidth = 260;
constexpr float Left = -600;

// Shows the download's progress, then one row of pictures per pack, smiles first.
class PacksView : public Component {
public:
    Ref<Text> Status;

private:
    void Update() override {
        if (_shown)
            return;
        const DlcManager* packs = Managers::Instance()->DLC();
        if (!packs->IsDone()) {
            Status->SetText(Translate("Demo/Packs/Progress", Whole(packs->CurrentPack()), Whole(packs->PacksCount()),
                                      Whole(packs->DownloadedKBytes()), Whole(packs->TotalKBytes()),
                                      Whole(packs->Progress() * 100)));
            return;
        }
        // Set before the rows are built, so that later frames return at once instead of adding the
        // same rows again.
        _shown = true;
        Status->SetText(Translate("Demo/Packs/Title"));
        float y = RowsTop;
        // The casts give both lists one element type. A kind that is null yields an empty vector,
        // so it adds no rows.
        for (const DlcAtlases* kind :
             {static_cast<const DlcAtlases*>(packs->Smiles()), static_cast<const DlcAtlases*>(packs->Gifts())})
            for (const DlcPack& pack : kind ? kind->GetPacks() : std::vector<DlcPack>{}) {
                ShowRow(*kind, pack, y);
                y -= RowHeight;
            }
    }

    void ShowRow(const DlcAtlases& kind, const DlcPack& pack, float y) {
        GameObject& row = GetGameObject();
        const std::string name = pack.Type + ": " + pack.Codename;
        AddLabel(row, "Pack " + pack.Codename, At({Left + LabelWidth / 2, y}, {LabelWidth, 60}), {},
                 {.Size = 22, .Alignment = Align::Left, .Ellipsis = true})
            .SetText(kind.CheckDlcPack(pack.Id) ? name : Translate("Demo/Packs/Hidden", name));
        // The atlas is found by codename, but its sprites below by pack id. Without an atlas the
        // row keeps just its label.
        const SpriteAtlasPtr atlas = kind.GetAtlas(pack.Codename);
        float x = Left + LabelWidth + CellSide / 2;
        for (const std::string& name : atlas ? atlas->Names() : std::vector<std::string>{}) {
            AddImage(row, name, At({x, y + 10}, {PictureSide, PictureSide})).SetSprite(kind.GetSprite(pack.Id, name));
            AddLabel(row, name + " name", At({x, y - 55}, {CellSide, 24}), {}, {.Size = 14, .Shrink = true})
                .SetText(name);
            x += CellSide;
        }
    }

    static std::string Whole(float value) { return std::to_string(static_cast<long>(std::lround(value))); }

    bool _shown = false;
};

void Build() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas", 0, {1334, 750}, RenderMode::Camera);
    AddBackdrop(canvas, "Background", Theme::Background);
    Text& status = AddLabel(canvas, "Status", At({0, 330}, {1200, 60}), {}, TitleStyle());
    status.SetText(Translate("Demo/Packs/Waiting"));
    Add<PacksView>(canvas, "Packs").Status = &status;
}

} // namespace

void PacksDemo::Register() {
    Service<SceneManager>().Register(SceneName, Build);
}

} // namespace qv
