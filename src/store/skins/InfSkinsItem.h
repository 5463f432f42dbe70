#pragma once

#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"
#include "store/PurchaseInternalSkin.h"
#include "store/skins/InfSkinsItemData.h"

#include <optional>
#include <vector>

namespace qv {

// The object that shows one table in a cell.
struct TablesPreview {
    std::string Codename;
    platform::Ref<platform::GameObject> PreviewObject;
};

// One skin: its picture, name and the one control that fits (buy, choose, or the in-use mark).
class InfSkinsItem : public platform::CellView {
public:
    platform::Ref<qv::PurchaseInternalSkin> PurchuseInternalButton;
    platform::Ref<platform::GameObject> InstallButton;
    platform::Ref<platform::GameObject> InstalledMark;
    std::vector<TablesPreview> TablesPreviews;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Description;
    platform::SpriteAtlasPtr PreviewAtlas;
    platform::Ref<platform::Image> PreviewImage;
    float PreviewScale = 0.89681476f;
    platform::Ref<platform::GameObject> UnavailableLabel;
    platform::Ref<platform::Text> TagsText;
    platform::Ref<platform::Text> LimitedEditionText;
    platform::Ref<platform::Image> AvatarFrame;
    float AvatarFrameScale = 0.8515625f;

    // None switches the cell off.
    void SetData(const InfSkinsItemData* data);
    void ClickInstall();
    void ClickShowBigPreview();

    const std::optional<InfSkinsItemData>& Data() const { return *_data; }

private:
    enum class Buttons { Hidden, Installed, Install, Purchase };

    void ShowButtons(Buttons buttons);
    void FillTexts(const ProductDescription& skin);
    void FillDeck(const InfSkinsItemData& data);
    void FillTable(const InfSkinsItemData& data);
    void FillCardBack(const InfSkinsItemData& data);
    void FillAvatarFrame(const InfSkinsItemData& data);
    Buttons UsualButtons(const InfSkinsItemData& data) const;

    platform::Transient<std::optional<InfSkinsItemData>> _data;
};

// One row of a grid: its places, left to right.
class InfSkinsRow : public platform::CellView {
public:
    std::vector<platform::Ref<InfSkinsItem>> LoopItems;

    // Place i shows item `startingIndex` + i, or is switched off past the end.
    void SetData(const InfSkinsItems& items, int startingIndex);
};

} // namespace qv
