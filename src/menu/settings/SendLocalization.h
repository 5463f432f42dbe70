#pragma once

#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

namespace qv {

// Reports the interface language to the back end when it changes and after each sign-in; the same language is not
// reported twice, and one that failed goes again next time.
class SendLocalization : public platform::Component {
public:
    void SendLocale();

protected:
    // Both subscriptions end with the component.
    void Start() override;

private:
    void UpdateLanguage();
    void Auth_PassedAuthorization(const HttpResponseResult& result);
};

} // namespace qv
