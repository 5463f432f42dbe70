/*
 * Filters the log from before the engine is built until it is destroyed.
 */
#include "selfplay/HeadlessClient.h"

#include "app/Content.h"

#include <iostream>

namespace qv::selfplay {

using namespace platform;

HeadlessClient::HeadlessClient()
    : _previousSink(Log::SetSink([](LogLevel level, const std::string& line) {
          if (level != LogLevel::Info)
              std::cerr << line << '\n';
      })) {
    RegisterContent();
}

HeadlessClient::~HeadlessClient() {
    // Reset first, so that messages logged during shutdown are still filtered.
    _engine.reset();
    Log::SetSink(std::move(_previousSink));
}

} // namespace qv::selfplay
