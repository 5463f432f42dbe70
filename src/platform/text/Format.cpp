/*
 * Expands placeholders in one pass over the pattern, appending each argument's text straight to
 * the result, which is not scanned again.
 */
#include "platform/text/Format.h"

#include <charconv>

namespace qv::platform {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const char* end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if ((*at == '{' || *at == '}') && at + 1 != end && at[1] == *at) {
            text += *at++;
            continue;
        }
        if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            if (error == std::errc{} && close != end && *close == '}' && index < arguments.size()) {
                text += arguments.begin()[index].Text;
                // `close` is the closing brace, which the loop's `++at` then steps over: in
                // "{0}{1}" the scan goes on at the second "{".
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

} // namespace qv::platform
