#pragma once

#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

namespace qv {

// Guards a scene that can be entered without the start scene: checks the stored session unless the user is signed
// in, and sends the user to "authorization" when there is no usable session.
class SessionChecker : public platform::Component {
public:
    static inline platform::Ref<SessionChecker> instance;

    static constexpr float RetryDelay = 3;

    void CheckToken();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void OnPassedAuthorization(const HttpResponseResult& result);
    void OnFailedVerifyToken(const HttpResponseResult& result);
    void GoToAuthorization();
    void Unsubscribe();
};

} // namespace qv
