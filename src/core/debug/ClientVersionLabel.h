#pragma once

#include "platform/ui/Text.h"

namespace qv {

// Shows the build's visible version.
class ClientVersionLabel : public platform::Component {
public:
    platform::Ref<platform::Text> Label;

private:
    void Start() override;
};

} // namespace qv
