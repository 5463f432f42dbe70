/*
 * Draws a row of a temporary top and opens the user's profile when it is clicked. Set keeps the
 * rating it drew, and OnClick takes the user id from that copy, so a click before the first Set
 * does nothing.
 */
#include "menu/tops/TopTempCellView.h"

#include "core/debug/QDebug.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/popups/PopupController.h"
#include "core/text/NumberExteneded.h"
#include "menu/tops/TopRowParts.h"
#include "platform/Engine.h"
#include "table/services/UserProfiles.h"

namespace qv {

using namespace platform;

void TopTempCellView::Set(const UserRating& rating, int score, bool main, int place) {
    _rating = rating;
    if (Rank)
        Rank->SetText(std::to_string(place));
    TopRowParts::SetAvatar(Avatar.Get(), Transparent, rating.AvatarThumb());
    // The frame's rectangle is asked for only when a frame is set; the manager gets null
    // otherwise.
    if (SceneDLCManager::Instance)
        SceneDLCManager::Instance->SetAvatarFrame(rating.AvatarFrameId(), rating.League, Frame.Get(),
                                                  Frame ? Frame->GetRectTransform() : nullptr, LeagueMark.Get(),
                                                  nullptr, 0.5f);
    TopRowParts::SetName(Username.Get(), rating.Username());
    if (Score)
        Score->SetText(NumberExteneded::ToSignedString(score));
    if (MainBackground)
        MainBackground->SetActive(main);
    // With true, an entry without an id stops the filling and is logged, as is one the catalogue
    // does not know.
    TopRowParts::Fill(Achievements, rating, true);
}

void TopTempCellView::OnClick() {
    // Checked up front because the popup needs all of these: a user id, a rectangle to pass along
    // and the controller itself.
    if (!_rating || _rating->Id.empty() || !MainRect || !PopupController::Instance)
        return;
    // Looked up on each click, not stored; without the service the click ends in a log entry.
    const UserProfiles* profiles = Engine::Current().Find<UserProfiles>();
    if (!profiles) {
        QDebug::Log("TopTempCellView OnClick: no profile popup for " + _rating->Id);
        return;
    }
    PopupController::Instance->ShowPopup(PopupType::UserProfile, profiles->ProfileArgs(_rating->Id), *MainRect);
}

} // namespace qv
