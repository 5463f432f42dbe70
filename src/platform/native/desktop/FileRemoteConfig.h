#pragma once

#include "platform/native/RemoteConfig.h"

namespace qv::platform {

// Fetches from a file of the data folder: one JSON object of booleans. Without the file there are no values; with
// anything else in it the fetch fails.
class FileRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* FileName = "remote-config.json";

private:
    void Download(std::function<void(const RemoteAnswer&)> done) override;
};

} // namespace qv::platform
