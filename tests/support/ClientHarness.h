#pragma once

#include "app/Content.h"
#include "core/managers/ManagerFactories.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettingsLoader.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryStore.h"
#include "platform/data/Resources.h"
#include "support/Harness.h"

namespace qv::test {

// What outlasts a run of the client. A base class, so that it is still there when the last engine shuts down.
struct Device {
    std::shared_ptr<platform::MemoryStore::Disk> Disk = std::make_shared<platform::MemoryStore::Disk>();
    platform::TempFolder Folder;
};

// Base of fixtures above the platform: the whole client's content on a fresh device. The registry starts on the
// first use of a manager, so change the settings and put in fakes before that.
class ClientHarness : public Device, public Harness {
public:
    ClientHarness() { Launch(); }

    // Quits and starts again on the same device, with the shipped settings and the real managers.
    void Restart() {
        Harness::Restart();
        Launch();
    }

    // Replaces members of the settings asset: `ChangeSettings({{"DebugLog", true}})`.
    void ChangeSettings(const platform::Json& members) {
        auto& resources = platform::Service<platform::Resources>();
        platform::Json settings = resources.LoadJson(GameSettingsPath).value();
        settings.update(members);
        resources.Override(std::string(GameSettingsPath) + ".json", platform::WriteJson(settings));
    }

    // Has the registry create a `T`, which derives from `Manager`, in the place of a real manager.
    template <class T>
    void UseManager(ManagerId id) {
        platform::Service<ManagerFactories>().Register<T>(id);
    }

    Managers& Registry() { return *Managers::Instance(); }
    UserPreferenceManager& Preferences() { return *Registry().Preferences(); }
    platform::KeyValueStore& Store() { return platform::Service<platform::KeyValueStore>(); }

private:
    void Launch() {
        auto& engine = platform::Engine::Current();
        engine.Install<platform::KeyValueStore>(std::make_unique<platform::MemoryStore>(Disk));
        engine.Install<platform::DataFolder>(std::make_unique<platform::DataFolder>(Folder.Path()));
        RegisterContent();
    }
};

} // namespace qv::test
