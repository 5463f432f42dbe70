#pragma once

#include "platform/base/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Takes over the engine log while it lives, and prints what it caught if the test has failed.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> Lines(std::optional<platform::LogLevel> level = std::nullopt) const;

    // The number of lines that hold `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { _entries.clear(); }

private:
    std::vector<std::pair<platform::LogLevel, std::string>> _entries;
    platform::Log::Sink _previous;
};

} // namespace qv::test
