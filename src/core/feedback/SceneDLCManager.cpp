/*
 * Picks sprites by name from two atlases and puts them into the views it is given. SetAvatarFrame
 * tries the skin first and otherwise hands over to SetDefaultAvatarFrame. A custom frame turns the
 * league mark off and the default one turns it on, so one view can be reused for different
 * players.
 */
#include "core/feedback/SceneDLCManager.h"

#include "core/managers/Managers.h"
#include "core/services/SkinCatalogue.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr Vector2 Middle{0.5f, 0.5f};

void ShowFrame(Image& frameImage, SpritePtr sprite, float scale) {
    frameImage.SetSprite(std::move(sprite));
    if (scale <= 0 || !frameImage.GetSprite())
        return;
    // Starts from the sprite's own size each time, so repeated calls do not add up: a sprite 200
    // wide at scale 0.5 gives 100 on each call.
    frameImage.SetNativeSize();
    RectTransform& rect = *frameImage.GetRectTransform();
    rect.SizeDelta = rect.SizeDelta * scale;
}

void SwitchMark(Image* markImage, GameObject* markShadow, bool on) {
    if (markImage)
        markImage->GetGameObject().SetActive(on);
    if (markShadow)
        markShadow->SetActive(on);
}

} // namespace

void SceneDLCManager::Awake() {
    // The first instance stays the shared one; a later one destroys its whole object, not only
    // itself.
    if (!Instance) {
        Instance = this;
        return;
    }
    Log::Info("One SceneDLCManager Destroyed");
    GetGameObject().Destroy();
}

void SceneDLCManager::SetAvatarFrame(std::string_view skinId, QLeague league, Image* frameImage,
                                     RectTransform* frameRect, Image* markImage, GameObject* markShadow,
                                     float scale) const {
    // Without a frame image nothing is touched, not even the mark, whereas SetDefaultAvatarFrame
    // still updates the other views.
    if (!frameImage)
        return;
    const SpritePtr sprite = CustomFrame(skinId);
    if (!sprite)
        return SetDefaultAvatarFrame(league, frameImage, frameRect, markImage, markShadow, scale);
    SwitchMark(markImage, markShadow, false);
    // Must come before the offset below, which is computed from the size set here.
    ShowFrame(*frameImage, sprite, scale);
    if (frameRect) // The sprite's pivot is the middle of the avatar.
        frameRect->AnchoredPosition = frameImage->GetRectTransform()->Size() * (Middle - sprite->Pivot);
}

void SceneDLCManager::SetDefaultAvatarFrame(QLeague league, Image* frameImage, RectTransform* frameRect,
                                            Image* markImage, GameObject* markShadow, float scale) const {
    if (frameImage)
        ShowFrame(*frameImage, LeagueSprite("league frame ", league), scale);
    if (frameRect) {
        // Clears the offset that an earlier custom frame may have left.
        frameRect->Pivot = Middle;
        frameRect->AnchoredPosition = {};
    }
    SwitchMark(markImage, markShadow, true);
    SetLeagueMark(league, markImage);
}

void SceneDLCManager::SetLeagueMark(QLeague league, Image* markImage) const {
    if (markImage)
        markImage->SetSprite(LeagueSprite("league mark ", league));
}

SpritePtr SceneDLCManager::CustomFrame(std::string_view skinId) const {
    const auto* skins = Managers::Instance()->Products<SkinCatalogue>()->Skins();
    // A missing list or atlas counts as a skin that was not found, which leads to the league
    // frame.
    if (!skins || !CustomAvatarFramesAtlas)
        return nullptr;
    const auto skin = std::ranges::find(*skins, skinId, &ProductDescription::Id);
    // The id only finds the product; the atlas is searched by the product's codename.
    return skin == skins->end() ? nullptr : CustomAvatarFramesAtlas->GetSprite(skin->Codename);
}

SpritePtr SceneDLCManager::LeagueSprite(const char* prefix, QLeague league) const {
    // The prefix ends in a space that is part of the sprite's name, and the enum's name follows
    // it, so renaming a league value also changes which sprite is looked up.
    return LeagueAtlas ? LeagueAtlas->GetSprite(std::string(prefix).append(EnumName(league))) : nullptr;
}

} // namespace qv
