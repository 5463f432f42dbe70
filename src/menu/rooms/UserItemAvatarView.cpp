/*
 * Draws one member's picture with its league frame, or switches to the empty look. The two states
 * swap a pair of objects, and the stored id follows them so that a caller can ask who is shown.
 */
#include "menu/rooms/UserItemAvatarView.h"

#include "core/feedback/SceneDLCManager.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/images/SpriteNormalizer.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void UserItemAvatarView::SetState(const UserItem& user) {
    if (EmptyState)
        EmptyState->SetActive(false);
    if (FullState)
        FullState->SetActive(true);
    _shownId = user.Id;
    if (SceneDLCManager::Instance)
        SceneDLCManager::Instance->SetAvatarFrame(user.AvatarFrameId(), user.League, LeagueFrame.Get(),
                                                  LeagueFrame ? LeagueFrame->GetRectTransform() : nullptr,
                                                  LeagueMark.Get(), nullptr, FrameScale);
    if (!Avatar)
        return;
    // Blanked before loading, so a view that is used again does not show the previous player's
    // picture while the new one arrives, or when there is none.
    if (Transparent)
        Avatar->Normalize(Transparent);
    const std::string thumb = user.AvatarThumb.value_or("");
    if (!thumb.empty())
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(thumb, Avatar.Get());
}

void UserItemAvatarView::SetEmptyState() {
    _shownId.clear();
    if (EmptyState)
        EmptyState->SetActive(true);
    if (FullState)
        FullState->SetActive(false);
}

} // namespace qv
