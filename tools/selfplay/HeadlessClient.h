#pragma once

#include "platform/Engine.h"
#include "platform/base/Log.h"

#include <optional>

namespace qv::selfplay {

// An engine with the client's managers and an in-memory store, whose log shows only warnings and errors.
class HeadlessClient {
public:
    HeadlessClient();
    HeadlessClient(const HeadlessClient&) = delete;
    ~HeadlessClient();

private:
    platform::Log::Sink _previousSink;
    std::optional<platform::Engine> _engine{std::in_place};
};

} // namespace qv::selfplay
