#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {
class GameObject;
}

namespace qv::journey {

// One screen of the way: what must stand before its picture is taken, and how the user goes on from it.
struct Step {
    std::string Name;  // Of the picture, journey-NN-Name.png.
    std::string Scene; // The active scene.
    // Controls that must be seen and reached by a press. A path from a root of the scene, or "*/" and the end of the
    // path of an object anywhere in it.
    std::vector<std::string> Shown;
    // More of the screen's state: empty while it holds, else what is missing.
    std::function<std::string()> Check;
    std::string Press; // The control pressed once the picture is taken, if any.
    // Its path when it is found only once the screen stands (a cell of a list, say): in the place of `Press`.
    std::function<std::string()> PressFound;
    // What the user does after the press, for as long as it takes: empty when it went well, else why not.
    std::function<std::string()> Then;
    double Limit = 30; // Seconds of game time for the screen to stand.
};

// Runs a client's steps one after the other on the stepped clock, acting only through the pointer.
class Journey {
public:
    struct Options {
        std::optional<std::filesystem::path> Shots;
        bool Online = false; // Frames without time for the loopback transfers between frames.
    };

    explicit Journey(Options options) : _options(std::move(options)) {}

    // Runs the steps in the current engine; false, having said on standard error which step failed and why.
    bool Run(const std::vector<Step>& steps);

    // One frame of a sixtieth of a second (and, online, the transfers' frames).
    void Frame();
    void SetOnline(bool online) { _options.Online = online; }

    // An error line of the log: the step in which it comes fails.
    void NoteError(const std::string& line) { _errors.push_back(line); }

    // What is wrong with the screen now; empty when the step's screen stands.
    static std::string WhyNot(const Step& step);

private:
    bool RunStep(const Step& step);
    bool Fail(const Step& step, const std::string& reason); // False, having said why.

    Options _options;
    int _number = 0;
    std::vector<std::string> _errors;
};

// The object at a path as the steps name them (see `Step::Shown`); none when there is none.
platform::GameObject* FindControl(const std::string& path);

} // namespace qv::journey
