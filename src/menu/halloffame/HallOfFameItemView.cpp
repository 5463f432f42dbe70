/*
 * Fills one row of the hall of fame from its data and opens a user's profile on a click. `SetData`
 * keeps a copy of the data, picks the background for the kind of row, and passes users to
 * `DrawUser` and gaps to `SetRazdel`. One view may show different kinds of row in turn, so each
 * branch also switches off what another kind has switched on. `ShowProfile` later reads the kept
 * copy.
 */
#include "menu/halloffame/HallOfFameItemView.h"

#include "core/debug/QDebug.h"
#include "core/popups/PopupController.h"
#include "core/records/EnumNames.h"
#include "menu/tops/TopRowParts.h"
#include "platform/Engine.h"
#include "platform/text/Format.h"
#include "platform/text/Localization.h"
#include "table/services/UserProfiles.h"

namespace qv {

using namespace platform;

namespace {

// Skips parts that aren't set, so a row with only some of its references filled still works.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void HallOfFameItemView::SetData(const HallOfFameItemData& data) {
    _data = data;
    switch (data.Type) {
    case HallOfFameItemData::Other:
    case HallOfFameItemData::Own: {
        const bool own = data.Type == HallOfFameItemData::Own;
        SetActive(MainBackground, own);
        SetActive(OtherBackground, !own);
        SetActive(RazdelContainer, false);
        // Only other users' rows have border lines; the own row stands out by its background.
        for (const Ref<GameObject>& border : CellBorders)
            SetActive(border, !own);
        SetActive(StatusOnline, own);
        SetActive(StatusOffline, !own);
        DrawUser(data.UserRating);
        break;
    }
    // The user's cells aren't touched here: the gap's panel lies over them, and `DrawUser` sets
    // them again when the view next shows a user.
    case HallOfFameItemData::Gap:
        SetActive(MainBackground, false);
        SetActive(OtherBackground, false);
        SetActive(RazdelContainer, true);
        SetRazdel(data.League, data.Count);
        break;
    default:
        break;
    }
}

void HallOfFameItemView::DrawUser(const UserRating& user) {
    SetText(DivisionPlace, std::to_string(user.DivisionRank));
    // Rich text goes off before the name is set, so tags typed into a user name appear as plain
    // characters and can't style the row.
    if (ScreenName) {
        ScreenName->RichText = false;
        ScreenName->SetText(user.Username());
    }
    const bool changed = user.RatingDiff != 0;
    SetActive(PointsCell, !changed);
    SetActive(PointsChangeCell, changed);
    // The plus sign is written out because a positive number prints without one: 25 gives "(+25)",
    // while -25 brings its own minus and gives "(-25)". The colours need rich text on this label.
    if (changed) {
        SetText(PointsWithPointsChange, std::to_string(user.Rating));
        SetText(PointsChange, user.RatingDiff > 0 ? Format("<color=#18FF00FF>(+{0})</color>", user.RatingDiff)
                                                  : Format("<color=#FF0000FF>({0})</color>", user.RatingDiff));
    } else {
        SetText(Points, std::to_string(user.Rating));
    }
    // A running series takes the place of four cells. They are switched in both directions, so
    // they come back when the view is reused for a user without a series.
    const bool promo = user.PromoDTO.PromoGame;
    for (const Ref<GameObject>& cell : {GamesTotalCell, MedalsCell, CountryCell, StatusCell})
        SetActive(cell, !promo);
    SetActive(PromoCell, promo);
    if (promo) {
        if (PromoSeriesView)
            PromoSeriesView->Set(user.PromoDTO, user.League, user.Division);
        // The four cells are hidden now, so their old contents can stay.
        return;
    }
    SetText(GamesTotal, std::to_string(user.GamesTotal));
    SetText(Medals, std::to_string(user.AchievementsCounter));
    TopRowParts::SetFlag(Country.Get(), FlagsAtlas, user.Country);
}

void HallOfFameItemView::SetRazdel(QLeague league, int count) {
    // The enum's name is part of both the sprite name and the translation key, so renaming a
    // league value needs matching art and texts.
    const std::string name(EnumName(league));
    SetText(RazdelLabel, Translate("MainMenu/HallOfFame/RazdelLabel", count));
    if (League && LeaguesAtlas)
        League->SetSprite(LeaguesAtlas->GetSprite("league mark " + name));
    // The league's name is translated first and then inserted into the translated sentence.
    SetText(LeagueLabel, Translate("MainMenu/HallOfFame/RazdelLeagueLabel", Translate("Common/Leagues/Genitive2/" + name)));
}

void HallOfFameItemView::ShowProfile() {
    // The own row and gaps open nothing, and neither does a user without an id.
    if (_data.Type != HallOfFameItemData::Other || _data.UserRating.Id.empty() || !PopupController::Instance)
        return;
    // The profile service may not be registered; the click is then logged and ignored.
    const UserProfiles* profiles = Engine::Current().Find<UserProfiles>();
    if (!profiles) {
        QDebug::Log("HallOfFameItemView ShowProfile: no profile popup for " + _data.UserRating.Id);
        return;
    }
    PopupController::Instance->ShowPopup(PopupType::UserProfile, profiles->ProfileArgs(_data.UserRating.Id),
                                         *GetRectTransform());
}

} // namespace qv
