/*
 * Turns the command of a finished game into a filled podium panel, then plays its clips and loads
 * the division ladder. SetInfo stores the command and the local seat and picks the fill methods by
 * room type; these look up each seat's place and write to column place - 1. Show and ShowPromo
 * also schedule RequestLadder, which reads the stored command, so SetInfo has to run before them.
 * The reply goes to FillLadder, which rebuilds the rows and starts a routine that scrolls to the
 * local player.
 */
#include "gameend/podium/PodiumView.h"

#include "core/art/GameArt.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/RewardedAds.h"
#include "core/settings/GameSettings.h"
#include "gameend/podium/LadderItemView.h"
#include "gameend/podium/PodiumPromoWin.h"
#include "gameend/podium/PodiumTexts.h"
#include "gameend/views/AchivmentView.h"
#include "gameend/views/OptionalViews.h"
#include "platform/base/Log.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;
using gameend::SetText;

constexpr const char* Who = "PodiumView";
constexpr int RatingGame = 1;
constexpr int FreeRoom = 2;
constexpr int SinglePlayer = 3;
// Boosters is one flat array of nine, cut into three runs of this length.
constexpr int IconsPerPlace = 3;

} // namespace

// Invoke finds RequestLadder by this string, so renaming it means changing the entry here and both
// Invoke calls.
void PodiumView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("RequestLadder", &PodiumView::RequestLadder);
}

std::string PodiumView::ValueToString(int value) {
    return podium::ValueToString(value);
}

Color PodiumView::ValueColor(int value) const {
    return value > 0 ? _greenColor : value < 0 ? _redColor : _greyColor;
}

void PodiumView::SetInfo(int positionOnTable, const GameCommand& podium) {
    // Stored as a member because RequestLadder reads it after this call has returned.
    _podium = podium;
    _positionOnTable = positionOnTable;
    const GameSettings* settings = Managers::Instance() ? Managers::Instance()->Settings() : nullptr;
    if (settings && settings->DebugMode && DebugPodiumView)
        DebugPodiumView->SetText(podium.ToString(""));
    const std::optional<int> place = podium::PlaceOf(podium, positionOnTable, Who);
    switch (podium.RoomType) {
    case SinglePlayer:
        SetResult(place.value_or(0), "GamePlay/Podium/PlaceDescriptionSingleplayer/");
        FillSingleplayer(podium);
        SetActive(MedalsRoom, false);
        break;
    case RatingGame:
        SetResult(place.value_or(0), "GamePlay/Podium/PlaceDescription/");
        FillRating(podium, positionOnTable);
        FillLeagueLabel(podium, positionOnTable);
        FillDetails(podium, positionOnTable, place.value_or(0));
        FillAchievements(podium, positionOnTable);
        break;
    case FreeRoom:
        SetResult(place.value_or(0), "GamePlay/Podium/PlaceDescriptionRoom/");
        FillRoom(podium);
        FillAchievements(podium, positionOnTable);
        break;
    default:
        // An unknown room type leaves the panel and the portraits as they were, though the command
        // has already been stored.
        return;
    }
    if (Portraits)
        Portraits->Fill(podium);
}

// placeTerm must end with a slash, since the place is appended to it: place 2 in a rating game
// looks up GamePlay/Podium/PlaceDescription/2. Place 0 means the place is unknown and gets the
// same picture as a loss.
void PodiumView::SetResult(int place, const char* placeTerm) {
    if (ResultImage) {
        if (const SpriteAtlasPtr pictures = Service<SpriteLibrary>().GetAtlas(GameArt::Pictures)) {
            ResultImage->SetSprite(pictures->GetSprite(PodiumPromoWin::ResultPicture(place == 1)));
            // Has to follow SetSprite, because the size is taken from the sprite now set.
            ResultImage->SetNativeSize();
        }
    }
    // Without the local seat's place, only the picture.
    if (place >= 1)
        SetText(PlaceLabel, Translate(placeTerm + std::to_string(place)));
}

