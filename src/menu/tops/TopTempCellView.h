#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserRating.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

#include <optional>

namespace qv {

struct TopTempCellData {
    UserRating Rating;
    int Score = 0;
    bool Main = false; // The signed-in user's row.
    int Place = 0;     // Shown place, from 1.
};

// A row of a temporary top, a place cell or the own row: place, avatar with frame, name, score and achievements. A
// click opens the user's profile.
class TopTempCellView : public platform::CellView {
public:
    platform::Ref<platform::Text> Rank; // May be absent.
    platform::Ref<SpriteNormalizer> Avatar;
    platform::SpritePtr Transparent;
    platform::Ref<platform::Image> Frame;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> Username;
    platform::Ref<platform::Text> Score;
    std::vector<platform::Ref<platform::Image>> Achievements;
    platform::Ref<platform::RectTransform> MainRect;
    platform::Ref<platform::GameObject> MainBackground; // Marks the signed-in user's row; may be absent.

    void Set(const UserRating& rating, int score, bool main, int place);
    void OnClick();

    const std::optional<UserRating>& Shown() const { return _rating; }

private:
    std::optional<UserRating> _rating;
};

} // namespace qv
