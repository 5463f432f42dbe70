#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Button.h"

namespace qv {

class LoadingScreenLogic;
class MenuAnimator;

// The single-player tab of the select-game screen: a new game goes to the setup screen, a saved one continues.
class SingleplayerTab : public platform::Component {
public:
    platform::Ref<LoadingScreenLogic> LoadingScreen;
    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<platform::Button> ContinueButton;

    void NewGame();
    void ContinueGame();

    // Offline play against the saved game, through `loadingScreen`.
    static void ContinueSavedGame(LoadingScreenLogic* loadingScreen);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
};

} // namespace qv
