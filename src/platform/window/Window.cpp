/*
 * Opens an SDL window, feeds its events to the input service and the engine, and shows the scene
 * in it. A step that fails in `Open` leaves a half-built window to the destructor, which copes
 * with each stage. Each frame drains the event queue in the poll phase and draws in the render
 * phase, unless the window is minimized. `FitScreen` sets the viewport and pixel ratio that
 * pointer positions and drawing rely on, so it runs once the SDL renderer exists and again when
 * the size or display changes.
 */
#include "platform/window/Window.h"

#include "platform/DeviceSettings.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/SceneView.h"
#include "platform/window/Letterbox.h"
#include "platform/window/WindowRenderer.h"

#include <SDL.h>

#include <utility>

namespace qv::platform {

namespace {

// A window opened at 1280 by 720 can shrink to 320 by 180.
constexpr int SmallestFraction = 4; // Of the size the window opens with.

// Keys that are neither here nor letters are not fed as keys. Several may share a meaning, such as
// both Enter keys.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

// Without a display the library falls back on drivers that show nothing. Those count only when asked for by name.
bool HasDisplay() {
    // Needs the video subsystem running, since SDL has no driver name to give before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (chosen && chosen == driver);
}

void FeedKey(Input& input, const SDL_Keysym& key) {
    // Goes by the key's position, so pasting works in layouts without a Latin V. The letter itself
    // is then not fed.
    if (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        input.FeedText(pasted);
        SDL_free(pasted);
    } else if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // Relies on the letters of `Key` following each other as in the alphabet: C is `Key::A`
        // plus 2.
        input.FeedKey(static_cast<Key>(static_cast<int>(Key::A) + key.sym - SDLK_a));
    } else if (const auto* named = std::ranges::find(NamedKeys, key.sym, &std::pair<SDL_Keycode, Key>::first);
               named != std::end(NamedKeys)) {
        input.FeedKey(named->second);
    }
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    const auto fail = [&](const char* reason) {
        // Copies the message before the half-built window is destroyed, as SDL calls made there
        // could replace it.
        error = reason;
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // The first finger arrives as the left button.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(SDL_GetError());

    // Made only after the subsystem has started, because the destructor stops it.
    std::unique_ptr<Window> window(new Window);
    if (!HasDisplay())
        return fail("there is no display");
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window)
        window->_target = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Catches both failures, since without a window no renderer was tried.
    if (!window->_target)
        return fail(SDL_GetError());

    SDL_SetWindowMinimumSize(window->_window, width / SmallestFraction, height / SmallestFraction);
    window->_renderer = CreateWindowRenderer(*window->_target);
    window->_shape = {static_cast<float>(width), static_cast<float>(height)};
    window->FitScreen();
    return window;
}

Window::~Window() {
    // The order matters: our renderer's textures belong to the SDL renderer, which in turn draws
    // to the window.
    _renderer.reset();
    if (_target)
        SDL_DestroyRenderer(_target);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OnFrame(FramePhase phase) {
    if (phase == FramePhase::Poll) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        Service<DeviceSettings>().ScreenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    } else if (phase == FramePhase::Render && !_paused) {
        Present();
    }
}

void Window::SetIcon(const Texture& picture) {
    std::vector<std::uint8_t> pixels = picture.Pixels; // The surface only borrows them, and may write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width, picture.Height, 32,
                                                              picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(_window, surface);
    // SDL has made its own copy of the icon by now.
    SDL_FreeSurface(surface);
}

void Window::FitScreen() {
    SDL_Point pixels{};
    SDL_Point points{};
    // On a dense display a window of 800 by 600 points may have 1600 by 1200 pixels, a ratio of 2.
    SDL_GetRendererOutputSize(_target, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // Without a size the ratio cannot be computed, so the former values stay.
    if (points.x <= 0 || points.y <= 0)
        return;
    const Vector2 room{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    _pixelsPerPoint = {room.x / points.x, room.y / points.y};
    // A shape of 800 by 600 in 1920 by 1080 pixels becomes 1440 by 1080, with 240 black columns on
    // the left.
    _viewport = Letterbox(_shape, room);
    Service<Screen>().SetSize(static_cast<int>(_viewport.width), static_cast<int>(_viewport.height));
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Service<Input>();
    switch (event.type) {
    case SDL_QUIT:
        return Engine::Current().RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION:
        return input.FeedPointerMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPointerDown(ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPointerUp(ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
        return FeedKey(input, event.key.keysym);
    case SDL_TEXTINPUT:
        return input.FeedText(event.text.text);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display can have another pixel density.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return FitScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Engine::Current().SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return SetPaused(false);
    }
}

void Window::SetPaused(bool paused) {
    // Tells the engine of changes only, as maximizing a window that was not minimized also ends up
    // here.
    if (std::exchange(_paused, paused) != paused)
        Engine::Current().SetPaused(paused);
}

Vector2 Window::ToScreen(int x, int y) const {
    // Takes the middle of the point, in pixels from the viewport's corner; y is then flipped to
    // count from the bottom. With a ratio of 2 and a viewport 1080 high at (240, 0), (200, 100)
    // becomes (161, 879). Positions over the black bars fall outside the screen and are not
    // clamped.
    const Vector2 pixel = Vector2{x + 0.5f, y + 0.5f} * _pixelsPerPoint - _viewport.Min();
    return {pixel.x, _viewport.height - pixel.y};
}

void Window::Present() {
    const DrawList& frame = _view.Update();
    const SDL_Rect viewport{static_cast<int>(_viewport.x), static_cast<int>(_viewport.y), frame.Width(),
                            frame.Height()};
    SDL_RenderSetViewport(_target, &viewport);
    SDL_SetRenderDrawColor(_target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clears the whole window, not just the viewport, which is what blackens the bars.
    SDL_RenderClear(_target);
    _renderer->Draw(frame);
    SDL_RenderPresent(_target);
}

} // namespace qv::platform
