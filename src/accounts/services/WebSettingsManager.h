#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Remote configuration. Only its start-up is built so far.
class WebSettingsManager : public Manager {
public:
    WebSettingsManager() : Manager("WebSettings Manager Init") {}
};

} // namespace qv
