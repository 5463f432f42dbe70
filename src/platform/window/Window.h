#pragma once

#include "platform/Engine.h"
#include "platform/graphics/Texture.h"
#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneView.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace qv::platform {

// The desktop window. Each frame it passes its events to `Input` and the engine, and shows the scene. Scenes fit
// themselves to the screen once, so a resized window keeps the proportions it opened with and fills up with black.
class Window : public FrameService {
public:
    // Null, with the reason in `error`, when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);

    Window(const Window&) = delete;
    ~Window() override;

    void OnFrame(FramePhase phase) override;

    // What the desktop shows for the window in its task bar and switcher.
    void SetIcon(const Texture& picture);

private:
    Window() = default;

    void FitScreen();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetPaused(bool paused);
    Vector2 ToScreen(int x, int y) const;
    void Present();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _target = nullptr;
    std::unique_ptr<Renderer> _renderer;
    ScreenView _view;
    Vector2 _shape;
    Rect _viewport; // Pixels from the top left.
    Vector2 _pixelsPerPoint{1, 1};
    bool _paused = false;
};

} // namespace qv::platform
