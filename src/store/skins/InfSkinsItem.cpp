/*
 * Fills one cell of a skins list from its data and sends clicks back through the callbacks that
 * data carries. SetData keeps a copy, then picks a fill by skin type; the fills set texts and
 * picture and leave it to ShowButtons to switch on at most one control. A row hands its places
 * consecutive items, and a place without one goes dark. Whether a skin is owned, in use or for
 * sale is worked out anew on each fill.
 */
#include "store/skins/InfSkinsItem.h"

#include "core/feedback/SceneDLCManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/text/Localization.h"
#include "store/ProductListManager.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Null means either that no owned list is stored or that the skin is not in it; callers that must
// tell these apart test UserSkins first. The pointer leads into the shared list, so it must not
// outlive it.
const UserSkin* InfSkinsItemData::OwnedEntry() const {
    if (!UserSkins)
        return nullptr;
    const auto found = std::ranges::find(*UserSkins, Skin.Id, &UserSkin::SkinId);
    return found == UserSkins->end() ? nullptr : &*found;
}

void InfSkinsItem::SetData(const InfSkinsItemData* data) {
    if (!data) {
        _data = std::nullopt;
        GetGameObject().SetActive(false);
        return;
    }
    // Copied before the fill because ShowButtons reads the codename from here, and the click
    // handlers use it later.
    _data = *data;
    GetGameObject().SetActive(true);
    switch (data->SkinType) {
    case SkinType::Deck:
        FillDeck(*data);
        break;
    case SkinType::Table:
        FillTable(*data);
        break;
    case SkinType::CardBack:
        FillCardBack(*data);
        break;
    case SkinType::AvatarFrame:
        FillAvatarFrame(*data);
        break;
    }
}

void InfSkinsItem::ShowButtons(Buttons buttons) {
    if (PurchuseInternalButton)
        PurchuseInternalButton->GetGameObject().SetActive(buttons == Buttons::Purchase);
    SetActive(InstallButton, buttons == Buttons::Install);
    SetActive(InstalledMark, buttons == Buttons::Installed);
    if (buttons == Buttons::Purchase && PurchuseInternalButton && *_data)
        PurchuseInternalButton->SetSkin((*_data)->Skin.Codename);
}

// The order of the tests decides. An unknown owned list shows no control, so a skin that may be
// owned is not offered for sale; then in use beats owned or free, and only what remains can be
// bought.
InfSkinsItem::Buttons InfSkinsItem::UsualButtons(const InfSkinsItemData& data) const {
    if (!data.UserSkins)
        return Buttons::Hidden;
    if (data.Skin.Codename == data.CurrentSkin)
        return Buttons::Installed;
    if (data.Skin.Default || data.OwnedEntry())
        return Buttons::Install;
    return Buttons::Purchase;
}

void InfSkinsItem::FillTexts(const ProductDescription& skin) {
    if (Name)
        Name->SetText(ProductListManager::GetSkinsNameLocalized(skin));
    if (Description)
        Description->SetText(ProductListManager::GetSkinsDescriptionLocalized(skin));
}

void InfSkinsItem::FillDeck(const InfSkinsItemData& data) {
    FillTexts(data.Skin);
    if (PreviewImage)
        PreviewImage->SetSprite(PreviewAtlas ? PreviewAtlas->GetSprite(data.Skin.Codename) : nullptr);
    ShowButtons(UsualButtons(data));
}

void InfSkinsItem::FillTable(const InfSkinsItemData& data) {
    FillTexts(data.Skin);
    // Every preview object is set, not just the matching one, so a reused cell drops the table it
    // showed before.
    for (const TablesPreview& preview : TablesPreviews)
        SetActive(preview.PreviewObject, preview.Codename == data.Skin.Codename);
    ShowButtons(UsualButtons(data));
}

