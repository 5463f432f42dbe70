#pragma once

#include "engine/model/GameCommand.h"

#include <string_view>

namespace qv {

// Development scenes of the end of a game: the four screens before the podium, the podium of each room type and
// block kind, over the score list, mid-count, and the two alternative screens.
struct PodiumDemo {
    // The final records the scenes show, in "Demo/Podium": "rating", "rating-deflation", "promo-start",
    // "promo-win", "promo-lose", "free-room", "single-player".
    static GameCommand Record(std::string_view name);

    // The catalogue's achievements that the records name: "a1" to "a3".
    static constexpr const char* Catalogue =
        R"({"achievements": [{"id": "a1", "codename": "first_win"}, {"id": "a2", "codename": "marathon"},)"
        R"( {"id": "a3", "codename": "golden_round"}]})";

    static void Register();
};

} // namespace qv
