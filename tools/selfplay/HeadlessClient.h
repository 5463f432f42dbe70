#pragma once

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace qv::selfplay {

// An engine with the client's managers and an in-memory store, whose log shows only errors.
class HeadlessClient {
public:
    HeadlessClient();
    HeadlessClient(const HeadlessClient&) = delete;
    ~HeadlessClient();

private:
    platform::Log::Sink _previousSink;
    platform::Engine _engine;
};

} // namespace qv::selfplay