void PodiumView::FillSingleplayer(const GameCommand& podium) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        if (!place)
            continue;
        // The column arrays hold three entries, so a place has to lie between 1 and 3.
        const int c = *place - 1;
        const auto user = podium.Users.find(seat);
        SetActive(SingleplayerNames[c], true);
        SetText(SingleplayerNames[c], user != podium.Users.end() ? user->second.Username() : std::string());
        // ShowSingleplayer plays the same clip as ShowRooms, so the room widgets of this column
        // are switched off here.
        SetActive(RoomNames[c], false);
        SetActive(RoomChipsChanges[c], false);
        SetActive(RoomChipsIcons[c], false);
    }
}

void PodiumView::FillBoosters(const GameCommand& podium, int seat, int column) {
    // Column 2 gets slots 6 to 8. ShowBoosters returns how many icons it showed, which sets the
    // row width below.
    const std::size_t shown =
        podium::ShowBoosters(podium, seat, BoostersContainers[column],
                             std::span(Boosters).subspan(column * IconsPerPlace, IconsPerPlace), BoostersAtlas);
    // Twelve units per icon plus twelve more: one icon gives 24, three give 48. With no icons the
    // width is left alone.
    if (const Ref<RectTransform>& row = BoostersContainers[column]; row && shown > 0)
        row->SetWidth(12 * static_cast<float>(shown) + 12);
}

// Fills a column only when the seat has a place, both ratings and a total; otherwise the column
// stays untouched. One layout is chosen per player by the first test that holds: protected result,
// promotion series, change of league or division, ordinary result.
void PodiumView::FillRating(const GameCommand& podium, int localSeat) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        const UserRating* before = podium::Find(podium.Users, seat, Who, "user");
        const UserRating* after = podium::Find(podium.UpdatedUsers, seat, Who, "updated user");
        const ScoreDetail* total = podium::FindTotal(podium, seat, Who);
        if (!place || !before || !after || !total)
            continue;
        const int c = *place - 1;
        const bool isLocal = seat == localSeat;
        const int change = after->Rating - before->Rating;
        SetActive(RegularBlocks[c], false);
        SetActive(BoostersContainers[c], false);
        if (isLocal)
            SetActive(RewardAdsButton, false);

        // Tested first, so protection outranks a series or a league change. The column shows the
        // name and boosters but no change in points.
        if (total->Protected) {
            SetActive(RegularBlocks[c], true);
            SetText(RegularNames[c], before->Username());
            SetActive(RegularPointsChanges[c], false);
            SetActive(RegularPointsChangesMainPlayer[c], false);
            SetActive(RatingChangeContainers[c], false);
            FillBoosters(podium, seat, c);
        } else if (after->PromoDTO.PromoGame) {
            SetActive(PromoBlocks[c], true);
            SetText(PromoNames[c], before->Username());
            if (PromoViews[c])
                PromoViews[c]->Set(after->PromoDTO, after->League, after->Division);
        } else if (after->League != before->League || after->Division != before->Division) {
            SetActive(JumpBlocks[c], true);
            SetText(JumpNames[c], before->Username());
            podium::ShowLeagueMark(JumpLeagues[c], LeaguesAtlas, after->League);
            const std::string league = Translate(podium::LeagueTerm(after->League));
            const std::string division = podium::DivisionWord();
            const bool sameLeague = after->League == before->League;
            // Divisions are compared only within one league. Going from league 2, division 4 to
            // league 3, division 0 is a rise: the league difference gives 1, where the division
            // difference would give -4. The jump is not zero here, because this branch needs one
            // of the two to differ.
            const int jump = sameLeague ? after->Division - before->Division
                                        : static_cast<int>(after->League) - static_cast<int>(before->League);
            // The same colours as _greenColor and _redColor, written as markup, so change them
            // together.
            const char* color = jump > 0 ? "#09CF4E" : "#FC9999";
            SetText(JumpLeagueNames[c],
                    sameLeague
                        ? Format("{0}, <color={1}>{2} {3}</color>", league, color, division, after->Division + 1)
                        : Format("<color={0}>{1}, {2} {3}</color>", color, league, division, after->Division + 1));
            if (JumpArrows[c])
                JumpArrows[c]->SetSprite(jump >= 1 ? ArrowUp : ArrowDown);
        } else {
            SetActive(RegularBlocks[c], true);
            SetText(RegularNames[c], before->Username());
            SetActive(RatingChangeContainers[c], true);
            // Both labels get the text below, but just one is visible: the local player has a
            // label of their own.
            SetActive(RegularPointsChanges[c], !isLocal);
            SetActive(RegularPointsChangesMainPlayer[c], isLocal);
            SetText(RegularPointsChanges[c], ValueToString(change), ValueColor(change));
            SetText(RegularPointsChangesMainPlayer[c], ValueToString(change), ValueColor(change));
            SetActive(isLocal ? RecessionArrowMain[c] : RecessionArrow[c], after->PromoDTO.DeflationGame);
            FillBoosters(podium, seat, c);
        }
    }
}

