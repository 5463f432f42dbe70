/*
 * Moves a score list header between three and four top lines. Each header supplies a table of
 * moves, and the shared base either tweens those targets together or sets their values at once.
 * Switch picks the direction from its flag and then flips it, and both directions replace the same
 * sequence.
 */
#include "gameend/scorelist/ScoreListAddTopLines.h"

#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

void ScoreListTopLinesToggle::Switch() {
    if (_is3Lines)
        Show4Lines();
    else
        Show3Lines();
    _is3Lines = !_is3Lines;
}

namespace {

// Only the y of a position or the height of a size changes.
Tween Linear(const Ref<RectTransform>& target, bool height, float value, float duration) {
    const Tween tween = height ? tween::SizeDelta(target, {target->SizeDelta.x, value}, duration)
                               : tween::AnchoredPositionY(target, value, duration);
    return tween.SetEase(Ease::Linear);
}

} // namespace

void ScoreListTopLinesToggle::Show4Lines() {
    // Ends a motion still under way, so that two sequences never drive the same targets.
    _seq.Kill();
    _seq = Sequence::Create(this);
    for (const Move& move : Moves())
        if (move.Target)
            _seq.Insert(0, Linear(move.Target, move.Height, move.FourLines, _duration));
    _seq.OnComplete([this] { SetCellsActive(true); });
}

void ScoreListTopLinesToggle::Show3Lines() {
    _seq.Kill();
    _seq = Sequence::Create(this);
    // Hidden before the rows start back up over the place of these cells.
    SetCellsActive(false);
    for (const Move& move : Moves())
        if (move.Target)
            _seq.Insert(0, Linear(move.Target, move.Height, move.ThreeLines, _duration));
}

void ScoreListTopLinesToggle::SetLinesImmediately(bool fourLines) {
    _seq.Kill();
    _seq = {};
    for (const Move& move : Moves()) {
        if (!move.Target)
            continue;
        const float value = fourLines ? move.FourLines : move.ThreeLines;
        (move.Height ? move.Target->SizeDelta : move.Target->AnchoredPosition).y = value;
    }
    SetCellsActive(fourLines);
}

void ScoreListTopLinesToggle::SetCellsActive(bool active) {
    for (GameObject* cell : {Cell1.Get(), Cell2.Get(), Cell3.Get()})
        if (cell)
            cell->SetActive(active);
}

// The height shrinks by twice the drop in y, which about a centre pivot lowers the top edge and
// holds the bottom one. Here the top goes from -48 - 148 = -196 to about -231.9, while the bottom
// stays at -48 + 148 = 100.
std::vector<ScoreListTopLinesToggle::Move> ScoreListAddTopLines::Moves() const {
    return {{TopHLine, false, -198, -233.9f},
            {MidContainer, false, -48, -65.95004f},
            {MidContainer, true, -296, -331.8999f}};
}

std::vector<ScoreListTopLinesToggle::Move> ScoreListAddTopLinesStandard::Moves() const {
    return {{TopHLine, false, -198, -233.9f},
            {MidContainer, false, -98, -115.95004f},
            {MidContainer, true, -196, -231.8999f}};
}

std::vector<ScoreListTopLinesToggle::Move> ScoreListAddTopLinesAlt::Moves() const {
    std::vector<Move> moves = {{TopH1Line, false, -208, -248}, {TopH2Line, false, -238, -278}};
    // The headings move one by one inside their strip, by the same 40 as the two rules around
    // them.
    for (const Ref<RectTransform>& bid : Bids)
        moves.push_back({bid, false, 0, -40});
    moves.push_back({MidContainer, false, -69, -89});
    moves.push_back({MidContainer, true, -338, -378});
    return moves;
}

} // namespace qv
