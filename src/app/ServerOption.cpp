/*
 * Loads the game settings, puts the same one-entry list under both server keys and hands the
 * changed text to the resources as an override of the settings file.
 */
#include "app/ServerOption.h"

#include "core/settings/GameSettingsLoader.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"

namespace qv {

using namespace platform;

void UseOnlyServer(const ProxyServer& server) {
    auto& resources = Service<Resources>();
    auto settings = resources.LoadJson(GameSettingsPath);
    if (!settings || !settings->is_object())
        return; // The start-up says that the settings are missing.
    // An array of one object. Both lists get it, so whichever is read names this server.
    const Json list = Json::array({{{"name", server.name},
                                    {"scheme", server.scheme},
                                    {"host", server.host},
                                    {"port", server.port},
                                    {"isDefault", server.isDefault}}});
    (*settings)["ServersDev"] = list;
    (*settings)["ServersProd"] = list;
    // LoadJson takes the path without its extension, the override with it.
    std::string file(GameSettingsPath);
    file.append(".json");
    resources.Override(std::move(file), WriteJson(*settings));
}

} // namespace qv
