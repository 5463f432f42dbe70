/*
 * Parses and writes JSON through nlohmann, set so that malformed text gives none and invalid UTF-8
 * is replaced, where the library would by default throw. The raw text is scanned for depth before
 * the parser builds a tree.
 */
#include "platform/data/Json.h"

namespace qv::platform {

namespace {

constexpr int MaxDepth = 128;
constexpr int NoIndent = -1;
constexpr int IndentWidth = 2;

std::string Write(const Json& tree, int indent) {
    return tree.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Brackets inside strings do not count, and a backslash there skips the next character, so an
// escaped quote does not end the string.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MaxDepth)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text))
        return std::nullopt;
    Json tree = Json::parse(text, nullptr, false);
    if (tree.is_discarded())
        return std::nullopt;
    return tree;
}

std::string WriteJson(const Json& tree) {
    return Write(tree, NoIndent);
}

std::string WriteIndentedJson(const Json& tree) {
    return Write(tree, IndentWidth);
}

} // namespace qv::platform
