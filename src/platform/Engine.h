#pragma once

#include "platform/base/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv::platform {

// The points of a frame at which services work, in order.
enum class FramePhase {
    Poll,    // Network, device and window events arrive.
    Input,   // Pointer and key events go to their targets. Updates, delayed calls and routines follow.
    Animate, // Tweens and animators. Late updates follow.
    Layout,
    Render, // End-of-frame routines, destruction and scene loads follow.
};

// A service that takes part in the frame loop. Within a phase, services run in the order they were created.
class FrameService {
public:
    virtual ~FrameService() = default;
    virtual void OnFrame(FramePhase phase) = 0;
};

// The frame loop and the owner of all state that lasts for one run of the client. One engine exists at a time;
// a test makes its own, so nothing carries over from one test to the next.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    // Runs one frame that is `seconds` long.
    void Step(double seconds);

    // Runs `action` at the start of the next frame.
    void Post(std::function<void()> action);

    // Tell every awake component, as the operating system tells the application.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    // Asks whoever runs the loop to end it. The components hear of it when the engine is destroyed.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    // The engine's one `T`, made on first use by `T::CreateDefault()` if there is one, else by `T()`.
    template <class T>
    T& Get() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (requires { T::CreateDefault(); })
            return Install<T>(T::CreateDefault());
        else
            return Install<T>(std::make_unique<T>());
    }

    // As `Get`, but null when there is none yet, or none any more.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    // Chooses the backend for the interface `T`. One that it replaces leaves the frame loop but stays in memory.
    template <class T, class Backend>
    Backend& Install(std::unique_ptr<Backend> backend) {
        Backend& installed = *backend;
        FrameService* ticking = nullptr;
        if constexpr (std::is_polymorphic_v<Backend>)
            ticking = dynamic_cast<FrameService*>(&installed);
        Adopt(SlotOf<T>(), static_cast<T*>(&installed), {std::shared_ptr<Backend>(std::move(backend)), ticking});
        return installed;
    }

private:
    struct Owned {
        std::shared_ptr<void> Service;
        FrameService* Ticking = nullptr;
        std::size_t Slot = 0;
    };

    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    void Adopt(std::size_t slot, void* service, Owned owned);
    void RunPhase(FramePhase phase);

    std::vector<void*> _slots;
    std::vector<Owned> _services;
    std::vector<std::function<void()>> _posted;
    bool _quitRequested = false;
};

// The current engine's one `T`. State that would otherwise be a mutable static belongs in one of these.
template <class T>
T& Service() {
    return Engine::Current().Get<T>();
}

} // namespace qv::platform
