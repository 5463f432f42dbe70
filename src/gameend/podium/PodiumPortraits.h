#pragma once

#include "core/images/SpriteNormalizer.h"
#include "engine/model/GameCommand.h"
#include "platform/ui/Text.h"

#include <array>

namespace qv {

// The faces and the final score-list totals of the players on a podium, by place - 1: the picture that the player's
// seat shows, else the player's own thumbnail, else the default picture under it.
class PodiumPortraits : public platform::Component {
public:
    std::array<platform::Ref<SpriteNormalizer>, 3> Avatars;
    std::array<platform::Ref<platform::Text>, 3> Scores;

    void Fill(const GameCommand& podium);
};

} // namespace qv
