/*
 * Shows one avatar frame at a time from a list that UpdateList rebuilds from the product
 * catalogue, the stored skins and the current frame. Show picks the starting index, and the arrows
 * step through the list, alternating between two cells so that one can slide out while the other
 * slides in. Choosing a frame or buying a product goes through an HTTP request whose reply updates
 * the preferences first and then rebuilds the list and the visible cell. The index, the place in
 * use and the records are shared by these paths.
 */
#include "store/skins/AvatarFramesBigPreview.h"

#include "backend/http/HttpWrapper.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/ui/layout/Layouts.h"
#include "social/profile/UserProfileMenu.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/skins/InfAvatarFramesView.h"

#include <algorithm>

namespace qv {

using namespace platform;

void AvatarFramesBigPreview::OnEnable() {
    UpdateList();
    // The flag keeps a repeated enable from subscribing the same handler twice.
    if (!*_subscribed) {
        Managers::Instance()->InApp()->SubscribeInternalProductPurchasedEvent(
            this, &AvatarFramesBigPreview::OnProductInternalPurchased);
        _subscribed = true;
    }
}

void AvatarFramesBigPreview::OnDisable() {
    // The managers may no longer exist when the component is switched off, so this asks for the
    // existing ones and tests the result.
    Managers* managers = Managers::Existing();
    if (*_subscribed && managers)
        managers->InApp()->UnSubscribeInternalProductPurchasedEvent(
            this, &AvatarFramesBigPreview::OnProductInternalPurchased);
    _subscribed = false;
}

void AvatarFramesBigPreview::UpdateList() {
    const std::vector<ProductDescription>* catalogue = Managers::Instance()->Products()->Skins();
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Without a catalogue or stored skins the previous records stay in place.
    if (!catalogue || !preferences.HasUserSkins())
        return;
    const std::optional<UserSkinsDTO> stored = preferences.UserSkins();
    // Before :: the name means the class, although a data member here has the same name.
    const std::vector<ProductDescription> frames =
        InfAvatarFramesView::FilterSkins(*catalogue, stored, AvatarFramesAtlas.get());
    const std::string current = InfAvatarFramesView::GetCurrentSkinCodename(frames);
    // The owned skins are copied once and shared by all records.
    const auto owned =
        stored ? std::make_shared<const std::vector<UserSkin>>(stored->List) : InfSkinsItemData::Owned();
    std::vector<InfSkinsItemData> records;
    records.reserve(frames.size());
    for (const ProductDescription& frame : frames)
        records.push_back(
            {.Skin = frame, .UserSkins = owned, .CurrentSkin = current, .SkinType = SkinType::AvatarFrame});
    _data = std::move(records);
}

// The pointer leads into _data, so it is valid only until the next UpdateList replaces the
// records; null when the index is outside them.
const InfSkinsItemData* AvatarFramesBigPreview::Shown() const {
    const int index = *_showSkinIndex;
    return index >= 0 && index < static_cast<int>(_data->size()) ? &(*_data)[index] : nullptr;
}

void AvatarFramesBigPreview::Show(const std::string& codename, const RectTransform& sourceRect) {
    if (Animations)
        Animations->Show(sourceRect);
    // The animator's initial state and the place counter must start together, as the arrows choose
    // their triggers from this counter.
    _currentFrame = 1;
    if (Animator)
        Animator->SetTrigger("init state");
    UpdateList();
    const auto found = std::ranges::find_if(*_data, [&](const InfSkinsItemData& record) {
        return record.Skin.Codename == codename;
    });
    // A codename that isn't listed opens the first frame. On an empty list the index is also 0,
    // and Shown then gives null.
    _showSkinIndex = found == _data->end() ? 0 : static_cast<int>(found - _data->begin());
    SetFakeAvatarFrame();
    SetCurrentAvatarFrame();
}

void AvatarFramesBigPreview::Hide() {
    if (Animations)
        Animations->Hide();
}

void AvatarFramesBigPreview::SetFakeAvatarFrame() {
    const InfSkinsItemData* shown = Shown();
    if (!shown || !SceneDLCManager::Instance || !FakeAvatarFrame)
        return;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // A player without a stored rating gets the frame as drawn for the newbie league.
    const QLeague league = preferences.HasUserRating() ? preferences.GetUserRating().League : QLeague::newbie;
    SceneDLCManager::Instance->SetAvatarFrame(shown->Skin.Id, league, FakeAvatarFrame.Get(),
                                              FakeAvatarFrame->GetRectTransform(), nullptr, nullptr, -1);
}

void AvatarFramesBigPreview::SetCurrentAvatarFrame() {
    const InfSkinsItemData* shown = Shown();
    if (shown) {
        InfSkinsItem* place = Place() == 2 ? AvatarFrame2.Get() : AvatarFrame1.Get();
        if (place)
            place->SetData(shown);
    }
    UpdateDots();
}

// The marker walks at both ends of the list and rests in the middle between them. With 10 frames
// over 5 dots, half is 2: indexes 0 and 1 give dots 0 and 1, indexes 2 to 7 give dot 2, index 8
// has 2 left and gives 5 - 2 = 3, and index 9 gives 4.
std::optional<int> AvatarFramesBigPreview::DotIndex(int index, int count, int dots) {
    if (count <= dots)
        return std::nullopt;
    const int half = dots / 2;
    if (index < half)
        return index;
    const int rest = count - index;
    return rest > half ? half : dots - rest;
}

void AvatarFramesBigPreview::UpdateDots() {
    if (!Dot || !DotsRoot)
        return;
    // The row may have come on this frame, before its layout ran.
    Layouts::Rebuild(DotsRoot->GetGameObject());
    const auto dots = DotsRoot->GetGameObject().Children();
    const auto index = DotIndex(*_showSkinIndex, static_cast<int>(_data->size()), static_cast<int>(dots.size()));
    // With frames but no dots DotIndex returns 0, which this range test rejects before the array
    // is read.
    if (!index || *index < 0 || *index >= static_cast<int>(dots.size()))
        return;
    if (const RectTransform* place = dots[static_cast<std::size_t>(*index)]->GetRectTransform())
        Dot->SetPosition(place->Position());
}

void AvatarFramesBigPreview::NextAvatarFrame() {
    // The list doesn't wrap round: the last frame is the end, as the first is for PrevAvatarFrame.
    if (*_showSkinIndex + 1 >= static_cast<int>(_data->size()))
        return;
    _showSkinIndex = *_showSkinIndex + 1;
    // The trigger names the place that comes in, worked out from the one still in use, so it must
    // be chosen before _currentFrame flips. From place 1 it is "show left 2", and the new record
    // then goes into the second cell.
    if (Animator)
        Animator->SetTrigger(Place() == 1 ? "show left 2" : "show left 1");
    _currentFrame = Place() == 1 ? 2 : 1;
    SetCurrentAvatarFrame();
}

void AvatarFramesBigPreview::PrevAvatarFrame() {
    if (*_showSkinIndex == 0)
        return;
    _showSkinIndex = *_showSkinIndex - 1;
    if (Animator)
        Animator->SetTrigger(Place() == 1 ? "show right 2" : "show right 1");
    _currentFrame = Place() == 1 ? 2 : 1;
    SetCurrentAvatarFrame();
}

void AvatarFramesBigPreview::ClickInstall() {
    if (const InfSkinsItemData* shown = Shown())
        InstallCallback(shown->Skin.Codename);
}

void AvatarFramesBigPreview::InstallCallback(const std::string& codename) {
    // One choice at a time: further clicks are dropped until the reply, successful or not, clears
    // the flag.
    if (*_busy)
        return;
    const std::string skinId = InfAvatarFramesView::SkinIdOf(codename);
    _busy = true;
    const Ref<AvatarFramesBigPreview> self(this);
    Managers::Instance()->Http()->SetCurrentAvatarFrame(
        skinId, [self, skinId](const HttpResponseResult& result, const std::optional<UserCurrentSkin>&) {
            if (!self)
                return;
            self->_busy = false;
            if (!result.Success)
                return;
            // The id must be stored before the list is rebuilt, because UpdateList reads the
            // current frame from the stored rating.
            InfAvatarFramesView::StoreAvatarFrameId(skinId);
            self->UpdateList();
            self->SetCurrentAvatarFrame();
            // The member UserProfileMenu hides the class of that name, hence the qv:: prefix. An
            // assigned menu is preferred over the shared instance.
            qv::UserProfileMenu* block =
                self->UserProfileMenu ? self->UserProfileMenu.Get() : qv::UserProfileMenu::Instance.Get();
            if (block)
                block->UpdateAvatarFrame();
            // The set of owned skins hasn't changed, so the grid refreshes without a request.
            if (self->InfAvatarFramesView)
                self->InfAvatarFramesView->UpdateList(false);
        });
}

void AvatarFramesBigPreview::OnProductInternalPurchased(const std::string&) {
    const Ref<AvatarFramesBigPreview> self(this);
    Managers::Instance()->Http()->GetUserSkins(
        [self](const HttpResponseResult& result, const std::optional<UserSkinsDTO>& owned) {
            if (!result.Success || !owned)
                return;
            // Stored before the check of self, so the new skins are kept even if the preview has
            // gone by then.
            Managers::Instance()->Preferences()->SetUserSkins(*owned);
            if (!self)
                return;
            self->UpdateList();
            self->SetCurrentAvatarFrame();
        });
}

} // namespace qv
