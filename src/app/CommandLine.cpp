/*
 * Turns the program's arguments into a CommandLine and writes the help text. Parse walks the
 * arguments once from left to right; small helpers check the values of single options and either
 * give back a value or a reason that goes into Error. Nothing is printed and no backend is touched
 * here: the caller reads Error first, then the flags. Usage is plain text kept by hand, so a
 * change to an option in Parse has to be repeated there.
 */
#include "app/CommandLine.h"

#include "platform/net/Url.h"
#include "platform/text/Strings.h"

namespace qv {

namespace {

// An empty optional compares as less than a number, so text that ParseInt rejects fails the same
// test as "-1", and both give nullopt. "0" passes and comes back as 0.
std::optional<int> ParseCount(const std::string& text) {
    const auto value = platform::ParseInt(text);
    return value >= 0 ? value : std::nullopt;
}

// "ru", "en" or "ka", as the back end names the languages.
std::optional<QLanguage> ParseLanguage(const std::string& code) {
    // The comparison below is exact, so "ru" matches while "RU" or "ru_RU" ends in nullopt, which
    // Parse reports as an error.
    constexpr std::pair<std::string_view, QLanguage> codes[] = {
        {"ru", QLanguage::Russian}, {"en", QLanguage::English}, {"ka", QLanguage::Georgian}};
    for (const auto& [name, language] : codes)
        if (code == name)
            return language;
    return std::nullopt;
}

// Returns what is wrong with the name, or an empty string when it will do, so that the result can
// be assigned straight to Error. It looks at the text alone; whether the file can be written is
// tested later, in Run.
std::string CheckScreenshotName(const std::string& file) {
    if (file.empty())
        return "--screenshot needs a file name";
    constexpr std::string_view extension = ".png";
    // The length test comes first because the subtraction after it would wrap around on a shorter
    // name. With "<=" a bare ".png" (4 characters) is refused as well, while "a.PNG" (5) is
    // compared from position 1 and accepted.
    if (file.size() <= extension.size() ||
        !platform::EqualsIgnoringCase(std::string_view(file).substr(file.size() - extension.size()), extension))
        return "--screenshot writes a PNG picture, so the name must end in .png: '" + file + "'";
    return {};
}

// A plain http address of this machine with no path: the back end runs here, and nothing secret crosses a network.
std::optional<ProxyServer> ParseServer(const std::string& address, std::string& error) {
    const auto url = platform::Url::Parse(address);
    // A colon inside the host means an IPv6 address such as ::1, which is refused even though it
    // is loopback. The target may be empty or "/"; "/api" or a query is refused, since ProxyServer
    // gets a host and a port below and a path would be lost.
    if (!url || url->Scheme != "http" || !url->IsLoopback() || url->Host.find(':') != std::string::npos ||
        (url->Target != "" && url->Target != "/")) {
        error = "--server takes a plain http address of this machine without a path, as http://127.0.0.1:4000/: '" +
                address + "'";
        return std::nullopt;
    }
    // Marked as the default because it stands alone: InstallClient passes it to UseOnlyServer.
    return ProxyServer{.name = "local", .scheme = "http://", .host = url->Host, .port = url->Port, .isDefault = true};
}

// A bare argument with a scheme, as the desktop entry's "%u" gives a clicked link.
bool IsLink(const std::string& argument) {
    // The scheme itself is not checked: "game:abc" has its colon at 4 and counts as a link, ":abc"
    // has it at 0 and does not. The test for a leading dash keeps a mistyped option with a colon
    // in it, such as "--scene:x", an unknown option.
    const std::size_t colon = argument.find(':');
    return !argument.starts_with('-') && colon != std::string::npos && colon > 0;
}

} // namespace

// The first error ends the loop, so Error tells of the leftmost mistake and the fields after it
// keep their defaults. Flags such as --help do not end it: "--help --bogus" still comes back with
// an error, which RunClient looks at before Help. Fields set before the error stay set, so a
// caller must test Error before using them.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
        const std::string& option = arguments[i];
        // Steps i on to the next argument and returns it whatever it looks like: "--scene --help"
        // asks for a scene named "--help". At the end of the list it sets Error and returns an
        // empty string, so a branch that checks the value itself has to look at Error first, or it
        // would replace this message with a less fitting one.
        const auto value = [&] {
            if (++i < arguments.size())
                return arguments[i];
            line.Error = option + " needs a value";
            return std::string();
        };

