/*
 * Turns the stored ratings into numbered cells for the list and decides whether the user needs a
 * separate row. Activation schedules the drawing shortly afterwards, and only if there are ratings
 * to draw.
 */
#include "menu/tops/Top20View.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void Top20View::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("UpdateData", &Top20View::UpdateData);
}

void Top20View::OnEnable() {
    if (!_ratings.empty())
        Invoke("UpdateData", 0.01f);
}

void Top20View::UpdateData() {
    std::vector<Top20CellData> cells;
    cells.reserve(_ratings.size());
    for (std::size_t i = 0; i < _ratings.size(); ++i)
        cells.push_back({static_cast<int>(i) + 1, _ratings[i]});
    if (Top20Scroller)
        Top20Scroller->SetData(std::move(cells));

    // The own rating comes from the preferences and is matched by id, so a differing name or score
    // does not produce a second row.
    const UserRating own = Managers::Instance()->Preferences()->GetUserRating();
    const bool listed = std::ranges::any_of(_ratings, [&](const UserRating& each) { return each.Id == own.Id; });
    if (MainItem)
        MainItem->GetGameObject().SetActive(!listed);
    // x goes to the height and y to the vertical position. With the own row the height offset is
    // -176 instead of -112, which makes the list 64 units shorter.
    const Vector2 rect = listed ? Listed : WithOwnRow;
    if (ViewRect) {
        ViewRect->SizeDelta.y = rect.x;
        ViewRect->AnchoredPosition.y = rect.y;
    }
    if (!listed && MainItem)
        MainItem->SetData({own.TotalRank, own});
}

} // namespace qv
