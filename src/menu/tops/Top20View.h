#pragma once

#include "menu/tops/TopScrollers.h"

namespace qv {

// The all-time top of 20, with the own row below the list when the user is not among them.
class Top20View : public platform::Component {
public:
    // The list's rectangle without and with the own row.
    static constexpr platform::Vector2 Listed{-112, -56};
    static constexpr platform::Vector2 WithOwnRow{-176, -24};

    platform::Ref<qv::Top20Scroller> Top20Scroller;
    platform::Ref<Top20CellView> MainItem;
    platform::Ref<platform::RectTransform> ViewRect;

    void SetData(std::vector<UserRating> ratings) { _ratings = std::move(ratings); }
    void UpdateData();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;

private:
    std::vector<UserRating> _ratings;
};

} // namespace qv
