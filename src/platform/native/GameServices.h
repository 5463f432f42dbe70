#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv::platform {

class GameServices {
public:
    // Runs on a later frame; there is no error when the services have started.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    static std::unique_ptr<GameServices> CreateDefault();
    virtual ~GameServices() = default;

    virtual void Initialize(const std::string& environment, Callback callback) = 0;
};

} // namespace qv::platform
