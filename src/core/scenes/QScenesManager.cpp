/*
 * Passes scene changes to the engine's scene manager, either directly or through a routine that
 * waits frame by frame.
 */
#include "core/scenes/QScenesManager.h"

#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

namespace qv {

using namespace platform;

namespace {

// Takes its own string, because the routine can outlive the text behind the caller's view.
Routine LoadInBackground(std::string sceneName) {
    const auto load = Service<SceneManager>().LoadAsync(sceneName);
    while (load && !load->IsDone)
        co_await WaitForFrames();
}

} // namespace

void QScenesManager::LoadScene(std::string_view sceneName) {
    Service<SceneManager>().Load(sceneName);
}

void QScenesManager::LoadAsyncScene(std::string_view sceneName) {
    StartRoutine(LoadInBackground(std::string(sceneName)));
}

} // namespace qv
