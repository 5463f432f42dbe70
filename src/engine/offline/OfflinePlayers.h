#pragma once

#include "engine/model/GameCommand.h"

#include <optional>
#include <vector>

namespace qv {

// Who sits at an offline table: the user from the stored profile, and bots from the build settings.
class OfflinePlayers {
public:
    static constexpr int UserSeat = 1;

    // The user and two different bots drawn at random; none when the settings have fewer than two.
    static std::optional<std::vector<UserItem>> GetUsers();

    // Gives the players of a loaded game their pictures, which a save does not hold.
    static void RestorePictures(GameCommand& state);
};

} // namespace qv
