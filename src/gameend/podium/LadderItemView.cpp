/*
 * Fills one ladder row from a rating record, passing over widgets that are unset and giving the
 * row its own background colour when it is `main`.
 */
#include "gameend/podium/LadderItemView.h"

namespace qv {

using namespace platform;

void LadderItemView::Set(const UserRating& user, bool main) {
    if (Background)
        Background->SetColor(main ? MainColor : NormalColor);
    if (Place)
        Place->SetText(std::to_string(user.DivisionRank));
    if (Name) {
        Name->RichText = false; // Names show as they stand.
        Name->SetText(user.Username());
    }
    if (Rating)
        Rating->SetText(std::to_string(user.Rating));
}

} // namespace qv
