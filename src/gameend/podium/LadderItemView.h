#pragma once

#include "core/records/profile/UserRating.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// One row of the podium's ladder: a player's place in the division, name and rating; the local player's row stands
// out.
class LadderItemView : public platform::Component {
public:
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Text> Place;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Rating;
    platform::Color NormalColor = platform::Color::White();
    platform::Color MainColor = platform::Color::White();

    void Set(const UserRating& user, bool main);
};

} // namespace qv
