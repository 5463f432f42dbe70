#pragma once

#include "platform/scene/Component.h"

namespace qv {

class MenuAnimator;

// The road into a rating game from the select-game screen: checks, the join request, then the automatic room's
// waiting screen or, for a game that already runs, straight into it.
class RatingGameStart : public platform::Component {
public:
    platform::Ref<qv::MenuAnimator> MenuAnimator;

    virtual void PrepareRatingGame(bool isShort);
    void PrepareRegularGame() { PrepareRatingGame(false); }
    void PrepareShortGame() { PrepareRatingGame(true); }

    // Shows why not, when not.
    bool IsNewGameAlowed() const;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
