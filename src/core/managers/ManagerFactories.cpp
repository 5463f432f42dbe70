/*
 * Fills a table of function pointers indexed by `ManagerId` and uses it to attach managers to the
 * registry's object.
 */
#include "core/managers/ManagerFactories.h"

#include "core/audio/AudioManager.h"
#include "core/debug/QDebug.h"
#include "core/device/InputManager.h"
#include "core/device/QualityManager.h"
#include "core/gallery/ImagePicker.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"

namespace qv {

ManagerFactories::ManagerFactories() {
    // Registering an id again overwrites its entry, so the last class registered before the
    // registry starts is the one created.
    Register<UserPreferenceManager>(ManagerId::Preferences);
    Register<AudioManager>(ManagerId::Audio);
    Register<QualityManager>(ManagerId::Quality);
    Register<ImagePicker>(ManagerId::ImagePicker);
    Register<QDebug>(ManagerId::QDebug);
    Register<InputManager>(ManagerId::Input);
    Register<QScenesManager>(ManagerId::Scenes);
}

Manager* ManagerFactories::AddTo(const platform::Component& registry, ManagerId id) const {
    // Ids that were never registered hold null, because the array is value-initialised.
    const auto factory = _factories[static_cast<std::size_t>(id)];
    return factory ? &factory(registry) : nullptr;
}

} // namespace qv
