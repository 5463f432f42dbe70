#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace qv {

// A score list header that shows a fourth line on request: its rules and the rows move down to make room, in
// 0.1 s. The fourth line's cells show once the move has ended, and hide at once when it goes.
class ScoreListTopLinesToggle : public platform::Component {
public:
    platform::Ref<platform::GameObject> Cell1;
    platform::Ref<platform::GameObject> Cell2;
    platform::Ref<platform::GameObject> Cell3;
    platform::Ref<platform::RectTransform> MidContainer;

    // Called by the control in the header.
    void Switch();
    void Show3Lines();
    void Show4Lines();

    bool Is3Lines() const { return _is3Lines; }

protected:
    // An anchored y, or the height of a size delta, with its value for three and for four lines.
    struct Move {
        platform::Ref<platform::RectTransform> Target;
        bool Height = false;
        float ThreeLines = 0;
        float FourLines = 0;
    };
    virtual std::vector<Move> Moves() const = 0;

    void SetLinesImmediately(bool fourLines);

private:
    void SetCellsActive(bool active);

    bool _is3Lines = true;
    platform::Sequence _seq;
    float _duration = 0.1f;
};

// The toggle of the Simple header.
class ScoreListAddTopLines : public ScoreListTopLinesToggle {
public:
    platform::Ref<platform::RectTransform> TopHLine;

    void Show3LinesImmediately() { SetLinesImmediately(false); }
    void Show4LinesImmediately() { SetLinesImmediately(true); }

protected:
    std::vector<Move> Moves() const override;
};

// The Standard header's: the same rule, over rows that reach the panel's bottom.
class ScoreListAddTopLinesStandard : public ScoreListAddTopLines {
protected:
    std::vector<Move> Moves() const override;
};

// The Alt header's, with the column headings of the bids between two rules.
class ScoreListAddTopLinesAlt : public ScoreListTopLinesToggle {
public:
    std::vector<platform::Ref<platform::RectTransform>> Bids;
    platform::Ref<platform::RectTransform> TopH1Line;
    platform::Ref<platform::RectTransform> TopH2Line;

protected:
    std::vector<Move> Moves() const override;
};

} // namespace qv
