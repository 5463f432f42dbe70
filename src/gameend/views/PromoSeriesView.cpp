/*
 * Shows the state of a promotion series: a hint, a mark for each game and a glow on the latest
 * win. The series size picks the set of marks, 3 for the division and 5 for the legion; outside a
 * series everything but the marks is hidden.
 */
#include "gameend/views/PromoSeriesView.h"

#include "gameend/views/OptionalViews.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;

// A layout may have fewer marks than the series has games; indices past the end are ignored.
void SetActive(const std::vector<Ref<GameObject>>& marks, int i, bool active) {
    if (i < static_cast<int>(marks.size()))
        SetActive(marks[i], active);
}

} // namespace

void PromoSeriesView::Set(const PromoParams& promo, QLeague league, int division) {
    // Switched off first, because the loop below turns it on just for a win in the newest game.
    SetActive(PromoGlow, false);
    if (!promo.PromoGame) {
        SetActive(PromoLegion, false);
        SetActive(PromoDivision, false);
        if (HintLabel)
            HintLabel->GetGameObject().SetActive(false);
        return;
    }
    SetActive(PromoLegion, promo.PromoSize == 5);
    SetActive(PromoDivision, promo.PromoSize == 3);

    // From `dovra` upwards there is no next league to name, so the hint is hidden. Types other
    // than 0 and 1 leave it as it was.
    if (HintLabel) {
        if (promo.PromoType == 0) {
            HintLabel->GetGameObject().SetActive(true);
            HintLabel->SetText(Translate("MainMenu/Profile/PromoDivisionMutable", division + 2, promo.PromoWinCount,
                                         promo.PromoSize));
        } else if (promo.PromoType == 1 && league < QLeague::dovra) {
            const auto next = static_cast<QLeague>(static_cast<int>(league) + 1);
            HintLabel->GetGameObject().SetActive(true);
            HintLabel->SetText(Translate("MainMenu/Profile/PromoLeagueMutable",
                                         Translate("Common/LeaguesGenitive/" + std::string(EnumName(next))),
                                         promo.PromoWinCount, promo.PromoSize));
        } else if (promo.PromoType == 1) {
            HintLabel->GetGameObject().SetActive(false);
        }
    }

    if (promo.PromoSize != 3 && promo.PromoSize != 5)
        return;
    const bool isDivision = promo.PromoSize == 3;
    const auto& wins = isDivision ? WinsDivision : WinsLegion;
    const auto& losses = isDivision ? LoosesDivision : LoosesLegion;
    const auto& next = isDivision ? NextDivision : NextLegion;
    const int played = static_cast<int>(promo.PromoHistory.size());
    // Each mark is cleared before it is set, so nothing remains from an earlier series. With size
    // 5 and a history of win, loss, win, marks 0 to 2 show the results, mark 3 shows as next, mark
    // 4 stays blank and the glow sits on mark 2.
    for (int i = 0; i < promo.PromoSize; ++i) {
        SetActive(wins, i, false);
        SetActive(losses, i, false);
        SetActive(next, i, false);
        if (i < played) {
            const bool won = promo.PromoHistory[i];
            SetActive(won ? wins : losses, i, true);
            if (won && i == played - 1 && PromoGlow && i < static_cast<int>(wins.size()) && wins[i]) {
                PromoGlow->GetTransform().SetPosition(wins[i]->GetTransform().Position());
                PromoGlow->SetActive(true);
            }
        } else if (i == played) {
            SetActive(next, i, true);
        }
    }
}

} // namespace qv