// Shows the league after the game, not the one it was played in. Without an updated entry for the
// seat the old label stays.
void PodiumView::FillLeagueLabel(const GameCommand& podium, int localSeat) {
    const UserRating* after = podium::Find(podium.UpdatedUsers, localSeat, Who, "updated user");
    if (!after)
        return;
    podium::ShowLeagueMark(LeagueMark, LeaguesAtlas, after->League);
    SetText(LeagueLabel, Format("{0}, {1} {2}", Translate(podium::LeagueTerm(after->League)),
                                Translate("Common/Division"), after->Division + 1));
}

// Picks the header for the local player's result and fills the points breakdown. The headers are
// all switched off before the data is checked, so incomplete data leaves none showing.
void PodiumView::FillDetails(const GameCommand& podium, int localSeat, int place) {
    const UserRating* before = podium::Find(podium.Users, localSeat, Who, "user");
    const UserRating* after = podium::Find(podium.UpdatedUsers, localSeat, Who, "updated user");
    const ScoreDetail* total = podium::FindTotal(podium, localSeat, Who);
    for (const auto& header : {DetalizationUsual, DetalizationPromo, DetalizationJumpUpDivision,
                               DetalizationJumpUpLeague, DetalizationDeflation, DetalizationPromoLoose})
        SetActive(header, false);
    if (!before || !after || !total)
        return;
    if (static_cast<int>(after->League) - static_cast<int>(before->League) >= 1) {
        SetActive(DetalizationJumpUpLeague, true);
    } else if (after->Division - before->Division >= 1) {
        SetActive(DetalizationJumpUpDivision, true);
    } else if (after->PromoDTO.PromoGame) {
        SetActive(DetalizationPromo, true);
        // The one case where two headers can show together.
        SetActive(DetalizationDeflation, after->PromoDTO.DeflationGame);
    } else if (before->PromoDTO.PromoGame) {
        // The series flag was set before the game and is now clear, and the rises were handled
        // above, so the series ended without one.
        SetActive(DetalizationPromoLoose, true);
    } else if (after->PromoDTO.DeflationGame) {
        SetActive(DetalizationDeflation, true);
    } else {
        SetActive(DetalizationUsual, true);
    }
    // With an unknown place the label keeps its text.
    if (place >= 1)
        SetText(PointsWinnerLabel, Translate("GamePlay/Podium/PlaceLabel/" + std::to_string(place)));
    const auto details = podium.ScoreDetailing.find(localSeat);
    // Stands in for a seat without a breakdown, so the labels show the defaults of an empty
    // ScoreDetailing. It is declared outside the conditional because the reference below may bind
    // to it.
    const ScoreDetailing none;
    const ScoreDetailing& detailing = details != podium.ScoreDetailing.end() ? details->second : none;
    const auto value = [this](const Ref<Text>& label, int number) {
        SetText(label, ValueToString(number), ValueColor(number));
    };
    value(PointsWinnerValue, detailing.Elo);
    value(PointsBonusValue, detailing.GetBonusPoints());
    value(PointsBoosterValue, detailing.GetBoosterPoints());
    // The totals come from the seat's total record, not from adding up the parts above.
    value(PointsTotalValue, total->Rating);
    value(ChipsTotalValue, total->Chips);
}

