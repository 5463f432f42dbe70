#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace qv {

class MenuAnimator;
class RatingGameStart;

// Takes the user straight into a new rating game when the game scene was left with "Play again", and back to the
// single-player setup when a single-player game was left without a profile.
class MenuSceneLoaded : public platform::Component {
public:
    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<qv::RatingGameStart> RatingGameStart;

protected:
    void Awake() override;

private:
    void OnSceneLoaded(const std::string& scene);
};

} // namespace qv
