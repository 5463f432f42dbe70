#include "selfplay/Options.h"

#include <charconv>

namespace qv::selfplay {

namespace {

template <class Number>
bool ReadNumber(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

bool ReadValue(const std::string& option, const std::string& value, Options& options) {
    if (option == "--games")
        return ReadNumber(value, options.Games);
    if (option == "--seed")
        return ReadNumber(value, options.Seed);
    if (option == "--reload-every")
        return ReadNumber(value, options.ReloadEvery) && options.ReloadEvery > 0;
    options.Trace = value;
    return option == "--trace";
}

} // namespace

const char* const Options::Usage =
    "Usage: selfplay [OPTION...]\n"
    "  --games N         play N games (1)\n"
    "  --seed S          the first game's seed (0); each later game takes the next one\n"
    "  --trace FILE      write the whole command after each scored deal, one per line\n"
    "  --reload-every N  check save, load and save again after every Nth move (1)\n"
    "  --quiet           print only the summary\n"
    "  --timeline        instead, run the offline server through one game and print when it sends what\n";

std::optional<Options> Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--quiet")
            options.Quiet = true;
        else if (option == "--timeline")
            options.Timeline = true;
        else if (++i == arguments.size() || !ReadValue(option, arguments[i], options))
            return std::nullopt;
    }
    return options;
}

} // namespace qv::selfplay
