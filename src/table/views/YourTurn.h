#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

// A banner across the table: the user's turn, or a golden round.
class YourTurn : public platform::Component {
public:
    virtual void InitYourTurn(const std::string& /*username*/) {}
    virtual void HideImmidiately() {}

    virtual void InitGoldenRound(const std::string& /*username*/) {}
    // Held `seconds`; 0 until hidden.
    virtual void Show(float /*seconds*/) {}
};

} // namespace qv