void PodiumView::FillAchievements(const GameCommand& podium, int localSeat) {
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    if (!catalogue || !catalogue->Achievements())
        return;
    const Ref<RectTransform>& row = podium.RoomType == FreeRoom ? AchivmentsRoomRoot : AchivmentsRoot;
    if (!row)
        return;
    // The loop ends only because DestroyImmediate removes the child at once; a deferred destroy
    // would leave the count unchanged. Clearing comes before the player checks, so a command
    // without players leaves an empty row.
    while (row->GetGameObject().ChildCount() > 0)
        row->GetGameObject().GetChild(0)->DestroyImmediate();
    if (podium.Players.empty() || !AchivmentTemplate)
        return;
    const auto player =
        std::ranges::find_if(podium.Players, [&](const auto& p) { return p && p->Position == localSeat; });
    // Falls back to the first player when nobody holds the local seat. The list was checked above,
    // so front() exists, but its entry may still be null.
    const std::shared_ptr<UserItem>& owner = player != podium.Players.end() ? *player : podium.Players.front();
    if (!owner)
        return;
    for (const UserAchievement& earned : podium.UserAchievements) {
        // The command's list can hold achievements of other players, so only the owner's get an
        // icon.
        if (earned.UserId != owner->Id)
            continue;
        GameObject& icon = AchivmentTemplate->Clone(&row->GetGameObject());
        icon.SetActive(true);
        // Sets the clone to full scale and depth 0, whatever it had under its new parent, and
        // keeps x and y.
        icon.GetTransform().SetLocalScale({1, 1, 1});
        const Vector3 at = icon.GetTransform().LocalPosition();
        icon.GetTransform().SetLocalPosition({at.x, at.y, 0});
        if (auto* view = icon.GetComponent<AchivmentView>())
            view->Set(earned, UserAchievementView);
    }
}

void PodiumView::FillRoom(const GameCommand& podium) {
    for (int seat = 1; seat <= podium.TableSize; ++seat) {
        const std::optional<int> place = podium::PlaceOf(podium, seat, Who);
        const ScoreDetail* total = podium::FindTotal(podium, seat, Who);
        if (!place || !total)
            continue;
        const int c = *place - 1;
        const auto user = podium.Users.find(seat);
        // The name needs the seat in both user lists and is blank otherwise, while the chips need
        // only the total.
        const bool named = podium.UpdatedUsers.contains(seat) && user != podium.Users.end();
        SetText(RoomNames[c], named ? user->second.Username() : std::string());
        SetText(RoomChipsChanges[c], ValueToString(total->Chips), ValueColor(total->Chips));
    }
}

// Popups are closed before the clip starts. Only rating results ask for the ladder, so the room
// and single-player openings pass false.
void PodiumView::ShowWithOverlaysClosed(const char* clip, bool ladder) {
    if (HidePopups::Instance)
        HidePopups::Instance->HideImmediatelyWithBlurForPodium();
    if (Animation)
        Animation->Play(clip);
    if (ladder)
        Invoke("RequestLadder", 0.3f);
}

void PodiumView::Show() {
    ShowWithOverlaysClosed("podium show", true);
}

void PodiumView::ShowPromo() {
    if (Animation)
        Animation->Play("podium show promo win");
    Invoke("RequestLadder", 0.3f);
}

void PodiumView::ShowRooms() {
    ShowWithOverlaysClosed("podium show rooms", false);
}

void PodiumView::ShowSingleplayer() {
    ShowWithOverlaysClosed("podium show rooms", false);
}

void PodiumView::PlayShowScore() {
    if (Animation)
        Animation->Play("podium show score list");
}

void PodiumView::PlayHideScore() {
    if (Animation)
        Animation->Play("podium hide score list");
}

void PodiumView::ShowAds() {
    // Hidden before the advert opens, so it cannot be pressed twice. Nothing here shows it again,
    // even if no reward follows.
    SetActive(RewardAdsButton, false);
    auto* ads = Managers::Instance()->Ads<RewardedAds>();
    if (!ads)
        return;
    // The callback captures nothing from this view, and it checks the table instance when the
    // advert ends because the table may be gone by then.
    ads->ShowRewardedAd("podium", [](bool rewarded) {
        Log::Info(std::string("PodiumView ShowRewardedAd result: ") + (rewarded ? "True" : "False"));
        if (rewarded && Quorvane::Instance)
            Quorvane::Instance->GetAdsBonus();
    });
}

