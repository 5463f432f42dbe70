#pragma once

#include "platform/ui/Text.h"

namespace qv {

// Picks a label's font size by the screen's proportions when it starts.
class IPadText : public platform::Component {
public:
    platform::Ref<platform::Text> Label; // Its own text when unset.
    float SizeIPad = 0;
    float SizeIPhone = 0;

private:
    void Start() override;
};

} // namespace qv
