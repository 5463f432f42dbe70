/*
 * Drives a real Window with SDL events and checks what reaches the screen, the pointer, the keys,
 * the scene and the clipboard. SetUp opens the window and finds its SDL handle; after that each
 * Send queues one event and runs one Step, so a test sees the state of the very frame that handled
 * it.
 */
#include "platform/window/Window.h"
#include "platform/native/desktop/DesktopClipboard.h"

#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Builders.h"
#include "support/Geometry.h"
#include "support/Harness.h"

#include <SDL2/SDL.h>

namespace qv::test {
namespace {

using namespace platform;

class LifeCycleRecorder : public Component {
public:
    std::string Heard;

protected:
    void OnApplicationPause(bool paused) override { Heard += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { Heard += focused ? "focus " : "blur "; }
};

class WindowTest : public Harness {
protected:
    void SetUp() override {
        // SDL reads the driver's name when video starts, so this has to come before Window::Open.
        // The dummy driver needs no display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
        std::string error;
        auto window = Window::Open("Test", 200, 100, error);
        ASSERT_TRUE(window) << error;
        Engine::Current().Install<Window>(std::move(window));

        // The first window event carries the id that leads to the SDL window. It is taken here
        // before Step runs the engine's own handling of events.
        SDL_Event first{};
        while (SDL_PollEvent(&first) && first.type != SDL_WINDOWEVENT) {
        }
        Native = SDL_GetWindowFromID(first.window.windowID);
        Step();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
    void SendMouse(Uint32 type, Uint8 button, int x, int y) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void SendKey(SDL_Keycode key) { Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }

    SDL_Window* Native = nullptr;
};

TEST_F(WindowTest, AResizedWindowIsLetterboxedAndThePointerFollows) {
    SDL_SetWindowSize(Native, 400, 300);
    Step();
    // The window opened at 2 to 1. The largest such picture in 400 x 300 is 400 x 200, which
    // leaves bars of 50 above and below.
    EXPECT_EQ(Service<Screen>().Size(), (Vector2{400, 200}));

    const PointerState& pointer = Service<Input>().Pointer();
    SendMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 60);
    EXPECT_FALSE(pointer.IsPressed);
    SendMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 60);
    EXPECT_TRUE(pointer.PressedThisFrame);
    // SDL counts y downwards from the window's top, the scene upwards from the picture's bottom,
    // and a position is a pixel's middle. Row 60 is row 10 of the picture, and 200 - 10.5 = 189.5.
    EXPECT_THAT(pointer.Position, IsAt(10.5, 189.5));
    SendMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 399, 249);
    EXPECT_TRUE(pointer.ReleasedThisFrame);
    EXPECT_THAT(pointer.Position, IsAt(399.5, 0.5));
}

TEST_F(WindowTest, KeysTypingAndPastingReachTheScene) {
    SendKey(SDLK_q);
    EXPECT_TRUE(Service<Input>().WasPressed(Key::Q));

    InputField& field = ui::AddInputField(ui::AddCanvas("Canvas"), "Field", ui::Fill());
    Press(field);
    Send({.text = {.type = SDL_TEXTINPUT, .text = "дам"}});
    // Takes away a whole letter, which is two bytes in UTF-8.
    SendKey(SDLK_BACKSPACE);
    SDL_SetClipboardText("!");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_V, .sym = SDLK_v, .mod = KMOD_LCTRL}}});
    EXPECT_EQ(field.GetText(), "да!");
}

TEST_F(WindowTest, TellsTheSceneOfFocusPauseAndClosing) {
    const auto& recorder = Spawn<LifeCycleRecorder>();
    // The first restore follows no pause and must stay silent, so five events give four words.
    for (const Uint8 kind : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
    EXPECT_EQ(recorder.Heard, "blur pause resume focus ");

    EXPECT_FALSE(Engine::Current().IsQuitRequested());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

TEST_F(WindowTest, TheClipboardIsTheSystems) {
    DesktopClipboard().SetText("ID 7 — Анна");
    // A second object reads the text, so it cannot have been kept in the first.
    EXPECT_EQ(DesktopClipboard().Text(), "ID 7 — Анна");
}

} // namespace
} // namespace qv::test
