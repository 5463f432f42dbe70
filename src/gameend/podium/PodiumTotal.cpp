/*
 * Fills the podium from a finished game's record, animates it and applies the rating bonus of a
 * rewarded ad. SetInfo comes first: it stores the record and picks the fills by room type, and
 * these write straight into the widgets. Pedestal widgets are arrays indexed by place minus 1, so
 * a seat is first turned into its place. Showing and hiding go through Animations, while leaving,
 * a new game and the ad reward go to Quorvane::Instance. The two ad methods need the stored record
 * and only log without it.
 */
#include "gameend/podium/PodiumTotal.h"

#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/RewardedAds.h"
#include "gameend/podium/PodiumTexts.h"
#include "gameend/views/OptionalViews.h"
#include "platform/base/Log.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;
using gameend::SetText;

constexpr const char* Who = "PodiumTotal";
constexpr int RatingGame = 1;
constexpr int FreeRoom = 2;
constexpr int SinglePlayer = 3;
constexpr int IconsPerPlace = 3;

void SetWidth(const Ref<RectTransform>& rect, float width) {
    if (rect)
        rect->SetWidth(width);
}

} // namespace

Color PodiumTotal::ValueColor(int value) const {
    return value > 0 ? GreenColor : value < 0 ? RedColor : WhiteColor;
}

// Turns a position within a division into a SizeDelta whose x runs from 32 - width for an empty
// bar to 0 for a full one. The value is clamped first, so a rating outside the division can't push
// the bar past either end. With a width of 432, value 25 of range 100 gives -400 + 0.25 * 400 =
// -300.
Vector2 PodiumTotal::BarSize(int value, int range) const {
    const float width = ProgressRect ? ProgressRect->Size().x : 0;
    // A division without a span counts as full.
    const float part = range <= 0 ? 1.0f : static_cast<float>(std::clamp(value, 0, range)) / range;
    const float height = NewProgressRect ? NewProgressRect->SizeDelta.y : 0;
    return {(32 - width) + part * (width - 32), height};
}

void PodiumTotal::SetInfo(int positionOnTable, const GameCommand& podium) {
    Log::Info("PodiumTotal SetInfo");
    _podium = podium;
    const std::optional<int> place = podium::PlaceOf(podium, positionOnTable, Who);
    SetText(ResultLabel, podium::ResultTitleText(place.value_or(0)));
    const std::string placeText = place ? std::to_string(*place) : std::string();
    switch (podium.RoomType) {
    case RatingGame:
        FillProgress(podium, positionOnTable);
        FillRatingPedestals(podium, positionOnTable);
        if (place)
            SetText(PlaceLabel, Translate("GamePlay/Podium/PlaceDescription/" + placeText));
        FillLowerBlock(podium, positionOnTable);
        break;
    case FreeRoom:
        if (place)
            SetText(PlaceLabel, Translate("GamePlay/Podium/PlaceDescriptionFree/" + placeText));
        FillFreeRoomPedestals(podium);
        HideOnlineBlocks();
        break;
    case SinglePlayer:
        if (place)
            SetText(PlaceLabel, Translate("GamePlay/Podium/PlaceDescriptionSingleplayer/" + placeText));
        FillSingleplayerPedestals(podium);
        HideOnlineBlocks();
        break;
    default:
        // An unknown room type also skips the portraits; of the widgets, only the title has been
        // set by then.
        return;
    }
    if (Portraits)
        Portraits->Fill(podium);
}

void PodiumTotal::HideOnlineBlocks() {
    SetActive(ProgressContainer, false);
    SetActive(BotInfoGroup, false);
    SetActive(NewGameButton, false);
}

