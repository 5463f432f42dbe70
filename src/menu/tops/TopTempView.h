#pragma once

#include "backend/records/TemporaryTopDTO.h"
#include "core/text/widgets/TimerTranslated.h"
#include "menu/tops/TopReward.h"
#include "menu/tops/TopScrollers.h"

#include <array>
#include <optional>

namespace qv {

// A temporary top (the month's or the day's): its first places, the rest in a list, the own row, the countdown and
// the prizes.
class TopTempView : public platform::Component {
public:
    static constexpr platform::Vector2 Listed{0, 0};
    static constexpr platform::Vector2 WithOwnRow{-64, 32};

    platform::Ref<platform::Text> TabTitle;  // May be absent.
    platform::Ref<platform::Text> TabTitle2; // May be absent.
    platform::Ref<platform::Text> Title;     // May be absent.
    platform::Ref<TopTempCellView> MainItem;
    platform::Ref<platform::RectTransform> ViewRect;
    platform::Ref<qv::TopTempScroller> TopTempScroller;
    std::vector<platform::Ref<TopTempCellView>> Items;
    platform::Ref<TimerTranslated> Timer;
    std::array<platform::Ref<TopReward>, 3> Rewards;
    std::array<platform::Ref<platform::GameObject>, 2> RewardSeparators;

    void SetData(std::optional<TemporaryTopDTO> top) { _top = std::move(top); }
    bool HasTop() const { return _top.has_value(); }
    void UpdateData();
    void SetRewards(const std::vector<std::string>& ids);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;

private:
    void UpdateTimer();
    void DrawEmpty();
    void SetViewRect(platform::Vector2 rect);

    std::optional<TemporaryTopDTO> _top;
};

} // namespace qv
