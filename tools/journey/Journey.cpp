/*
 * Drives the client through a list of steps, stepping the engine itself and touching it through
 * fed pointer events. For a step it runs frames until the scene, the shown controls and the check
 * have held for a run of frames, then writes the picture, presses the control and runs the step's
 * own follow-up. Errors noted from the log collect in the journey and are looked at before a frame
 * is run, so one logged late in a step fails the step after it. Any failure ends the whole run.
 */
#include "journey/Journey.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/controls/Button.h"
#include "tableplay/Pointer.h"

#include <cstdio>
#include <iostream>
#include <thread>

namespace qv::journey {

using namespace platform;

namespace {

// Sixty frames make a second of game time, so the thirty standing frames take half a second, and a
// limit of 30 seconds is about 1800 frames.
constexpr double FrameSeconds = 1.0 / 60;
// Online, the frames without time after each frame, in which the loopback transfers keep up with the clock.
constexpr int IoFrames = 4;
// A screen stands once it has stood for this long: its opening has ended.
constexpr int StandingFrames = 30;
// Of the buttons that could be pressed, named when a step fails.
constexpr std::size_t NamedButtons = 12;

double Now() {
    return Service<Clock>().UnscaledTime();
}

// Goes depth first and leaves out an inactive object with all below it. When several active
// objects share the ending, the first in child order is found.
GameObject* FindEnding(GameObject& object, const std::string& ending) {
    if (!object.ActiveSelf())
        return nullptr;
    const std::string path = object.Path();
    // The added slash keeps the match to whole names: "Slot/Leave" fits "Menu/Slot/Leave" but not
    // "Menu/Old Slot/Leave".
    if (path == ending || path.ends_with("/" + ending))
        return &object;
    for (GameObject* child : object.Children())
        if (GameObject* found = FindEnding(*child, ending))
            return found;
    return nullptr;
}

// The leading zero keeps the pictures in step order when sorted by name: 7 gives "07", 12 gives
// "12".
std::string Number(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// The buttons that a press would reach now, to say where the user stands.
std::string PressableButtons() {
    std::string list;
    std::size_t count = 0;
    for (GameObject* root : Service<SceneGraph>().Roots())
        for (Button* button : root->GetComponentsInChildren<Button>())
            if (tableplay::WhyNotPressable(&button->GetGameObject()).empty() && count++ < NamedButtons)
                list += "\n  " + button->GetGameObject().Path();
    return list.empty() ? " none" : list;
}

} // namespace

GameObject* FindControl(const std::string& path) {
    if (!path.starts_with("*/"))
        return GameObject::FindInScene(path);
    const std::string ending = path.substr(2);
    for (GameObject* root : Service<SceneGraph>().Roots())
        if (GameObject* found = FindEnding(*root, ending))
            return found;
    return nullptr;
}

// The check runs last, once the scene is right and the shown controls can be pressed, so a step's
// check may count on both.
std::string Journey::WhyNot(const Step& step) {
    const std::string scene = Service<SceneManager>().CurrentName();
    if (scene != step.Scene)
        return "the scene is \"" + scene + "\", not \"" + step.Scene + "\"";
    for (const std::string& path : step.Shown) {
        const GameObject* control = FindControl(path);
        if (!control)
            return "there is no '" + path + "'";
        if (std::string why = tableplay::WhyNotPressable(control); !why.empty())
            return why;
    }
    return step.Check ? step.Check() : std::string();
}

void Journey::Frame() {
    Engine::Current().Step(FrameSeconds);
    for (int i = 0; _options.Online && i < IoFrames; ++i) {
        std::this_thread::yield();
        Engine::Current().Step(0);
    }
}

// The step number runs on from one call to the next, so a second list of steps continues the
// picture numbers of the first.
bool Journey::Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ++_number;
        if (!RunStep(step))
            return false;
    }
    return true;
}

bool Journey::RunStep(const Step& step) {
    const double start = Now();
    int standing = 0;
    while (standing < StandingFrames) {
        if (!_errors.empty())
            return Fail(step, "an error was logged: " + _errors.front());
        if (Engine::Current().IsQuitRequested())
            return Fail(step, "the client quit");
        const std::string why = WhyNot(step);
        // One bad frame starts the count again; a screen that flickers in and out does not stand.
        standing = why.empty() ? standing + 1 : 0;
        // The limit is tested in frames where something is missing, so a screen that comes up just
        // before it may still finish its standing frames.
        if (!why.empty() && Now() - start > step.Limit)
            return Fail(step, why + ", " + std::to_string(static_cast<int>(step.Limit)) + " s on");
        Frame();
    }
    if (_options.Shots) {
        const std::filesystem::path file = *_options.Shots / ("journey-" + Number(_number) + "-" + step.Name + ".png");
        if (!Service<ScreenCapture>().SaveScreenshot(file))
            return Fail(step, "cannot write " + file.string());
        std::cout << file.string() << '\n';
    }
    // Asked for now and not earlier, because the path can depend on what the standing screen
    // shows.
    const std::string press = step.PressFound ? step.PressFound() : step.Press;
    if (press.empty() && step.PressFound)
        return Fail(step, "the control to press is not found");
    if (!press.empty()) {
        const GameObject* control = FindControl(press);
        // A found path was not among the shown controls, so it is tested here before the press.
        if (const std::string why = control ? tableplay::WhyNotPressable(control) : "there is no '" + press + "'";
            !why.empty())
            return Fail(step, why);
        const Vector2 point = tableplay::ScreenPointOf(*control);
        // Press and release go into separate frames, at a point taken once, so the release lands
        // where the press did.
        Service<Input>().FeedPointerDown(point);
        Frame();
        Service<Input>().FeedPointerUp(point);
        Frame();
    }
    if (step.Then)
        if (const std::string failure = step.Then(); !failure.empty())
            return Fail(step, failure);
    return true;
}

bool Journey::Fail(const Step& step, const std::string& reason) {
    const auto shot = _options.Shots ? *_options.Shots / ("journey-" + Number(_number) + "-" + step.Name + "-failed.png")
                                     : std::filesystem::path();
    // A picture that cannot be written is reported, but the step's own reason is still printed
    // below.
    if (!shot.empty() && !Service<ScreenCapture>().SaveScreenshot(shot))
        std::cerr << "journey: cannot write " << shot << '\n';
    std::cerr << "journey: step " << Number(_number) << " (" << step.Name << ") failed: " << reason
              << "\nbuttons that a press would reach:" << PressableButtons() << '\n';
    return false;
}

} // namespace qv::journey
