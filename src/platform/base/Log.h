#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv::platform {

enum class LogLevel { Info, Warning, Error };

// The always-on engine log: standard error unless a sink is set. Every line passes through `Redact`. Any thread may
// write; the sink sees one line at a time.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // The line as standard error shows it: warnings and errors are marked.
    static std::string Marked(LogLevel level, std::string_view line);

    // Returns the sink it replaces. An empty sink means standard error.
    static Sink SetSink(Sink sink);

    // Masks bearer tokens, cookie headers and the values of keys that end in "token", "jwt", "passcode",
    // "pass_code", "password" or "secret", or are "sig" or "pin", in URLs, forms and JSON (with either quote, nested
    // in a JSON string, or percent-encoded).
    static std::string Redact(std::string_view text);
};

} // namespace qv::platform
