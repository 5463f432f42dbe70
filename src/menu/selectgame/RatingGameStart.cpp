#include "menu/selectgame/RatingGameStart.h"

#include "core/debug/QDebug.h"
#include "menu/navigation/MenuAnimator.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void RatingGameStart::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("PrepareRegularGame", &RatingGameStart::PrepareRegularGame);
    methods.Add("PrepareShortGame", &RatingGameStart::PrepareShortGame);
}

void RatingGameStart::PrepareRatingGame(bool isShort) {
    QDebug::Log(std::string("RatingGameStart PrepareRatingGame ") + (isShort ? "True" : "False"));
    if (MenuAnimator)
        MenuAnimator->SelectGameToPrepareGame();
}

} // namespace qv
