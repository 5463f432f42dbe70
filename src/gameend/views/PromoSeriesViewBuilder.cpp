/*
 * Builds the series widget and stores references to its parts in the view it returns. One row has
 * five game slots and the other three, and each slot stacks a win, a loss and a next picture over
 * a ring that stays on. The pictures, both rows, the glow and the hint all start hidden, so
 * showing a series means switching on its row as well as the right picture in each slot.
 */
#include "gameend/views/PromoSeriesViewBuilder.h"

#include "platform/sprites/WidgetSprites.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Won = Color::FromRgb(0x5fe07a);
constexpr Color Lost = Color::FromRgb(0xfc6b6b);
constexpr Color Next = Color::FromRgb(0xf2c14e);
constexpr Color Empty = Color::FromRgb(0x2f4a69);
constexpr float Mark = 30;
constexpr float Gap = 12;

// Appends to the three vectors in step, so the same index in each of them is the same game: index
// 0 is "Game 1".
void AddMarks(GameObject& strip, int count, std::vector<Ref<GameObject>>& wins, std::vector<Ref<GameObject>>& losses,
              std::vector<Ref<GameObject>>& next) {
    // Centres the row on the strip. Five marks at a step of 42 start at -84 and end at 84; three
    // run from -42 to 42.
    const float start = -(count - 1) * (Mark + Gap) / 2;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& slot = AddBox(strip, "Game " + n, At({start + i * (Mark + Gap), 0}, {Mark, Mark}));
        AddImage(slot, "Empty", Fill(), WidgetSprites::Ring, Empty);
        GameObject& win = AddImage(slot, "Win", Fill(), WidgetSprites::Circle, Won).GetGameObject();
        AddImage(win, "Check", Fill(Insets{7, 7, 7, 7}), WidgetSprites::Check, Color::White());
        GameObject& loss = AddImage(slot, "Loss", Fill(), WidgetSprites::Circle, Lost).GetGameObject();
        AddImage(loss, "Cross", Fill(Insets{8, 8, 8, 8}), WidgetSprites::Close, Color::White());
        // The negative insets push this ring 3 units past the slot on each side, so it is 36 wide
        // and frames the ring of 30 under it.
        GameObject& coming = AddImage(slot, "Next", Fill(Insets{-3, -3, -3, -3}), WidgetSprites::Ring, Next).GetGameObject();
        for (GameObject* mark : {&win, &loss, &coming})
            mark->SetActive(false);
        wins.push_back(win);
        losses.push_back(loss);
        next.push_back(coming);
    }
}

} // namespace

PromoSeriesView& BuildPromoSeriesView(Parent parent, std::string name, const Place& place, bool withHint) {
    auto& view = Add<PromoSeriesView>(parent, std::move(name), place);
    // First, so that it draws under the marks.
    Image& glow = AddImage(view, "Glow", At({}, {Mark + 16, Mark + 16}), WidgetSprites::Circle, Won.WithAlpha(0.35f));
    glow.GetGameObject().SetActive(false);
    view.PromoGlow = glow.GetGameObject();
    // Both rows sit at the same place, so they would overlap if both were switched on.
    GameObject& league = AddBox(view, "League Series", At(Align::Top, {0, -Mark / 2}, {5 * (Mark + Gap), Mark}));
    AddMarks(league, 5, view.WinsLegion, view.LoosesLegion, view.NextLegion);
    GameObject& division = AddBox(view, "Division Series", At(Align::Top, {0, -Mark / 2}, {3 * (Mark + Gap), Mark}));
    AddMarks(division, 3, view.WinsDivision, view.LoosesDivision, view.NextDivision);
    league.SetActive(false);
    division.SetActive(false);
    view.PromoLegion = league;
    view.PromoDivision = division;
    // Without a hint `HintLabel` stays null, and code that writes to it has to check first.
    if (withHint) {
        Text& hint = AddLabel(view, "Hint", At(Align::Top, {0, -Mark - 22}, {420, 30}), {},
                              {.Size = Theme::SmallSize, .Ink = Theme::MutedText, .Shrink = true});
        hint.GetGameObject().SetActive(false);
        view.HintLabel = hint;
    }
    return view;
}

} // namespace qv
