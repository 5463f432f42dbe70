#pragma once

#include "backend/records/AuthParams.h"
#include "platform/scene/Component.h"

namespace qv {

// What the provider handlers share: the overlay that blocks input while they wait, and the hand-over of a
// credential to the accounts manager.
class SignInHandler : public platform::Component {
public:
    platform::Ref<platform::GameObject> Block;

    void ShowBlock();
    void HideBlock();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

    // Signs up, or links to the signed-in profile. False when the accounts manager is busy and would drop the
    // request: the overlay is then hidden at once.
    bool SignUp(const AuthParams& params);
    bool Append(const AuthParams& params);

    static std::string DeviceId();

private:
    bool Admit();
};

} // namespace qv