void InfSkinsItem::FillCardBack(const InfSkinsItemData& data) {
    FillTexts(data.Skin);
    const SpritePtr sprite = PreviewAtlas ? PreviewAtlas->GetSprite(data.Skin.Codename) : nullptr;
    if (PreviewImage) {
        PreviewImage->SetSprite(sprite);
        if (sprite)
            if (RectTransform* rect = PreviewImage->GetRectTransform())
                rect->SizeDelta = sprite->Region.Size() * PreviewScale;
    }
    // A missing owned list counts as unavailable here, so the label shows as well as the buttons
    // being hidden.
    const bool unavailable = data.Skin.Unavailable || !data.UserSkins;
    SetActive(UnavailableLabel, unavailable);
    ShowButtons(unavailable ? Buttons::Hidden : UsualButtons(data));
}

void InfSkinsItem::FillAvatarFrame(const InfSkinsItemData& data) {
    if (!data.UserSkins)
        return;
    if (TagsText)
        TagsText->SetText(ProductListManager::GetSkinsNameLocalized(data.Skin));
    if (SceneDLCManager::Instance && AvatarFrame) {
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        // A player without a stored rating gets the frame drawn for the lowest case, newbie.
        const QLeague league =
            preferences.HasUserRating() ? preferences.GetUserRating().League : QLeague::newbie;
        SceneDLCManager::Instance->SetAvatarFrame(data.Skin.Id, league, AvatarFrame.Get(),
                                                  AvatarFrame->GetRectTransform(), nullptr, nullptr,
                                                  AvatarFrameScale);
    }
    const UserSkin* owned = data.OwnedEntry();
    // Same precedence as UsualButtons, but held in a variable because the series check below can
    // still override it.
    Buttons buttons = data.Skin.Codename == data.CurrentSkin       ? Buttons::Installed
                      : data.Skin.Default || owned != nullptr     ? Buttons::Install
                                                                  : Buttons::Purchase;
    const ProductDescription& skin = data.Skin;
    if (LimitedEditionText) {
        // A SeriesMax of 0 means no limited series. With a maximum of 100, an unowned frame with
        // 40 sold shows 40 and 100 and keeps its button; with 100 sold it shows the sold-out text
        // and no button. An owner sees their own series number instead.
        LimitedEditionText->GetGameObject().SetActive(skin.SeriesMax != 0);
        if (skin.SeriesMax != 0) {
            if (owned) {
                LimitedEditionText->SetText(Translate("Popup/Store/LimitedEditionCurrent", owned->SeriesNum));
            } else if (skin.SeriesSold < skin.SeriesMax) {
                LimitedEditionText->SetText(Translate("Popup/Store/LimitedEdition", skin.SeriesSold, skin.SeriesMax));
            } else {
                LimitedEditionText->SetText(Translate("Popup/Store/LimitedEditionSoldOut", skin.SeriesMax));
                buttons = Buttons::Hidden;
            }
        }
    } else if (skin.SeriesMax != 0 && !owned && skin.SeriesSold >= skin.SeriesMax) {
        // Without a text to show it, a sold-out frame that is not owned still loses its button.
        buttons = Buttons::Hidden;
    }
    ShowButtons(buttons);
}

void InfSkinsItem::ClickInstall() {
    if (*_data && (*_data)->InstallCallback)
        (*_data)->InstallCallback((*_data)->Skin.Codename);
}

void InfSkinsItem::ClickShowBigPreview() {
    if (!*_data || !(*_data)->ShowBigPreviewCallback)
        return;
    const RectTransform* frame = AvatarFrame ? AvatarFrame->GetRectTransform() : GetGameObject().GetRectTransform();
    if (frame)
        (*_data)->ShowBigPreviewCallback((*_data)->Skin.Codename, *frame);
}

// With two places, five items and a start of 4, the first place shows item 4 and the second, at
// index 5, is switched off.
void InfSkinsRow::SetData(const InfSkinsItems& items, int startingIndex) {
    for (std::size_t i = 0; i < LoopItems.size(); ++i) {
        if (!LoopItems[i])
            continue;
        const std::size_t index = static_cast<std::size_t>(startingIndex) + i;
        LoopItems[i]->SetData(items && index < items->size() ? &(*items)[index] : nullptr);
    }
}

} // namespace qv
