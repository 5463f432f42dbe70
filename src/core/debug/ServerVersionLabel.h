#pragma once

#include "core/records/ServerVersion.h"
#include "platform/ui/Text.h"

#include <optional>

namespace qv {

// Shows the back end's version, or "null" while it keeps asking for it.
class ServerVersionLabel : public platform::Component {
public:
    platform::Ref<platform::Text> Label;

    void UpdateVersion();

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override { UpdateVersion(); }
    void Show(const std::optional<ServerVersion>& version);
};

} // namespace qv