        if (option == "--help" || option == "-h") {
            line.Help = true;
        } else if (option == "--version") {
            line.Version = true;
        } else if (option == "--verbose" || option == "-v") {
            line.Verbose = true;
        } else if (option == "--headless") {
            line.Headless = true;
        } else if (option == "--scene") {
            line.Scene = value();
        } else if (option == "--screenshot") {
            line.Screenshot = value();
            // Without this test, a missing value would be reported as an empty file name.
            if (line.Error.empty())
                line.Error = CheckScreenshotName(*line.Screenshot);
        } else if (option == "--link" || IsLink(option)) {
            // Both spellings fill the same field, so "--link a:1 b:2" is refused at the second
            // link. A link cannot begin with a dash, so IsLink takes no option away from the
            // branches below.
            if (!line.LaunchLink.empty())
                line.Error = "only one link may start the client";
            else
                line.LaunchLink = option == "--link" ? value() : option;
        } else if (option == "--gallery") {
            // This folder and the file of --pick are kept as given, without a check;
            // InstallDeviceServices hands them to the gallery.
            line.GalleryFolder = value();
        } else if (option == "--pick") {
            line.PickedFile = value();
        } else if (option == "--server") {
            // Read into a variable before the test, because value() is what may set Error.
            // ParseServer then writes its own reason into the same field and leaves Server empty.
            const std::string address = value();
            if (line.Error.empty())
                line.Server = ParseServer(address, line.Error);
        } else if (option == "--single-player") {
            // The value is optional, so the next argument is looked at and consumed just when it
            // is "continue". Anything else is left for the next round: in "--single-player
            // --verbose" the second stays an option, and "--single-player new" fails with unknown
            // option 'new'.
            line.SinglePlayer = "new";
            if (i + 1 < arguments.size() && arguments[i + 1] == "continue")
                line.SinglePlayer = arguments[++i];
        } else if (option == "--rating-game") {
            line.RatingGame = true;
        } else if (option == "--language") {
            const std::string code = value();
            line.Language = ParseLanguage(code);
            // A missing value gives an empty code, which ParseLanguage does not know either; the
            // test of Error keeps the message that value() has set.
            if (line.Error.empty() && !line.Language)
                line.Error = "--language takes ru, en or ka: '" + code + "'";
        } else if (option == "--frames") {
            // ParseCount answers nullopt for a negative number as for text, so "-1" and "ten" get
            // the same message. 0 is a valid count, which is why the optional is tested and not
            // the number.
            line.Frames = ParseCount(value());
            if (!line.Frames)
                line.Error = "--frames needs a whole number, 0 or more";
        } else {
            line.Error = "unknown option '" + option + "'";
        }
    }
    // Checked after the loop, so the order of the two options does not matter, and an earlier
    // error keeps its place.
    if (line.Error.empty() && line.RatingGame && line.SinglePlayer)
        line.Error = "--rating-game and --single-player exclude each other";
    return line;
}

// The scenes come in as arguments because they are known only once RegisterContent has run on an
// engine. The descriptions start at column 21 and are aligned by hand. The exit codes listed at
// the end must agree with the constants in Client.cpp.
std::string CommandLine::Usage(const std::vector<std::string>& scenes, const std::string& firstScene) {
    std::string usage =
        "Usage: quorvane [OPTION...] [LINK]\n"
        "  --headless         run without a window, on a stepped clock\n"
        "  --screenshot FILE  run without a window, then write the screen to FILE, a name that ends in .png\n"
        "  --scene NAME       start in this scene, one of those below\n"
        "  --frames N         stop after N frames (without a window: 1 unless given; a screenshot takes at least 1)\n"
        "  --link URL, URL    start as if this link had opened the application; when a client already runs on\n"
        "                     the data folder, hand the link to it and end at once\n"
        "  --gallery FOLDER   save and pick pictures here (default: \"gallery\" in the data folder)\n"
        "  --pick FILE        the picture that the image picker gives (default: the gallery's newest)\n"
        "  --server URL       use only this back end, a plain http address of this machine (scripts/run starts one\n"
        "                     and gives it here); without a window, frames then keep to the clock, so that its\n"
        "                     answers come in\n"
        "  --single-player [continue]\n"
        "                     the gameplay scene plays offline against two bots: a new game, or the saved one\n"
        "  --language CODE    the language of the texts, ru, en or ka, chosen as in the settings, so that it is\n"
        "                     kept (default: the one chosen before, else the system's)\n"
        "  --rating-game      after the sign-in, join a new rating game on the back end and open its table once\n"
        "                     the bots have sat down (for development, with scripts/run)\n"
        "  -v, --verbose      print the whole log, not only its warnings and errors\n"
        "  --version          print the version\n"
        "  -h, --help         print this text\n"
        "\n"
        "Scenes (a name with a space needs quotes: --scene \"widgets demo\"):\n";
    // The start scene is marked by its name, not by its position in the list. If firstScene is not
    // among the names, no line is marked.
    for (const std::string& scene : scenes)
        usage += "  \"" + scene + "\"" + (scene == firstScene ? "  (where the client starts)\n" : "\n");
    usage += "\n"
             "Environment:\n"
             "  QUORVANE_DATA_DIR  the data folder (default: \"quorvane\" in $XDG_DATA_HOME, else in ~/.local/share)\n"
             "  XDG_DATA_HOME      the base of the data folder; a path that is not absolute is ignored\n"
             "  XDG_STATE_HOME     the base of the log, quorvane/quorvane.log (default: ~/.local/state); the run\n"
             "                     before is kept as quorvane.log.1; a path that is not absolute is ignored\n"
             "  QUORVANE_ASSETS    the folder of the client's files (default: \"assets\" beside the program, else\n"
             "                     ../share/quorvane from the program's folder)\n"
             "  LC_ALL, LC_MESSAGES, LANG\n"
             "                     the language of the text, from the first of them that is set (as ru_RU.UTF-8)\n"
             "  SDL_VIDEODRIVER    the video driver: x11, wayland, or dummy for a window that nothing shows\n"
             "\n"
             "Exit codes:\n"
             "  0  the run ended as asked, or by the window's close or an interrupt\n"
             "  1  the client could not start, or could not write what was asked (the reason is on standard error)\n"
             "  2  the command line is wrong\n";
    return usage;
}

} // namespace qv
