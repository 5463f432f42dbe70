#pragma once

#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

namespace qv {

// Shows the popup for a banned account.
class HandleAuthErrors : public platform::Component {
public:
    static constexpr int BannedCode = 10;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFailedAuthorization(const HttpResponseResult& result);
};

} // namespace qv
