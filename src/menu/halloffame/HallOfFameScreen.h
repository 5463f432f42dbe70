#pragma once

#include "backend/records/HallOfFameDTO.h"
#include "menu/halloffame/HallOfFameItemView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/VirtualList.h"

namespace qv {

// The hall of fame: one division's top, a gap row for the players between, and the segment around the user with the
// own row in view. It starts from the user's own rating, which also fills the slider.
class HallOfFameScreen : public platform::Component, public platform::ListDataSource {
public:
    static constexpr float CellSize = 80;
    static constexpr float SliderPoints = 12000;
    static constexpr int MaxSegmentRows = 100;
    static constexpr int LastDivision = 4;
    static constexpr float OwnRowOffset = -2.8f;

    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<HallOfFameItemView> CellTemplate;
    platform::Ref<platform::Slider> ProgressSlider;
    std::vector<platform::Ref<platform::GameObject>> LeagueMarks; // By `QLeague`.
    platform::Ref<platform::Text> DivisionLabel;
    platform::Ref<platform::GameObject> DeivisionSwitcher;

    void OnOpened();
    void SetProgress();
    void Set(int league, int division);
    void NextDivision();
    void PrevDivision();
    void SetLeague(int league) { Set(league, LastDivision); }
    void SetSlider(float points);
    void Clear();

    // Shows an answer for that league and division: the header and the rows.
    void Show(int league, int division, const HallOfFameDTO& hall);

    int CurrentLeague() const { return _currentLeague; }
    int CurrentDivision() const { return _currentDivision; }
    const std::vector<HallOfFameItemData>& Rows() const { return _data; }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void SetHeader(int league, int division);
    void LoadData(const HallOfFameDTO& hall);

    std::vector<HallOfFameItemData> _data;
    int _currentLeague = static_cast<int>(QLeague::gold);
    int _currentDivision = 1;
    bool _isBusy = false;
};

} // namespace qv
