/*
 * Turns the command line into an Options value. Parse walks the arguments once, and two lambdas
 * inside it fetch an option's value and check it as a number. The first mistake is put into Error
 * as a sentence and ends the walk, so a caller has to look at Error before it uses the other
 * fields.
 */
#include "selfplay/Options.h"

#include <charconv>

namespace qv::selfplay {

namespace {

// Digits only: no sign, no space, nothing after.
template <class Number>
bool ReadCount(const std::string& text, Number& number, Number least) {
    // A number too large for the type comes back as an error. The number may be written even when
    // the result is false: "12x" leaves 12 in it, but end stops at the x.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && text[0] != '-' && error == std::errc{} && end == text.data() + text.size() &&
           number >= least;
}

} // namespace

const char* const Options::Usage =
    "Usage: selfplay [OPTION...]\n"
    "  --games N         play N games (1)\n"
    "  --seed S          the first game's seed (0); each later game takes the next one\n"
    "  --trace FILE      write the whole command after each scored deal, one per line\n"
    "  --saves FILE      write the stored save after each save, one per line\n"
    "  --reload-every N  also check save, load and save of the whole state after every Nth move\n"
    "                    (without it, that is checked wherever the game is saved)\n"
    "  --quiet           print only the summary\n"
    "  --timeline        instead, run the offline server through one game and print when it sends what\n"
    "  --help            print this text\n"
    "\n"
    "Each scored deal prints a line, and each game its places:\n"
    "  seed S deal D [golden] [surrender] | bid B took T score C total O [REASON] | (seats 2 and 3 alike)\n"
    "  seed S places P1 P2 P3\n"
    "The end prints the number of games and deals, the mean and longest game, and the places of each seat.\n"
    "A broken invariant ends the run with status 1, naming the seed, the deal and the move; a wrong option with 2.\n";

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size() && options.Error.empty(); ++i) {
        const std::string& option = arguments[i];
        // Moves i onto the value, so the loop's own step then passes it. Whatever follows is
        // taken, even another option: "--trace --quiet" traces to a file named "--quiet".
        const auto value = [&] {
            if (++i < arguments.size())
                return arguments[i];
            options.Error = option + " needs a value";
            return std::string();
        };
        const auto count = [&](auto& number, auto least, const char* what) {
            // A missing value has already set Error, and that message must not be replaced by one
            // about an empty number. The type of least has to be the field's own, since ReadCount
            // deduces one type from both.
            if (const std::string text = value(); options.Error.empty() && !ReadCount(text, number, least))
                options.Error = option + " needs " + what + ", not '" + text + "'";
        };

        if (option == "--help" || option == "-h")
            options.Help = true;
        else if (option == "--quiet")
            options.Quiet = true;
        else if (option == "--timeline")
            options.Timeline = true;
        else if (option == "--games")
            count(options.Games, std::uint64_t{1}, "a whole number, 1 or more");
        else if (option == "--seed")
            count(options.Seed, std::uint64_t{0}, "a whole number, 0 or more");
        else if (option == "--reload-every")
            count(options.ReloadEvery, 1, "a whole number, 1 or more");
        else if (option == "--trace")
            options.Trace = value();
        else if (option == "--saves")
            options.Saves = value();
        else
            options.Error = "unknown option '" + option + "'";
    }
    return options;
}

} // namespace qv::selfplay
