/*
 * Puts a sink of its own into the engine log, stores each line with its level, and answers the
 * test's questions from that store.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace qv::test {

using namespace platform;

// The sink holds `this`, so the object has to stay where it is while installed.
LogCapture::LogCapture()
    : _previous(Log::SetSink([this](LogLevel level, const std::string& line) { _entries.emplace_back(level, line); })) {
}

LogCapture::~LogCapture() {
    // Restored first, so that no later line reaches a capture that is going away.
    Log::SetSink(_previous);
    if (testing::Test::HasFailure())
        for (const auto& [level, line] : _entries)
            std::cerr << "log: " << line << '\n';
}

std::vector<std::string> LogCapture::Lines(std::optional<LogLevel> level) const {
    std::vector<std::string> lines;
    for (const auto& entry : _entries)
        if (!level || entry.first == *level)
            lines.push_back(entry.second);
    return lines;
}

int LogCapture::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line that holds the text twice counts once, and an empty
    // text matches every line.
    return static_cast<int>(std::ranges::count_if(
        _entries, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }));
}

} // namespace qv::test
