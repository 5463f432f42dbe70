#include "platform/base/Log.h"

#include "platform/text/Strings.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace qv::platform {

namespace {

Log::Sink currentSink;
std::recursive_mutex writing; // Recursive, for a sink that logs.

struct Span {
    std::size_t Begin;
    std::size_t End;
};

bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
    return EqualsIgnoringCase(text.substr(at, word.size()), word);
}

std::size_t Skip(std::string_view text, std::size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
}

Span ValueAt(std::string_view text, std::size_t at) {
    const std::size_t quote = Skip(text, at, "\\");
    if (quote == text.size() || text[quote] != '"')
        return {at, std::min(text.find_first_of(" \t\r\n&,;\"}]", at), text.size())};

    // The closing quote is escaped as deeply as the opening one; each escaped backslash before it adds a fixed run.
    const std::size_t depth = quote - at;
    std::size_t backslashes = 0;
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '"' && backslashes % (2 * depth + 2) == depth)
            return {quote + 1, i - depth};
        backslashes = text[i] == '\\' ? backslashes + 1 : 0;
    }
    return {quote + 1, text.size()};
}

// The secret value announced by a word that starts at `at`.
std::optional<Span> SecretAfter(std::string_view text, std::size_t at) {
    if (constexpr std::string_view bearer = "bearer "; HasWordAt(text, at, bearer))
        return ValueAt(text, at + bearer.size());

    for (const std::string_view key : {"token", "jwt", "passcode", "password", "secret"}) {
        if (!HasWordAt(text, at, key))
            continue;
        const std::size_t separator = Skip(text, at + key.size(), "\\\"] ");
        if (separator < text.size() && (text[separator] == '=' || text[separator] == ':')) {
            const std::size_t value = Skip(text, separator + 1, " ");
            if (!HasWordAt(text, value, "bearer "))
                return ValueAt(text, value);
        }
    }
    return std::nullopt;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::string safe = Redact(line);
    const std::lock_guard lock(writing);
    if (currentSink)
        currentSink(level, safe);
    else
        std::fprintf(stderr, "%s\n", Marked(level, safe).c_str());
}

std::string Log::Marked(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return prefix + std::string(line);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(writing);
    return std::exchange(currentSink, std::move(sink));
}

std::string Log::Redact(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const auto secret = SecretAfter(text, at); secret && secret->End > secret->Begin) {
            result.append(text.substr(at, secret->Begin - at)).append("***");
            at = secret->End;
        } else {
            result += text[at++];
        }
    }
    return result;
}

} // namespace qv::platform