// Shows one of two blocks: the promo series while the seat is in one, else the bar of its
// division. A seat without an updated record gets neither.
void PodiumTotal::FillProgress(const GameCommand& podium, int seat) {
    const UserRating* after = podium::Find(podium.UpdatedUsers, seat, Who, "updated user");
    if (!after) {
        SetActive(ProgressContainer, false);
        SetActive(PromoSeriesContainer, false);
        return;
    }
    if (after->PromoDTO.PromoGame) {
        SetActive(ProgressContainer, false);
        SetActive(PromoSeriesContainer, true);
        if (PromoSeriesView)
            PromoSeriesView->Set(after->PromoDTO, after->League, after->Division);
        return;
    }
    SetActive(ProgressContainer, true);
    SetActive(PromoSeriesContainer, false);
    const int rating = after->Rating;
    const int diff = after->RatingDiff;
    const int range = after->DivisionMax - after->DivisionMin;
    const int newValue = rating - after->DivisionMin;
    const int oldValue = rating - diff - after->DivisionMin;
    // RunProgress takes the larger end before the smaller, whichever way the rating went. In a
    // division from 1000 to 1100, a rating of 1040 after +15 gives old 25 and new 40, so hi is 40
    // and lo 25; after -15 the old value is 55, so hi is 55 and lo 40.
    const int hi = diff < 0 ? oldValue : newValue;
    const int lo = diff < 0 ? newValue : oldValue;
    if (OldProgressImage)
        OldProgressImage->SetSprite(diff < 0 ? ProgressNegativeSprite : ProgressPositiveSprite);
    const Vector2 start = BarSize(oldValue, range);
    if (NewProgressRect)
        NewProgressRect->SizeDelta = start;
    if (OldProgressRect)
        OldProgressRect->SizeDelta = start;
    SetText(PositionText, Translate("GamePlay/Podium/PlayerPositionFormat",
                                    Translate("Common/Leagues/" + std::string(EnumName(after->League))),
                                    after->Division + 1, podium::DivisionWord(), after->DivisionRank));
    SetText(RatingText, Format("{0} / {1}", rating - diff, after->DivisionMax));
    podium::ShowLeagueMark(ProgressLeague, LeaguesAtlas, after->League);
    if (Animations)
        Animations->RunProgress(2, BarSize(hi, range), BarSize(lo, range), rating - diff, rating, after->DivisionMax);
}

void PodiumTotal::SetNameY(int column, float y) {
    if (const Ref<RectTransform>& names = NamesContainers[column])
        names->AnchoredPosition = {names->AnchoredPosition.x, y};
}

// Boosters is one flat array with IconsPerPlace icons per column, so column 2 takes icons 6 to 8.
// Three boosters give a width of 20 + 20 * 3 = 80; with none the width stays as it was.
void PodiumTotal::FillBoosters(const GameCommand& podium, int seat, int column) {
    const std::size_t shown =
        podium::ShowBoosters(podium, seat, BoostersContainers[column],
                             std::span(Boosters).subspan(column * IconsPerPlace, IconsPerPlace), BoostersAtlas);
    if (shown > 0)
        SetWidth(BoostersContainers[column], 20 + 20 * static_cast<float>(shown));
}