// Does nothing until SetInfo has stored a command that holds an updated rating for the local seat.
void PodiumView::RequestLadder() {
    if (!_podium || !LadderRoot || !LadderItemTemplate)
        return;
    const auto updated = _podium->UpdatedUsers.find(_positionOnTable);
    HttpWrapper* http = Managers::Instance()->Http();
    if (updated == _podium->UpdatedUsers.end() || !http)
        return;
    const UserRating& user = updated->second;
    http->GetHallOfFame(static_cast<int>(user.League), user.Division,
                        [self = Ref<PodiumView>(this), id = user.Id](const HttpResponseResult& result,
                                                                     const std::optional<HallOfFameDTO>& hall) {
                            if (self && result.Success && hall)
                                self->FillLadder(*hall, id);
                        });
}

void PodiumView::FillLadder(const HallOfFameDTO& hall, const std::string& mainId) {
    if (!LadderRoot || !LadderItemTemplate)
        return;
    // The division's top, then the players around the local one that the top does not hold.
    std::vector<const UserRating*> rows;
    // The rows point into hall, so they are valid only during this call.
    for (const UserRating& user : hall.Top)
        rows.push_back(&user);
    // If the top holds players A, B and C and the segment C, D and E, the ladder gets five rows
    // and C appears once.
    for (const UserRating& user : hall.Segment)
        if (std::ranges::none_of(hall.Top, [&](const UserRating& top) { return top.Id == user.Id; }))
            rows.push_back(&user);

    GameObject& root = LadderRoot->GetGameObject();
    // Walks a copy of the child list, because destroying a child changes the original.
    for (GameObject* old : std::vector<GameObject*>(root.Children()))
        old->DestroyImmediate();
    // Stays 0 when the local player is not among the rows, so the scroll then aims at the first
    // row.
    int position = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An empty id marks no row, even if a record has an empty id too.
        const bool main = !mainId.empty() && rows[i]->Id == mainId;
        if (main)
            position = static_cast<int>(i);
        GameObject& row = LadderItemTemplate->Clone(&root);
        row.SetActive(true);
        row.GetTransform().SetLocalScale({1, 1, 1});
        if (auto* view = row.GetComponent<LadderItemView>())
            view->Set(*rows[i], main);
    }
    // Must come before StartRoutine, because the routine reads the count and position from the
    // members.
    SetLadder(static_cast<int>(rows.size()), position);
    StartRoutine(ProcessFocusOnMain());
}

void PodiumView::SetLadder(int count, int position) {
    _count = count;
    _position = position;
}

float PodiumView::FocusPosition(int count, int position) {
    const float half = static_cast<float>(count) * LadderRowHeight * 0.5f;
    // Distance of the row's centre from the middle of the ladder, scaled by half - 98. For 20 rows
    // half is 515, so row 9 gives (489.25 - 515) / 417, about -0.06.
    const float t = ((static_cast<float>(position) + 0.5f) * LadderRowHeight - half) / (half - 98);
    // Flips the direction, since row 0 is at the top, where the scroll position is 1. Row 9 of 20
    // gives about 0.53. Row 0 gives about 1.09 and row 19 about -0.09, so the clamp holds them at
    // 1 and 0.
    return std::clamp(1 - (t + 1) * 0.5f, 0.0f, 1.0f);
}

Routine PodiumView::ProcessFocusOnMain() {
    if (!LadderRoot)
        co_return;
    // The ladder may be filled while its panel is still hidden, so this waits frame by frame until
    // it is active.
    while (!LadderRoot->GetGameObject().ActiveInHierarchy())
        co_await WaitForFrames(1);
    // Lets the frame finish so that the new rows can be laid out before the scroll position is
    // set.
    co_await WaitForEndOfFrame();
    if (LadderScroll)
        LadderScroll->SetVerticalNormalizedPosition(FocusPosition(_count, _position));
}

} // namespace qv
