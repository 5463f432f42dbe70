#pragma once

#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace qv {

// Has its text laid out again shortly after each enabling, by ending it with one line break.
class ForceRefreshText : public platform::Component {
public:
    platform::Ref<platform::Text> Text;

private:
    void OnEnable() override;
    void Refresh();

    std::optional<std::string> _initialText;
};

} // namespace qv
