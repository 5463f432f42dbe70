#pragma once

#include "core/feedback/ImageHighlight.h"
#include "core/records/UserItem.h"
#include "engine/score/ScoreList.h"
#include "gameend/scorelist/ScoreListScroller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <vector>

namespace qv {

using ScoreListPlayers = std::vector<std::shared_ptr<UserItem>>;

// One style of the score list panel: a header with a column per seat (name, counters, total) over the style's
// row list. The three styles differ only in their rows.
class ScoreListStyleView : public platform::Component {
public:
    static constexpr platform::Color RecordTotalColor{1, 0.654902f, 0.2313726f, 1};
    static constexpr platform::Color TotalColor{0.1215686f, 0.2784314f, 0.6f, 1};

    template <class T>
    using Columns = std::array<platform::Ref<T>, 3>;

    Columns<platform::Text> Usernames;
    Columns<platform::Text> Bolts;
    Columns<platform::Text> Surrs;
    Columns<platform::Text> Barrels;
    Columns<platform::Text> BarrelFails;
    Columns<platform::Text> Totals;
    Columns<platform::GameObject> TotalsNormal;
    Columns<platform::GameObject> TotalsBarrel;
    platform::Ref<ScoreListScroller> Scroller;
    platform::Ref<platform::GameObject> Container;
    platform::Ref<ImageHighlight> BotShadow;

    // Fills the header and loads the rows; they show on `Reload`.
    void UpdateList(const ScoreListPlayers& players, const ScoreList& scoreList, int gameLeader);
    void Reload();
    void Clear();

    // Wired to the row list's scrolling.
    void OnChangeScrollValue();

private:
    void SetTotal(int column, int total);
};

class ScoreListSimple : public ScoreListStyleView {};
class ScoreListStandard : public ScoreListStyleView {};
class ScoreListAlt : public ScoreListStyleView {};

} // namespace qv
