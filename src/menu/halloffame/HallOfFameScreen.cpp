/*
 * Loads a division's ranking and feeds it to the list as its data source. Opening the screen
 * requests the user's own rating, whose league and division then lead to the second request, for
 * the hall itself. `Show` takes that answer, sets the header and turns it into rows, which the
 * list reads back through `GetCellView`. Both requests share `_isBusy`, so one runs at a time and
 * calls made meanwhile are dropped.
 */
#include "menu/halloffame/HallOfFameScreen.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

using namespace platform;

void HallOfFameScreen::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Registers the method by name, so that it can be called without a compiled reference to this
    // class.
    methods.Add("OnOpened", &HallOfFameScreen::OnOpened);
}

void HallOfFameScreen::OnOpened() {
    SetProgress();
    Managers::Instance()->Analytics()->SendHallOfFameOpenedEvent();
}

void HallOfFameScreen::SetProgress() {
    if (_isBusy)
        return;
    _isBusy = true;
    // The old rows and the slider are cleared before the request, so the screen stays empty if it
    // fails.
    Clear();
    SetSlider(0);
    Managers::Instance()->Http()->GetRating(
        [self = Ref<HallOfFameScreen>(this)](const HttpResponseResult& result, const std::optional<UserRating>& own) {
            // The answer can arrive after the screen is gone, so the reference is checked before
            // anything is touched.
            if (!self)
                return;
            // Has to come before `Set` below, which returns at once while the flag is up.
            self->_isBusy = false;
            if (!result.Success || !own)
                return;
            self->SetSlider(static_cast<float>(own->Rating));
            self->Set(static_cast<int>(own->League), own->Division);
        });
}

void HallOfFameScreen::SetSlider(float points) {
    // Clamps the rating to the scale: 3000 of 12000 gives 0.25, 15000 gives 1 and a negative
    // rating gives 0.
    if (ProgressSlider)
        ProgressSlider->SetValueWithoutNotify(points < 0 ? 0 : std::min(points, SliderPoints) / SliderPoints);
}

void HallOfFameScreen::Clear() {
    _data.clear();
    if (Scroller)
        Scroller->ClearAll();
}

// The current league and division change only in `Show`, so after a failed request the old rows
// and header stay, and the buttons still count from the division on display.
void HallOfFameScreen::Set(int league, int division) {
    if (_isBusy)
        return;
    _isBusy = true;
    Managers::Instance()->Http()->GetHallOfFame(
        league, division,
        [self = Ref<HallOfFameScreen>(this), league, division](const HttpResponseResult& result,
                                                                const std::optional<HallOfFameDTO>& hall) {
            if (!self)
                return;
            self->_isBusy = false;
            if (result.Success && hall)
                self->Show(league, division, *hall);
        });
}

void HallOfFameScreen::Show(int league, int division, const HallOfFameDTO& hall) {
    // Set before `LoadData`, which reads the current league for the gap row.
    _currentLeague = league;
    _currentDivision = division;
    SetHeader(league, division);
    LoadData(hall);
}

void HallOfFameScreen::NextDivision() {
    // Divisions run from 0 to 4 and are shown as 1 to 5; past either end the buttons do nothing.
    if (_currentDivision + 1 <= LastDivision)
        Set(_currentLeague, _currentDivision + 1);
}

void HallOfFameScreen::PrevDivision() {
    if (_currentDivision - 1 >= 0)
        Set(_currentLeague, _currentDivision - 1);
}

void HallOfFameScreen::SetHeader(int league, int division) {
    // This league has no switching between divisions, so the buttons and the label between them
    // are hidden together.
    if (DeivisionSwitcher)
        DeivisionSwitcher->SetActive(league != static_cast<int>(QLeague::dovra));
    if (DivisionLabel)
        DivisionLabel->SetText(Translate("MainMenu/HallOfFame/DivisionLabel", division + 1));
    for (std::size_t i = 0; i < LeagueMarks.size(); ++i)
        if (LeagueMarks[i])
            LeagueMarks[i]->SetActive(static_cast<int>(i) == league);
}

void HallOfFameScreen::LoadData(const HallOfFameDTO& hall) {
    _data.clear();
    if (Scroller && Scroller->DataSource() != this)
        Scroller->SetDataSource(this);
    // The own row is found by comparing ids with the rating stored in the preferences, not by a
    // mark in the answer.
    const std::string ownId = Managers::Instance()->Preferences()->GetUserRating().Id;
    const auto row = [&](const UserRating& user) {
        return HallOfFameItemData{.Type = user.Id == ownId ? HallOfFameItemData::Own : HallOfFameItemData::Other,
                                  .UserRating = user};
    };
    for (const UserRating& user : hall.Top)
        _data.push_back(row(user));
    if (!hall.Top.empty()) {
        const int last = hall.Top.back().DivisionRank;
        // Counts the players between the two parts. If the top ends at rank 10 and the segment
        // starts at 41, the gap is 30; if it starts at 11, the gap is 0 and no row is added.
        // Without a segment the gap runs to the end of the division: 50 players leave 40.
        const int gap = hall.Segment.empty() ? hall.DivisionSize - last : hall.Segment.front().DivisionRank - last - 1;
        if (gap > 0)
            _data.push_back({.Type = HallOfFameItemData::Gap,
                             .League = static_cast<QLeague>(_currentLeague),
                             .Count = gap});
    }
    const std::size_t segment = std::min<std::size_t>(hall.Segment.size(), MaxSegmentRows);
    for (std::size_t i = 0; i < segment; ++i)
        _data.push_back(row(hall.Segment[i]));

    if (!Scroller)
        return;
    // The list asks for the number of rows and their cells again, so `_data` has to be complete by
    // now.
    Scroller->ReloadData();
    // Searches from the end, so a user listed in both the top and the segment is shown in the
    // segment. Index 0 is left out: an own row in first place causes no jump.
    for (int i = static_cast<int>(_data.size()) - 1; i > 0; --i)
        if (_data[i].Type == HallOfFameItemData::Own) {
            Scroller->JumpToDataIndex(i, 0, OwnRowOffset, true);
            break;
        }
}

CellView& HallOfFameScreen::GetCellView(VirtualList& list, int dataIndex, int) {
    // The list supplies the cell, which may have shown another row before, so it is filled anew
    // each time.
    HallOfFameItemView& cell = list.GetCellView(*CellTemplate);
    cell.GetGameObject().SetName("Cell " + std::to_string(dataIndex));
    cell.SetData(_data[dataIndex]);
    return cell;
}

} // namespace qv
