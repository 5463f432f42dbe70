#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace qv {

// Covers the table and stops input to it while a bot plays the user's seat, or while the connection is down. Opening
// closes every menu, chat panel and popup at once. Its animator plays the look: "is open" and "hide immediately".
class UserMissedBlock : public platform::Component {
public:
    static constexpr const char* IsOpenParameter = "is open";
    static constexpr const char* HideImmediatelyParameter = "hide immediately";

    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::GameObject> GamePlayBlock; // While on, the table takes no input.

    // Blocks the table and shows the block, or the reverse. Called before the scene's first frame, it is not undone
    // by the closing that the block starts with.
    virtual void SetOpened(bool opened);
    void Show();
    void Hide();
    // Only the look: the table stays blocked.
    void HideImmediately();

    // The Recover button: asks for the seat back; the block stays until the server reports the user back.
    void OnClickRecover();

    bool IsBlocking() const;

protected:
    void Start() override;

private:
    void SetAnimatorBool(const char* name, bool value);

    bool _set = false;
};

} // namespace qv
