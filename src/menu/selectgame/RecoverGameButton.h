#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

class LoadingScreenLogic;

// The resume button: recovers the user's running rating game and hands it to the game scene.
class RecoverGameButton : public platform::Component {
public:
    platform::Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;

    // With a game, shows the button; with none, hides it and keeps the game it had.
    void SetCurrentGame(const std::optional<std::string>& gameid);
    void RecoverGame();

    const std::string& CurrentGame() const { return _recoverGameid; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::string _recoverGameid;
};

} // namespace qv
