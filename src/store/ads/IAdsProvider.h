#pragma once

#include <functional>
#include <string>

namespace qv {

// One network's rewarded videos.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    // `onLoaded` hears each load: true when a video came, false when loading failed.
    virtual void Setup(std::function<void(bool)> onLoaded) = 0;
    // `onFinished` hears true when the user earned the reward and false when no reward came with this call.
    virtual void Show(const std::string& placementName, std::function<void(bool)> onFinished) = 0;
    virtual bool IsReady() = 0;
};

} // namespace qv