// Writes each seat into the column of its place. A seat that lacks its place, either user record
// or its total is skipped as a whole, so its column is not left half filled.
void PodiumTotal::FillRatingPedestals(const GameCommand& podium, int localSeat) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        const UserRating* before = podium::Find(podium.Users, seat, Who, "user");
        const UserRating* after = podium::Find(podium.UpdatedUsers, seat, Who, "updated user");
        const ScoreDetail* total = podium::FindTotal(podium, seat, Who);
        if (!place || !before || !after || !total)
            continue;
        const int c = *place - 1;
        const int change = after->Rating - before->Rating;
        const bool isLocal = seat == localSeat;
        if (PlaceGroups[c])
            PlaceGroups[c]->Spacing = 16;
        SetActive(ChipsChanges[c], false);
        SetActive(ChipsIcons[c], false);
        SetText(Usernames[c], before->Username());

        // Only the local player's own column can offer an ad. The button also needs a rewarded ad
        // that is ready, while the name makes room on the offer alone.
        const bool offersAds = isLocal && podium.IsRewardAdsAllowed && podium.RewardAdsPosition == localSeat;
        const auto* ads = Managers::Instance()->Ads<RewardedAds>();
        SetActive(AdsBonusButtons[c], offersAds && ads && ads->IsReadyRewarded());
        if (const Ref<RectTransform>& names = NamesContainers[c])
            names->AnchoredPosition = {offersAds ? AdsNameShift : 0, names->AnchoredPosition.y};

        FillBoosters(podium, seat, c);

        const PromoParams& promo = after->PromoDTO;
        // The first matching case wins, so the order is a priority: a protected result comes
        // before a promo game, and a promo game before a change of league or division.
        // FillLowerBlock tests the same conditions together, so a new case here belongs there too.
        if (total->Protected) {
            SetNameY(c, -84.3f);
            SetActive(PointsChanges[c], false);
        } else if (promo.PromoGame) {
            SetActive(PointsChanges[c], false);
            // FillProgress already shows the local player's own series, so the pedestal shows this
            // block for the others and raises their names to make room.
            SetActive(PromoBlocks[c], !isLocal);
            SetNameY(c, isLocal ? -84.3f : -36.4f);
            if (!isLocal && PromoViews[c])
                PromoViews[c]->Set(promo, after->League, after->Division);
        } else if (after->League != before->League || after->Division != before->Division) {
            SetNameY(c, -44.4f);
            SetActive(PointsChanges[c], false);
            SetActive(JumpBlocks[c], true);
            if (JumpLeagues[c] && LeaguesAtlas)
                JumpLeagues[c]->SetSprite(LeaguesAtlas->GetSprite(podium::LeagueMarkName(after->League)));
            // Divisions compare only within one league; across leagues the order of the leagues
            // decides. Going from division 0 to 2 in the same league gives 2, a green text and an
            // unturned arrow. Dropping one league gives -1, red and a turned arrow, even if the
            // division number rose. The jump can't be 0, since league or division differs in this
            // branch.
            const bool sameLeague = after->League == before->League;
            const int jump = sameLeague ? after->Division - before->Division
                                        : static_cast<int>(after->League) - static_cast<int>(before->League);
            const std::string league = Translate("Common/Leagues/" + std::string(EnumName(after->League)));
            SetText(JumpLeagueNames[c],
                    Format(sameLeague ? "<color=#EDF6FE>{0},</color> {1} {2}" : "{0}, {1} {2}", league,
                           Translate("Common/Division"), after->Division + 1),
                    jump >= 1 ? GreenColor : RedColor);
            if (JumpArrows[c])
                JumpArrows[c]->GetRectTransform()->SetLocalEulerAngles({0, 0, jump < 1 ? 180.0f : 0.0f});
        } else if (promo.DeflationGame) {
            SetNameY(c, -60);
            SetActive(PointsChanges[c], true);
            // ValueToString would give "+0" here, so zero is written out. The text is red even
            // then.
            SetText(PointsChanges[c], change == 0 ? "0" : podium::ValueToString(change), RedColor);
            SetActive(DeflationBlocks[c], true);
            SetActive(DeflationArrows[c], true);
            SetText(DeflationHints[c],
                    Translate("GamePlay/Podium/PlayerDeflation", promo.DeflationSeries, promo.DeflationSize));
        } else {
            SetNameY(c, -84.3f);
            SetActive(PointsChanges[c], true);
            SetText(PointsChanges[c], podium::ValueToString(change), ValueColor(change));
        }
    }
}

void PodiumTotal::FillLowerBlock(const GameCommand& podium, int seat) {
    const UserRating* before = podium::Find(podium.Users, seat, Who, "user");
    const UserRating* after = podium::Find(podium.UpdatedUsers, seat, Who, "updated user");
    const ScoreDetail* total = podium::FindTotal(podium, seat, Who);
    if (!before || !after || !total) {
        SetActive(BotInfoGroup, false);
        return;
    }
    SetText(RatingTotalValue, Translate("GamePlay/Podium/RatingForGame", podium::ValueToString(total->Rating)));
    SetText(ChipsTotalValue, Translate("GamePlay/Podium/ChipsForGame", podium::ValueToString(total->Chips)));
    // The per-game rating shows only in the plain case; a promo, deflation or protected game, or a
    // move of league or division, hides RatingGroup.
    const bool changed = after->PromoDTO.PromoGame || after->Division != before->Division ||
                         after->League != before->League || after->PromoDTO.DeflationGame || total->Protected;
    SetActive(RatingGroup, !changed);
    FillAchievements(podium, seat);
}

