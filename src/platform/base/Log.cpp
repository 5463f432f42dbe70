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

int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// The character at `at`, with percent-encoding undone, and how many bytes it takes.
std::pair<char, std::size_t> CharacterAt(std::string_view text, std::size_t at) {
    if (text[at] == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0)
        return {static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2])), 3};
    return {text[at], 1};
}

std::size_t Skip(std::string_view text, std::size_t at, std::string_view characters) {
    while (at < text.size()) {
        const auto [character, length] = CharacterAt(text, at);
        if (characters.find(character) == characters.npos)
            break;
        at += length;
    }
    return std::min(at, text.size());
}

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the value after "Bearer" and its blanks starts, if a bearer token starts at `at`.
std::optional<std::size_t> BearerValue(std::string_view text, std::size_t at) {
    constexpr std::string_view bearer = "bearer";
    const std::size_t after = at + bearer.size();
    if (!HasWordAt(text, at, bearer) || after >= text.size() || (text[after] != ' ' && text[after] != '\t'))
        return std::nullopt;
    return Skip(text, after, " \t");
}

Span ValueAt(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '\'')
        return {at + 1, std::min(text.find('\'', at + 1), text.size())};

    // A percent-encoded quote ends at the next one of its kind.
    if (at < text.size()) {
        if (const auto [quote, length] = CharacterAt(text, at); length > 1 && (quote == '"' || quote == '\'')) {
            std::size_t end = at + length;
            while (end < text.size() && text.find_first_of(" \t\r\n&", end) != end &&
                   CharacterAt(text, end) != std::pair(quote, length))
                ++end;
            return {at + length, end};
        }
    }

    const std::size_t quote = std::min(text.find_first_not_of('\\', at), text.size());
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

struct SecretKey {
    std::string_view Name;
    bool IsWholeWord = false; // Short names, which would otherwise be found inside other words.
};

constexpr SecretKey SecretKeys[] = {{"token"},    {"jwt"},    {"passcode"},  {"pass_code"},
                                    {"password"}, {"secret"}, {"sig", true}, {"pin", true}};

// Every word that announces a secret, "bearer" and "cookie:" too, begins with one of these, so that most positions are
// passed over at once.
constexpr std::string_view FirstLetters = "bctjpsBCTJPS";
static_assert(std::ranges::all_of(SecretKeys, [](const SecretKey& key) {
    return FirstLetters.find(key.Name.front()) != FirstLetters.npos;
}));

// The secret value announced by a word that starts at `at`.
std::optional<Span> SecretAfter(std::string_view text, std::size_t at) {
    if (FirstLetters.find(text[at]) == FirstLetters.npos)
        return std::nullopt;
    if (const auto value = BearerValue(text, at))
        return ValueAt(text, *value);

    // A cookie header's pairs are all the session's.
    if (constexpr std::string_view cookie = "cookie:"; HasWordAt(text, at, cookie)) {
        const std::size_t value = Skip(text, at + cookie.size(), " \t");
        return Span{value, std::min(text.find_first_of("\r\n", value), text.size())};
    }

    for (const auto& [key, isWholeWord] : SecretKeys) {
        if (!HasWordAt(text, at, key) || (isWholeWord && at > 0 && IsAlphanumeric(text[at - 1])))
            continue;
        const std::size_t separator = Skip(text, at + key.size(), "\\\"'] \t");
        if (separator >= text.size())
            continue;
        const auto [character, length] = CharacterAt(text, separator);
        if (character == '=' || character == ':') {
            const std::size_t value = Skip(text, separator + length, " \t");
            if (!BearerValue(text, value))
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
