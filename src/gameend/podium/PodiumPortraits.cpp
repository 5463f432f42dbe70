/*
 * Puts faces and final totals on the podium's columns. `Fill` walks the seat-to-place results,
 * turns places 1 to 3 into column indexes, and for each face tries the picture shown at the table,
 * then the player's thumbnail, then the default picture.
 */
#include "gameend/podium/PodiumPortraits.h"

#include "core/images/ImagesLoaderManager.h"
#include "platform/text/Localization.h"
#include "table/Quorvane.h"
#include "table/views/PlayerView.h"

namespace qv {

using namespace platform;

namespace {

const UserItem* PlayerAt(const GameCommand& podium, int seat) {
    for (const auto& player : podium.Players)
        if (player && player->Position == seat)
            return player.get();
    return nullptr;
}

// Null when there is no table, no view for the seat or no avatar on it, which sends `Fill` on to
// the thumbnail.
SpritePtr SeatPicture(int seat) {
    const PlayerView* view = Quorvane::Instance ? Quorvane::Instance->GetPlayer(seat) : nullptr;
    return view && view->Avatar ? view->Avatar->CurrentSprite() : nullptr;
}

} // namespace

void PodiumPortraits::Fill(const GameCommand& podium) {
    for (const auto& [seat, place] : podium.Result) {
        // Other places have no column, and the check keeps `place - 1` inside the three-element
        // arrays.
        if (place < 1 || place > 3)
            continue;
        const std::size_t c = static_cast<std::size_t>(place - 1);
        if (const Ref<SpriteNormalizer>& avatar = Avatars[c]) {
            const UserItem* player = PlayerAt(podium, seat);
            // A missing player or thumbnail becomes an empty string, which like "0" counts as no
            // picture to load.
            const std::string thumb = player && player->AvatarThumb ? *player->AvatarThumb : std::string();
            if (const SpritePtr shown = SeatPicture(seat))
                avatar->SpriteNormalize(shown);
            else if (!thumb.empty() && thumb != "0" && ImagesLoaderManager::Instance())
                ImagesLoaderManager::Instance()->LoadImg(thumb, avatar.Get());
            else
                avatar->Hide(); // The default picture under it shows.
        }
        if (const Ref<Text>& score = Scores[c]) {
            const auto total = podium.ScoreList.TotalScore().find(seat);
            // A seat that is absent from the totals shows 0.
            score->SetText(Translate("GamePlay/Podium/FinalScore",
                                     total != podium.ScoreList.TotalScore().end() ? total->second : 0));
        }
    }
}

} // namespace qv