// Puts the seat's achievements into the icons in order, up to as many as there are icons. Without
// the catalogue, its achievements or any players nothing is matched, and NoAchievementsIcon shows
// instead.
void PodiumTotal::FillAchievements(const GameCommand& podium, int seat) {
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    int shown = 0;
    if (catalogue && catalogue->Achievements() && !podium.Players.empty()) {
        const auto player =
            std::ranges::find_if(podium.Players, [&](const auto& p) { return p && p->Position == seat; });
        const std::shared_ptr<UserItem>& owner = player != podium.Players.end() ? *player : podium.Players.front();
        for (const UserAchievement& earned : podium.UserAchievements) {
            if (shown == static_cast<int>(AchievementsIcons.size()))
                break;
            if (!owner || earned.UserId != owner->Id)
                continue;
            const Ref<AchivmentView>& icon = AchievementsIcons[shown];
            // An icon slot is used up only when Set accepts the achievement; a refused one leaves
            // the slot to the next.
            if (icon && icon->Set(earned, Ref<AchievementDetails>()))
                icon->GetGameObject().SetActive(true), ++shown;
        }
    }
    for (int i = shown; i < static_cast<int>(AchievementsIcons.size()); ++i)
        SetActive(AchievementsIcons[i], false);
    SetActive(NoAchievementsIcon, shown == 0);
    SetActive(AchievementsIconsContainer, shown > 0);
    // The first icon takes 52 and each further one 30, so three give 52 + 30 * 2 = 112.
    if (shown > 0)
        SetWidth(AchievementsIconsContainer, 52 + 30 * static_cast<float>(shown - 1));
}

// Columns show the chips won or lost in place of points. Unlike the rating fill, this reads no
// user records and takes the name from the player list.
void PodiumTotal::FillFreeRoomPedestals(const GameCommand& podium) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        const ScoreDetail* total = podium::FindTotal(podium, seat, Who);
        if (!place || !total)
            continue;
        const int c = *place - 1;
        if (PlaceGroups[c])
            PlaceGroups[c]->Spacing = 12;
        SetActive(ChipsChanges[c], true);
        SetActive(ChipsIcons[c], true);
        SetActive(PointsChanges[c], false);
        SetActive(BoostersContainers[c], false);
        SetActive(DeflationArrows[c], false);
        const UserItem* player = podium.GetPlayer(seat);
        SetText(Usernames[c], player ? player->Username : std::string());
        SetText(ChipsChanges[c], podium::ValueToString(total->Chips), ValueColor(total->Chips));
    }
}

// Needs only a place, not a total, since the column shows just the name.
void PodiumTotal::FillSingleplayerPedestals(const GameCommand& podium) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        if (!place)
            continue;
        const int c = *place - 1;
        if (PlaceGroups[c])
            PlaceGroups[c]->Spacing = 12;
        const UserItem* player = podium.GetPlayer(seat);
        SetText(Usernames[c], player ? player->Username : std::string());
        SetActive(ChipsChanges[c], false);
        SetActive(ChipsIcons[c], false);
        SetActive(PointsChanges[c], false);
        SetActive(BoostersContainers[c], false);
        SetActive(DeflationArrows[c], false);
    }
}

// Popups are closed before the podium appears, so that they don't stay over it. Animations must be
// set before this is called.
void PodiumTotal::ShowWithOverlaysClosed(bool wide, bool showNewGame) {
    if (HidePopups::Instance)
        HidePopups::Instance->HideImmediatelyWithBlurForPodium();
    Animations->Show(wide, showNewGame);
}

void PodiumTotal::Show() {
    ShowWithOverlaysClosed(false, true);
}

void PodiumTotal::ShowRooms() {
    ShowWithOverlaysClosed(true, false);
}

void PodiumTotal::ShowSingleplayer() {
    ShowWithOverlaysClosed(true, false);
}

