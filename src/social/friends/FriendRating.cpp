/*
 * Fills the friend card in two steps: placeholders at once, then real figures as two independent
 * backend requests answer. ShowProfile and ShowGifts differ only in the tab they pass to Open,
 * which shows the row, resets the card and sends both requests. The id of the friend on show ties
 * these together: an answer is used only if the card still shows the friend it was asked for.
 * Widgets are tested before use, so a card built without some of them still works.
 */
#include "social/friends/FriendRating.h"

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/records/EnumNames.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/text/Localization.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendsProfileAnimations.h"
#include "social/profile/OtherUserProfileView.h"
#include "social/profile/PopupProfileArgs.h"

#include <algorithm>
#include <cctype>

namespace qv {

using namespace platform;

namespace {

void Set(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void FriendRating::ShowProfile(int place, const Relationship& rel, const RectTransform& row) {
    Open(place, rel, row, 0);
}

void FriendRating::ShowGifts(int place, const Relationship& rel, const RectTransform& row) {
    Open(place, rel, row, 1);
}

void FriendRating::Open(int place, const Relationship& rel, const RectTransform& row, int tab) {
    if (Animations)
        Animations->Show(row);
    // Runs before any request, since the row needs only the relationship already at hand.
    if (OtherItemView)
        OtherItemView->InitAsProfile(place, rel);
    SetDefautState();
    // Must be set before the requests go out, because both answers are compared with it.
    _shownId = rel.FriendId;
    HttpWrapper& http = *Managers::Instance()->Http();
    Ref<FriendRating> self = this;
    // Copied because `rel` is only a reference and the answers can come after the caller's record
    // is gone.
    const std::string id = rel.FriendId;
    http.GetRating(
        [self, id](const HttpResponseResult& result, const std::optional<UserRating>& rating) {
            // If the card is opened for A and then for B, A's late answer finds B's id here and is
            // dropped.
            if (!self || self->_shownId != id)
                return;
            // Taken before the success test, so even a failed rating request leaves
            // ShowOtherUserProfile an id to open.
            self->_otherUserId = id;
            if (result.Success && rating)
                self->SetRating(*rating);
        },
        id);
    http.GetFunStatistics(
        [self, id](const HttpResponseResult& result, const std::optional<UserFunStatisticsDTO>& statistics) {
            if (self && self->_shownId == id && result.Success && statistics)
                self->SetStatistics(*statistics);
        },
        id);
    if (FriendProfileTabs)
        FriendProfileTabs->SwitchToTab(tab);
    if (ChatWithFriendSetState)
        ChatWithFriendSetState(rel);
    else
        QDebug::Log("FriendRating gift history stand-in: " + rel.RelationshipId);
}

void FriendRating::ShowOtherUserProfile() {
    // True for an empty id too, as all_of holds on an empty range. The unsigned char parameter
    // keeps isspace defined for bytes above 127.
    if (std::ranges::all_of(_otherUserId, [](unsigned char c) { return std::isspace(c); }))
        return;
    if (!PopupController::Instance)
        return;
    const auto args = std::make_shared<PopupProfileArgs>(_otherUserId);
    if (ProfileSourceRect)
        PopupController::Instance->ShowPopup(PopupType::UserProfile, args, *ProfileSourceRect);
    else
        PopupController::Instance->ShowPopup(PopupType::UserProfile, args);
}

void FriendRating::Hide() {
    if (Animations)
        Animations->Hide();
}

void FriendRating::SetDefautState() {
    for (const auto& label : {WinStreakValue, MaxRatingValue, GamesTotalValue, AchievementsValue})
        Set(label, "?");
    Set(MaxRankValue, ":?");
    Set(PublicId, "000 000 000 000");
    if (MaxLeagueMark && LeaguesAtlas)
        MaxLeagueMark->SetSprite(LeaguesAtlas->GetSprite("league mark " + std::string(EnumName(QLeague::bronze))));
    if (Progress)
        Progress->SetActive(false);
    if (PromoSeries)
        PromoSeries->GetGameObject().SetActive(false);
    Set(DivisionPlaceText, Translate("MainMenu/Profile/Division", 1, 1));
}

void FriendRating::SetRating(const UserRating& rating) {
    Set(PublicId, rating.PublicId);
    Set(AchievementsValue, std::to_string(rating.AchievementsCounter));
    UpdateProgress(rating);
}

void FriendRating::SetStatistics(const UserFunStatisticsDTO& statistics) {
    Set(WinStreakValue, std::to_string(statistics.WinStreakMax));
    Set(MaxRatingValue, std::to_string(statistics.RatingMax));
    if (MaxLeagueMark && LeaguesAtlas)
        MaxLeagueMark->SetSprite(LeaguesAtlas->GetSprite("league mark " + std::string(EnumName(statistics.LeagueMax))));
    // The stored division counts from zero, so 2 is shown as ":3". The tags dim the colon alone.
    Set(MaxRankValue, "<color=#FFFFFF77>:</color>" + std::to_string(statistics.DivisionMax + 1));
    Set(GamesTotalValue, std::to_string(statistics.GamesCount));
}

void FriendRating::UpdateProgress(const UserRating& rating) {
    // The promo series and the progress bar exclude each other, so each branch switches one on and
    // the other off; a card reused for another friend would otherwise keep the former state.
    if (rating.PromoDTO.PromoGame) {
        if (Progress)
            Progress->SetActive(false);
        if (PromoSeries) {
            PromoSeries->GetGameObject().SetActive(true);
            PromoSeries->Set(rating.PromoDTO, rating.League, rating.Division);
        }
        Set(DivisionPlaceText, Translate("MainMenu/Profile/DivisionPromo", rating.Division + 1));
    } else {
        if (Progress)
            Progress->SetActive(true);
        if (PromoSeries)
            PromoSeries->GetGameObject().SetActive(false);
        // With a division from 1200 to 1300 and a rating of 1240, the span is 100 and the position
        // 40.
        const int span = rating.DivisionMax - rating.DivisionMin;
        const int pos = rating.Rating - rating.DivisionMin;
        const int diff = rating.RatingDiff;
        const RectTransform* area = Progress ? Progress->GetComponent<RectTransform>() : nullptr;
        const float width = area ? area->LocalRect().width : 0;
        const auto size = [&](const Ref<RectTransform>& bar, int value) {
            if (bar)
                bar->SizeDelta.x = OtherUserProfileView::BarSizeDelta(width, value, span);
        };
        if (SimpleProgress) {
            size(NewProgress, pos);
        } else {
            // NewProgress is always the longer bar and the difference is what shows past
            // OldProgress. At position 40, a gain of 12 gives new 40 and old 28; a loss of 7 gives
            // new 47 and old 40.
            size(NewProgress, diff >= 0 ? pos : pos - diff);
            size(OldProgress, diff >= 0 ? pos - diff : pos);
            if (OldProgressImage) {
                OldProgressImage->SetSprite(OldProgressSprite);
                if (NewProgressImage)
                    NewProgressImage->SetSprite(diff >= 0 ? PositiveDiffSprite : NegativeDiffSprite);
            }
        }
        Set(DivisionPlaceText, Translate("MainMenu/Profile/Division", rating.Division + 1, rating.DivisionRank));
    }
    Set(LeagueNameText, Translate("Common/Leagues/" + std::string(EnumName(rating.League))));
}

} // namespace qv
