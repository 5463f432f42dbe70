#pragma once

#include "platform/animation/Animator.h"
#include "table/services/TableLoadingScreen.h"

namespace qv {

// The full-screen cover of a scene change. Its "show" clip calls `LoadScene` once the screen is covered; the clip
// of the covered screen calls `HideLoadingScreen`, and the "hide" clip ends with `OnHideLoadingScreenComplete`.
class LoadingScreenLogic : public TableLoadingScreen {
public:
    platform::Ref<platform::Animator> Animator;

    void LounchLoading() override;
    void LoadScene();
    void HideLoadingScreen();
    void OnHideLoadingScreenComplete();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