// Counts as closed while a parent of the container is inactive, even if the container itself is
// on.
bool PodiumTotal::IsOpen() const {
    return Animations && Animations->Container && Animations->Container->GetGameObject().ActiveInHierarchy();
}

void PodiumTotal::ShowAfterLoading() {
    Animations->ShowAfterLoading();
}

void PodiumTotal::ShowScoreList() {
    Animations->ShowScoreList();
    if (ScoreList)
        ScoreList->ShowForPodium();
}

void PodiumTotal::HideScoreList() {
    Animations->HideScoreList();
}

void PodiumTotal::LeaveToMenu() {
    if (Quorvane::Instance)
        Quorvane::Instance->ExitToMainMenu();
}

void PodiumTotal::NewGame() {
    if (Quorvane::Instance)
        Quorvane::Instance->OneMoreGame();
}

void PodiumTotal::ShowAdsBonus() {
    if (!_podium) {
        Log::Warning("PodiumTotal ShowAdsBonus before SetInfo; ignored");
        return;
    }
    // The button goes before the ad is asked for, so it can't start a second one. Nothing here
    // brings it back when the ad ends without a reward.
    if (const std::optional<int> place = podium::PlaceOf(*_podium, _podium->Position, Who))
        SetActive(AdsBonusButtons[*place - 1], false);
    auto* ads = Managers::Instance()->Ads<RewardedAds>();
    if (!ads)
        return;
    // The callback captures nothing and looks Quorvane::Instance up when it runs, so it doesn't
    // depend on this object still being alive.
    ads->ShowRewardedAd("podium", [](bool rewarded) {
        Log::Info(std::string("PodiumTotal ShowRewardedAd result: ") + (rewarded ? "True" : "False"));
        if (rewarded && Quorvane::Instance)
            Quorvane::Instance->GetAdsBonus();
    });
}

// Redraws the points, the rating line and the bar with the bonus counted in. The place comes from
// the record that SetInfo stored, the ratings and the bonus from adsPodium.
void PodiumTotal::ApplyAdsBonus(const GameCommand& adsPodium) {
    Log::Info("PodiumTotal ApplyAdsBonus");
    if (!_podium) {
        Log::Warning("PodiumTotal ApplyAdsBonus before SetInfo; ignored");
        return;
    }
    const int seat = adsPodium.Position;
    const std::optional<int> place = podium::PlaceOf(*_podium, seat, Who);
    const UserRating* before = podium::Find(adsPodium.Users, seat, Who, "user");
    const UserRating* after = podium::Find(adsPodium.UpdatedUsers, seat, Who, "updated user");
    if (!place || !before || !after)
        return;
    const int c = *place - 1;
    // The text splits the full change into the game's part and the bonus. From 1000 to 1030 with a
    // bonus of 10 it reads "+20 +10", the second number in its own colour and the first coloured
    // by the full 30. A seat without score details has a bonus of 0.
    const int diff = after->Rating - before->Rating;
    const auto details = adsPodium.ScoreDetailing.find(seat);
    const int bonus = details == adsPodium.ScoreDetailing.end() ? 0 : details->second.GetAdsBonusPoints();
    const std::string text =
        Format("{0} <color=#C5FCA9>{1}</color>", podium::ValueToString(diff - bonus), podium::ValueToString(bonus));
    // Takes back the shift that FillRatingPedestals gave the name for the ad button.
    if (const Ref<RectTransform>& names = NamesContainers[c])
        names->AnchoredPosition = {0, names->AnchoredPosition.y};
    SetText(PointsChanges[c], text, ValueColor(diff));
    SetText(RatingTotalValue, Translate("GamePlay/Podium/RatingForGame", text));

    const int rating = after->Rating;
    const int range = after->DivisionMax - after->DivisionMin;
    // The number runs over the bonus alone, from 1020 to 1030 in the example above, while the bar
    // is given the ends of the whole RatingDiff.
    if (Animations)
        Animations->RunProgress(0.3f, BarSize(rating - after->DivisionMin, range),
                                BarSize(rating - after->RatingDiff - after->DivisionMin, range), rating - bonus, rating,
                                after->DivisionMax);
}

} // namespace qv
