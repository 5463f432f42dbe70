/*
 * Fills the avatar frame grid and handles what its cells ask for. UpdateList filters and sorts the
 * catalogue, fills the grid from stored data at once and, on request, fills it again when the
 * server has sent the owned skins. Choosing a frame sends it to the server and, on success,
 * updates the stored rating, the grid and the profile menu. The static helpers for filtering, the
 * current codename and storing the id also serve the big preview, so both views list the same
 * frames in the same order.
 */
#include "store/skins/InfAvatarFramesView.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "social/profile/UserProfileMenu.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/skins/AvatarFramesBigPreview.h"
#include "store/skins/InfSkinsView.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

// Without a stored skin list nothing counts as owned.
bool Owns(const std::optional<UserSkinsDTO>& owned, const std::string& skinId) {
    return owned && std::ranges::count(owned->List, skinId, &UserSkin::SkinId) > 0;
}

void ByGroupAndPriority(std::vector<ProductDescription>& frames) {
    // Group decides first and priority breaks ties. This sort isn't stable, so frames equal in
    // both may come out in any order.
    std::ranges::sort(frames, [](const ProductDescription& a, const ProductDescription& b) {
        return a.Group != b.Group ? a.Group < b.Group : a.Priority < b.Priority;
    });
}

} // namespace

ProductDescription InfAvatarFramesView::DefaultFrame() {
    ProductDescription frame;
    frame.Codename = DefaultCodename;
    frame.Category = "skin";
    frame.Id = "-1";
    frame.Type = static_cast<int>(SkinType::AvatarFrame);
    frame.Default = true;
    // Below the priorities from 0 up, so the default frame leads group 0.
    frame.Priority = -1;
    frame.Group = 0;
    return frame;
}

std::vector<ProductDescription> InfAvatarFramesView::FilterSkins(const std::vector<ProductDescription>& skins,
                                                                 const std::optional<UserSkinsDTO>& userSkins,
                                                                 const SpriteAtlas* atlas) {
    std::vector<ProductDescription> main, soldOut;
    for (const ProductDescription& skin : skins) {
        // Hidden products, gifts, other skin types and frames without a picture in the atlas are
        // left out. A null atlas therefore removes the whole catalogue.
        if (skin.Hidden || skin.Type != static_cast<int>(SkinType::AvatarFrame) || skin.Gift || !atlas ||
            !atlas->GetSprite(skin.Codename))
            continue;
        // A SeriesMax of 0 means no limit. With a limit of 100 and 100 sold the frame is sold out:
        // it moves to the end of the list, unless the player owns it, in which case it stays among
        // the main ones.
        const bool sold = skin.SeriesMax > 0 && skin.SeriesSold >= skin.SeriesMax;
        (sold && !Owns(userSkins, skin.Id) ? soldOut : main).push_back(skin);
    }
    // Added after the loop, so the default frame skips the filter and the result is never empty.
    main.push_back(DefaultFrame());
    ByGroupAndPriority(main);
    ByGroupAndPriority(soldOut);
    // The two parts are sorted separately and then joined, which keeps sold out frames last
    // whatever their group.
    main.insert(main.end(), soldOut.begin(), soldOut.end());
    return main;
}

std::string InfAvatarFramesView::GetCurrentSkinCodename(const std::vector<ProductDescription>& listed) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const std::string frameId = preferences.HasUserRating() ? preferences.GetUserRating().AvatarFrameId() : "";
    const auto found = std::ranges::find(listed, frameId, &ProductDescription::Id);
    // A current frame that the filter left out, such as a hidden one, is reported as the default.
    return found == listed.end() ? DefaultCodename : found->Codename;
}

std::string InfAvatarFramesView::SkinIdOf(const std::string& codename) {
    const ProductDescription* skin = Managers::Instance()->Products()->GetSkin(codename);
    // A codename unknown to the product list stands for wearing no frame.
    return skin ? skin->Id : std::string(AvatarFrame::None);
}

void InfAvatarFramesView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("JustUpdate", &InfAvatarFramesView::JustUpdate);
}

void InfAvatarFramesView::OnEnable() {
    UpdateList(false);
    // The grid is filled at once, and JustUpdate follows after the delay. The string must match
    // the name given in DeclareMethods.
    Invoke("JustUpdate", InfSkinsView::RefreshDelay);
    // One flag covers both events, so they must be subscribed and unsubscribed together.
    if (!*_subscribed) {
        InAppManager& inApp = *Managers::Instance()->InApp();
        inApp.SubscribeInternalProductPurchasedEvent(this, &InfAvatarFramesView::OnProductInternalPurchased);
        inApp.SubscribeInternalProductFailedEvent(this, &InfAvatarFramesView::ProcessVirtualProductPurchaseFailed);
        _subscribed = true;
    }
}

void InfAvatarFramesView::OnDisable() {
    Managers* managers = Managers::Existing();
    if (*_subscribed && managers) {
        InAppManager& inApp = *managers->InApp();
        inApp.UnSubscribeInternalProductPurchasedEvent(this, &InfAvatarFramesView::OnProductInternalPurchased);
        inApp.UnSubscribeInternalProductFailedEvent(this, &InfAvatarFramesView::ProcessVirtualProductPurchaseFailed);
    }
    // Cleared even when the managers are gone, so that the next enable subscribes again.
    _subscribed = false;
}

