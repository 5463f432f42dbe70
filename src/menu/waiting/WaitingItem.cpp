/*
 * Fills one player slot and switches it between its empty and full faces. Both SetFullState
 * overloads turn their record into a text fingerprint and stop early when it equals the last one
 * they drew; otherwise they store the record and pass its fields to the shared Draw. Views are
 * tested before use, so a slot that lacks some of them still works.
 */
#include "menu/waiting/WaitingItem.h"

#include "backend/socket/CustomRoomChannel.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/images/SpriteNormalizer.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/text/NumberExteneded.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// The record's whole content. Reading the frame completes a record, so a copy is read first, the same each time.
template <class Record>
std::string Fingerprint(const Record& record) {
    Record copy = record;
    copy.AvatarFrameId();
    return copy.Id + '\n' + copy.ToString();
}

} // namespace

void WaitingItem::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Kick", &WaitingItem::Kick);
}

void WaitingItem::Start() {
    SetEmptyState();
}

std::string WaitingItem::WinsText(int firsts, int total) {
    if (total <= 0)
        return "0%";
    // In single precision, halves to the even neighbour (the default rounding mode).
    const float share = static_cast<float>(firsts) * 100.0f / static_cast<float>(total);
    // For 3 of 8 the share is 37.5, which rounds to the even 38; 1 of 3 gives 33.33 and so "33%".
    return std::to_string(static_cast<long>(std::nearbyint(share))) + "%";
}

void WaitingItem::SetEmptyState() {
    Show(EmptyState, true);
    Show(FullState, false);
    // The ready mark belongs to the player who left, so it must not greet the next one.
    SetReady(false);
}

void WaitingItem::SetInitState() {
    if (Avatar && Transparent)
        Avatar->Normalize(Transparent);
    _userRating = qv::UserRating();
    // Without a fingerprint the next rating record is drawn even if it is the same one, which
    // brings back the picture just replaced by the transparent pixel.
    _shownRating.clear();
}

void WaitingItem::SetReady(bool ready) {
    Show(ReadyIconGO, ready);
}

void WaitingItem::ShowFull() {
    Show(EmptyState, false);
    Show(FullState, true);
}

void WaitingItem::SetFullState(const qv::UserRating& player) {
    // This comes before the comparison because SetEmptyState keeps the fingerprint: the same
    // player coming back needs the full face again, though nothing is redrawn.
    ShowFull();
    std::string shown = Fingerprint(player);
    if (shown == _shownRating)
        return;
    _userRating = player;
    _shownRating = std::move(shown);
    const std::string own = Managers::Instance()->Preferences()->GetUserRating().Id;
    // Two empty ids would compare equal, so a record without an id never gets the border.
    Show(MainPlayerBorder, !player.Id.empty() && player.Id == own);
    Draw(player.AvatarFrameId(), player.League, player.AvatarThumb(), player.Username(), player.Country, player.Rating,
         player.Chips(), player.Place1, player.Place1 + player.Place2 + player.Place3 + player.Place4);
}

void WaitingItem::SetFullState(const UserItem& player, bool isMasterView, bool isMaster) {
    // The two flags are not part of the fingerprint, so the button is updated on every call, even
    // when the record is unchanged.
    Show(KickButton, isMasterView && !isMaster);
    Show(AdminIconGO, false);
    ShowFull();
    std::string shown = Fingerprint(player);
    if (_hasUserItem && shown == _shownItem)
        return;
    _userItem = player;
    _shownItem = std::move(shown);
    // From here on Kick has an id to send.
    _hasUserItem = true;
    Show(MainPlayerBorder, false);
    // The total here has three places, while the rating overload adds Place4.
    Draw(player.AvatarFrameId(), player.League, player.AvatarThumb.value_or(""), player.Username, player.Country,
         player.Rating, player.Chips, player.Place1, player.Place1 + player.Place2 + player.Place3);
}

void WaitingItem::Draw(std::string_view frameId, QLeague league, const std::string& thumb, const std::string& name,
                       const std::string& country, int rating, int chips, int firsts, int total) {
    if (SceneDLCManager::Instance)
        SceneDLCManager::Instance->SetAvatarFrame(frameId, league, LeagueFrame.Get(),
                                                  LeagueFrame ? LeagueFrame->GetRectTransform() : nullptr,
                                                  LeagueMark.Get(), nullptr, 0.75f);
    if (!thumb.empty() && Avatar)
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(thumb, Avatar.Get());
    if (ScreenName) {
        // A player's name is shown as typed, never as markup.
        ScreenName->RichText = false;
        ScreenName->SetText(name);
    }
    if (Flag && FlagAtlas) {
        // An empty country, or one the atlas has no sprite for, falls back to DefaultFlag.
        SpritePtr sprite = country.empty() ? nullptr : FlagAtlas->GetSprite(country);
        Flag->SetSprite(sprite ? sprite : FlagAtlas->GetSprite(DefaultFlag));
    }
    Write(Points, NumberExteneded::ToShortString(rating));
    Write(Chips, NumberExteneded::ToShortString(chips));
    Write(Wins, WinsText(firsts, total));
}

void WaitingItem::Kick() {
    // A slot filled only from a UserRating holds no room player, so the call does nothing there.
    if (_hasUserItem && CustomRoomChannel::Instance)
        CustomRoomChannel::Instance->KickPlayer(_userItem.Id);
}

void WaitingItem::HideKickButton() {
    Show(KickButton, false);
}

} // namespace qv
