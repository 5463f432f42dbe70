#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace qv {

class SendEmail : public platform::Component {
public:
    // Opens a new mail to the support address.
    void SendRecoverEmail();

    // A space becomes "%20", because mail programs do not read "+" as one.
    static std::string MyEscapeURL(std::string_view text);
};

} // namespace qv
