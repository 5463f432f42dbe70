/*
 * Fills one player slot of a room from a user record, or shows it as empty. The owner calls
 * SetState on room updates and SetReady separately, since SetState leaves the ready mark alone.
 * The user last drawn is kept so that Kick knows whose id to send.
 */
#include "menu/rooms/RoomViewItem.h"

#include "backend/socket/CustomRoomChannel.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/images/SpriteNormalizer.h"
#include "core/records/QLeague.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

namespace {

// Lets a scene leave any of these objects unassigned.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void RoomViewItem::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Kick", &RoomViewItem::Kick);
}

void RoomViewItem::Start() {
    SetEmptyState();
}

void RoomViewItem::SetEmptyState() {
    Show(EmptyState, true);
    Show(FullState, false);
    SetReady(false);
}

void RoomViewItem::SetReady(bool ready) {
    Show(ReadyLabel, ready);
}

void RoomViewItem::SetState(bool isMasterView, bool isMaster, const UserItem& user) {
    _user = user;
    Show(Offline, !user.Online);
    Show(EmptyState, false);
    Show(FullState, true);
    if (LeagueAtlas) {
        // The enum's name is part of the sprite's name, so renaming a league value also means
        // renaming its two sprites in the atlas.
        const std::string league(EnumName(user.League));
        if (LeagueFrame)
            LeagueFrame->SetSprite(LeagueAtlas->GetSprite("league frame " + league));
        if (LeagueMark)
            LeagueMark->SetSprite(LeagueAtlas->GetSprite("league mark " + league));
    }
    const std::string thumb = user.AvatarThumb.value_or("");
    const std::string avatar = user.Avatar.value_or("");
    if (Avatar) {
        if (thumb.empty()) {
            if (Transparent)
                Avatar->Normalize(Transparent);
        } else if (avatar != _lastUserThumb) {
            // Remembered so that further updates with the same avatar value skip the load. The
            // blank picture covers the previous one until the new one arrives.
            _lastUserThumb = avatar;
            if (Transparent)
                Avatar->Normalize(Transparent);
            if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
                loader->LoadImg(thumb, Avatar.Get());
        }
    }
    if (ScreenNameLabel) {
        // Markup typed into a username is shown as plain characters.
        ScreenNameLabel->RichText = false;
        ScreenNameLabel->SetText(user.Username);
    }
    if (FlagImage && FlagAtlas) {
        // An empty country and a country without a sprite both end at the default flag.
        SpritePtr flag = user.Country.empty() ? nullptr : FlagAtlas->GetSprite(user.Country);
        FlagImage->SetSprite(flag ? flag : FlagAtlas->GetSprite(WaitingItem::DefaultFlag));
    }
    if (PointsLabel)
        PointsLabel->SetText(std::to_string(user.Rating));
    // In the master's view the guests' slots get the button but the master's own does not; a guest
    // sees none.
    Show(KickButton, isMasterView && !isMaster);
}

void RoomViewItem::Kick() {
    if (_user && CustomRoomChannel::Instance)
        CustomRoomChannel::Instance->KickPlayer(_user->Id);
}

} // namespace qv
