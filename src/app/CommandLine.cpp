#include "app/CommandLine.h"

#include "platform/text/Strings.h"

namespace qv {

namespace {

std::optional<int> ParseCount(const std::string& text) {
    const auto value = platform::ParseInt(text);
    return value >= 0 ? value : std::nullopt;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
        const std::string& option = arguments[i];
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
        } else if (option == "--headless") {
            line.Headless = true;
        } else if (option == "--scene") {
            line.Scene = value();
        } else if (option == "--screenshot") {
            line.Screenshot = value();
        } else if (option == "--link") {
            line.LaunchLink = value();
        } else if (option == "--gallery") {
            line.GalleryFolder = value();
        } else if (option == "--pick") {
            line.PickedFile = value();
        } else if (option == "--frames") {
            line.Frames = ParseCount(value());
            if (!line.Frames)
                line.Error = "--frames needs a whole number, 0 or more";
        } else {
            line.Error = "unknown option '" + option + "'";
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "Usage: quorvane [OPTION...]\n"
           "  --headless         run without a window, on a stepped clock\n"
           "  --screenshot FILE  run without a window, then write the screen to a PNG file\n"
           "  --scene NAME       start in this scene\n"
           "  --frames N         stop after N frames (without a window: 1 unless given)\n"
           "  --link URL         start as if this link had opened the application\n"
           "  --gallery FOLDER   save and pick pictures here (default: \"gallery\" in the data folder)\n"
           "  --pick FILE        the picture that the image picker gives (default: the gallery's newest)\n"
           "  --version          print the version\n"
           "  --help             print this text\n";
}

} // namespace qv
