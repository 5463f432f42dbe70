/*
 * Draws the temporary top kept in _top onto widgets that already exist. Enabling the view with a
 * top set schedules UpdateData by name a moment later and starts the countdown at once; UpdateData
 * then fills the place cells, the scrolled rest, the own row and the prizes. SetData only stores,
 * so a redraw needs UpdateData or a fresh enabling.
 */
#include "menu/tops/TopTempView.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/EnumNames.h"
#include "core/text/StringExtended.h"
#include "menu/tops/TopRowParts.h"
#include "platform/Engine.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Culture.h"
#include "platform/text/Localization.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

void TopTempView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Invoke in OnEnable finds the method by this string, so the two must stay the same.
    methods.Add("UpdateData", &TopTempView::UpdateData);
}

void TopTempView::OnEnable() {
    if (!_top)
        return;
    Invoke("UpdateData", 0.01f);
    UpdateTimer();
}

void TopTempView::SetViewRect(Vector2 rect) {
    if (!ViewRect)
        return;
    // The pair is not a point: x changes the height and y the vertical position. WithOwnRow {-64,
    // 32} makes a centred rect 64 shorter and lifts it by 32, so the top edge stays put and 64 are
    // freed below.
    ViewRect->SizeDelta.y = rect.x;
    ViewRect->AnchoredPosition.y = rect.y;
}

void TopTempView::UpdateTimer() {
    if (!Timer || !_top)
        return;
    Timer->SetTimeLeft(_top->FinishedAt - Service<Clock>().UtcNow());
    Timer->Run();
}

void TopTempView::DrawEmpty() {
    for (const Ref<TopTempCellView>& item : Items)
        SetActive(item, false);
    SetActive(MainItem, false);
    SetViewRect(Listed);
    if (TopTempScroller)
        TopTempScroller->SetData({});
    for (const Ref<TopReward>& reward : Rewards)
        SetActive(reward, false);
    if (Timer) {
        Timer->Stop();
        if (Timer->lblTimer)
            Timer->lblTimer->SetText("");
    }
}

void TopTempView::UpdateData() {
    if (!_top) {
        DrawEmpty();
        return;
    }
    const TemporaryTopDTO& top = *_top;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const Culture& culture = Culture::Of(EnumName(preferences.CurrentLanguage()));
    const std::string month = StringExtended::FirstCharToUpper(culture.FormatDate(top.StartedAt, "MMMM"));
    for (const Ref<Text>& tab : {TabTitle, TabTitle2})
        if (tab)
            tab->SetText(month);
    if (Title)
        Title->SetText(Translate("MainMenu/Top20/BestMonthTitle", culture.FormatDate(top.StartedAt, "MMMM yyyy")));

    for (std::size_t i = 0; i < Items.size(); ++i) {
        const bool listed = i < top.UserList.size();
        SetActive(Items[i], listed);
        if (listed && Items[i])
            Items[i]->Set(top.UserList[i], i < top.ScoreList.size() ? top.ScoreList[i] : 0, false,
                          static_cast<int>(i) + 1);
    }

    const UserRating own = preferences.GetUserRating();
    bool listed = false;
    std::vector<TopTempCellData> rest;
    // Runs over the whole list, so that an own place among the first three also suppresses the own
    // row. Index 3 is the first to go to the scroller and shows place 4.
    for (std::size_t i = 0; i < top.UserList.size(); ++i) {
        const bool main = top.UserList[i].Id == own.Id;
        listed = listed || main;
        if (i >= 3)
            rest.push_back({top.UserList[i], i < top.ScoreList.size() ? top.ScoreList[i] : 0, main,
                            static_cast<int>(i) + 1});
    }
    if (TopTempScroller)
        TopTempScroller->SetData(std::move(rest));

    // Rank counts from 0 and a negative one hides the row: 24 is shown as 25, -1 not at all.
    const bool ownRow = !listed && top.Rank >= 0;
    SetActive(MainItem, ownRow);
    SetViewRect(ownRow ? WithOwnRow : Listed);
    if (ownRow && MainItem)
        MainItem->Set(own, top.Score, true, top.Rank + 1);

    UpdateTimer();
    SetRewards(top.RewardIds);
}

void TopTempView::SetRewards(const std::vector<std::string>& ids) {
    // More ids than slots show no prize: 4 ids with 3 slots give a count of 0. Two ids show the
    // first separator, three show both.
    const std::size_t count = ids.size() <= Rewards.size() ? ids.size() : 0;
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        if (!Rewards[i])
            continue;
        if (i < count)
            Rewards[i]->Set(ids[i]);
        else
            Rewards[i]->GetGameObject().SetActive(false);
    }
    SetActive(RewardSeparators[0], count >= 2);
    SetActive(RewardSeparators[1], count == 3);
}

} // namespace qv
