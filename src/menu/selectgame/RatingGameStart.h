#pragma once

#include "platform/scene/Component.h"

namespace qv {

class MenuAnimator;

// The road into a rating game from the select-game screen. As it stands it only takes the user to the waiting
// screen; joining the automatic room is the waiting screen's work.
class RatingGameStart : public platform::Component {
public:
    platform::Ref<qv::MenuAnimator> MenuAnimator;

    virtual void PrepareRatingGame(bool isShort);
    void PrepareRegularGame() { PrepareRatingGame(false); }
    void PrepareShortGame() { PrepareRatingGame(true); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