void InfAvatarFramesView::Fill(const std::vector<ProductDescription>& frames, const std::string& current,
                               InfSkinsItemData::Owned owned) {
    auto items = std::make_shared<std::vector<InfSkinsItemData>>();
    items->reserve(frames.size());
    // The cells keep these callbacks and may outlive the view, so each callback tests the
    // reference before using it.
    const Ref<InfAvatarFramesView> self(this);
    for (const ProductDescription& frame : frames)
        items->push_back({.Skin = frame,
                          .UserSkins = owned,
                          .CurrentSkin = current,
                          .InstallCallback =
                              [self](const std::string& codename) {
                                  if (self)
                                      self->InstallCallback(codename);
                              },
                          .ShowBigPreviewCallback =
                              [self](const std::string& codename, const RectTransform& rect) {
                                  if (self)
                                      self->ShowBigPreviewCallback(codename, rect);
                              },
                          .SkinType = SkinType::AvatarFrame});
    // The grid gets a new vector each time instead of changes to the one it already has.
    if (LoopGrid)
        LoopGrid->SetData(items);
}

void InfAvatarFramesView::UpdateList(bool makeRequest) {
    const std::vector<ProductDescription>* catalogue = Managers::Instance()->Products()->Skins();
    if (!catalogue)
        return;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const std::optional<UserSkinsDTO> stored = preferences.HasUserSkins() ? preferences.UserSkins() : std::nullopt;
    std::vector<ProductDescription> frames = FilterSkins(*catalogue, stored, AvatarFramesAtlas.get());
    const std::string current = GetCurrentSkinCodename(frames);
    // This first fill uses stored data, so the list doesn't wait for the server. Without stored
    // skins the owned list is null.
    Fill(frames, current, stored ? std::make_shared<const std::vector<UserSkin>>(stored->List) : nullptr);
    if (!makeRequest)
        return;
    const Ref<InfAvatarFramesView> self(this);
    // The reply reuses the frames and the current codename as they were at the time of the
    // request, and replaces just the owned skins. Sorting again takes another UpdateList.
    Managers::Instance()->Http()->GetUserSkins(
        [self, frames = std::move(frames), current](const HttpResponseResult& result,
                                                     const std::optional<UserSkinsDTO>& owned) {
            if (!result.Success || !owned)
                return;
            // The preferences are updated even if the view has gone, while the grid needs the
            // view.
            Managers::Instance()->Preferences()->SetUserSkins(*owned);
            if (self)
                self->Fill(frames, current, std::make_shared<const std::vector<UserSkin>>(owned->List));
        });
}

void InfAvatarFramesView::StoreAvatarFrameId(const std::string& skinId) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (!preferences.HasUserRating())
        return;
    // This is a copy, so the changed rating has to be written back with SetUserRating.
    UserRating rating = preferences.GetUserRating();
    rating.SetAvatarFrameId(skinId);
    preferences.SetUserRating(rating);
}

// Prefers the assigned menu and falls back to the shared instance. Either may be null, so the
// caller tests the result.
qv::UserProfileMenu* InfAvatarFramesView::ProfileBlock() const {
    return UserProfileMenu ? UserProfileMenu.Get() : qv::UserProfileMenu::Instance.Get();
}

void InfAvatarFramesView::InstallCallback(const std::string& codename) {
    if (*_busy)
        return;
    const std::string skinId = SkinIdOf(codename);
    // Blocks further choices until the reply arrives; the callback clears it before looking at the
    // result, so a failed request doesn't lock the view.
    _busy = true;
    const Ref<InfAvatarFramesView> self(this);
    Managers::Instance()->Http()->SetCurrentAvatarFrame(
        skinId, [self, skinId](const HttpResponseResult& result, const std::optional<UserCurrentSkin>&) {
            if (!self)
                return;
            self->_busy = false;
            if (!result.Success)
                return;
            // Has to come before UpdateList, which takes the current frame from the rating stored
            // here.
            StoreAvatarFrameId(skinId);
            self->UpdateList(false);
            if (qv::UserProfileMenu* block = self->ProfileBlock())
                block->UpdateAvatarFrame();
        });
}

void InfAvatarFramesView::ShowBigPreviewCallback(const std::string& codename, const RectTransform& sourceRect) {
    if (AvatarFramesBigPreview)
        AvatarFramesBigPreview->Show(codename, sourceRect);
}

void InfAvatarFramesView::HideBigPreview() {
    if (AvatarFramesBigPreview && AvatarFramesBigPreview->Animations)
        AvatarFramesBigPreview->Animations->Hide();
}

void InfAvatarFramesView::OnProductInternalPurchased(const std::string&) {
    // A purchase can change the owned skins, so this refresh asks the server, unlike the one after
    // a choice.
    UpdateList(true);
}

void InfAvatarFramesView::ProcessVirtualProductPurchaseFailed(const std::string&) {
    // A failed purchase closes the skins popup, if there is a popup controller to do it.
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::SkinsStore);
}

} // namespace qv
