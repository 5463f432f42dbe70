/*
 * Turns the JSON text of the settings asset into a `GameSettings`. `LoadGameSettings` wraps the
 * root object in `Members` and hands it to `ReadBuild`, `ReadServices` and `ReadContent`, which
 * fill different fields of the same settings. List elements get a `Members` of their own and pass
 * through `ReadServer`, `ReadProduct` or `ReadBot`. A value that does not fit throws, and the
 * exception collects member names on its way up until its text becomes `Error`.
 */
#include "core/settings/GameSettingsLoader.h"

#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

using namespace platform;

namespace {

// Reads the members of one object into fields; throws on one that does not fit.
class Members {
public:
    explicit Members(const Json& object) : _object(object) {
        // Needed because `find` on an array or a number simply finds nothing: such a value would
        // pass as an object with every member absent and yield plain defaults.
        if (!object.is_object())
            throw std::invalid_argument("an object is expected");
    }

    template <class T>
    void Read(const char* key, T& field) const {
        // Only an absent member keeps the default. One that is present as null reaches `get_to`,
        // which throws for a text, a number or a flag.
        With(key, [&](const Json& value) { value.get_to(field); });
    }

    // By its number, or by one of `names`, which stand in the order of their numbers.
    template <class Enum>
    void ReadEnum(const char* key, Enum& field, std::initializer_list<std::string_view> names) const {
        With(key, [&](const Json& value) {
            if (!value.is_string()) {
                // A number is taken as it stands, without a look at `names`, so the field can end
                // up with a value that has no enumerator.
                value.get_to(field);
                return;
            }
            const auto found = std::ranges::find(names, value.get<std::string>());
            if (found == names.end())
                throw std::invalid_argument("unknown name " + WriteJson(value));
            // The position is the value: "stagingWeb" stands at index 3 of its list and
            // `BackendEnv::stagingWeb` is 3. The enumerators must therefore count from 0 without
            // gaps, and a new one goes to the same place in the enum and in the list.
            field = static_cast<Enum>(found - names.begin());
        });
    }

    template <class T>
    void ReadList(const char* key, std::vector<T>& list, T (*readElement)(const Members&)) const {
        // `get_ref` throws unless the value is an array, so a single object is not accepted as a
        // list of one. Elements are appended to what `list` already holds.
        With(key, [&](const Json& value) {
            for (const Json& element : value.get_ref<const Json::array_t&>())
                list.push_back(readElement(Members(element)));
        });
    }

private:
    template <class Reader>
    void With(const char* key, Reader read) const {
        // Puts the member's name before the message at each level: a bad port in a server gives
        // "port: ...", then "ServersProd: port: ...". The element's index is not part of it.
        // Rethrowing also turns the JSON library's own exceptions into `std::invalid_argument`,
        // the one type that `LoadGameSettings` catches.
        try {
            if (const auto found = _object.find(key); found != _object.end())
                read(*found);
        } catch (const std::exception& error) {
            throw std::invalid_argument(std::string(key) + ": " + error.what());
        }
    }

    // Not owned: the JSON value must outlive this object, as `tree` does during the whole load.
    const Json& _object;
};

ProxyServer ReadServer(const Members& members) {
    ProxyServer server;
    members.Read("name", server.name);
    members.Read("scheme", server.scheme);
    members.Read("host", server.host);
    members.Read("port", server.port);
    members.Read("isDefault", server.isDefault);
    return server;
}

VirtualProduct ReadProduct(const Members& members) {
    VirtualProduct product;
    members.Read("Codename", product.Codename);
    members.Read("ProductId", product.ProductId);
    members.Read("ScreenNameRus", product.ScreenNameRus);
    members.Read("DescriptionRus", product.DescriptionRus);
    members.Read("Free", product.Free);
    members.Read("TemplatePath", product.TemplatePath);
    members.Read("PreviewPath", product.PreviewPath);
    members.Read("Sprite", product.Sprite);
    members.ReadEnum("LimitType", product.LimitType, {"none", "size", "time"});
    members.Read("IsAvailable", product.IsAvailable);
    return product;
}

BotProfile ReadBot(const Members& members) {
    BotProfile bot;
    std::string avatarPath;
    members.Read("Codename", bot.Codename);
    // Does not follow from the list the bot stands in: one in `MasterBots` without this member
    // stays `easy`.
    members.ReadEnum("BotType", bot.BotType, {"easy", "master", "professional"});
    members.Read("Nickname", bot.Nickname);
    members.Read("Avatar", avatarPath);
    members.Read("League", bot.League);
    members.Read("Division", bot.Division);
    // The asset holds a path, while the profile holds the loaded texture. Without an "Avatar"
    // member the call is made with an empty path.
    bot.Avatar = Service<Resources>().LoadTexture(avatarPath);
    return bot;
}

void ReadBuild(const Members& members, GameSettings& settings) {
    members.Read("ClientVersion", settings.ClientVersion);
    members.Read("VisibleClientVersion", settings.VisibleClientVersion);
    members.Read("SettingsVersion", settings.SettingsVersion);
    members.Read("DeletePreferences", settings.DeletePreferences);
    members.Read("DebugMode", settings.DebugMode);
    members.Read("DebugLog", settings.DebugLog);
    members.Read("WriteConnectionLog", settings.WriteConnectionLog);
    members.ReadEnum("CurrentAndroidStore", settings.CurrentAndroidStore, {"googlePlay", "rustore"});
    members.ReadEnum("CurrentAdsProvider", settings.CurrentAdsProvider, {"mediation", "secondProvider"});
}

void ReadServices(const Members& members, GameSettings& settings) {
    // Keys must match letter for letter, this spelling included. A member under another name is
    // not reported; the field just keeps its default, here `dev`.
    members.ReadEnum("BackendEnviroment", settings.BackendEnviroment,
                     {"dev", "staging", "prod", "stagingWeb", "prodWeb"});
    members.Read("ProdWebHost", settings.ProdWebHost);
    members.Read("StagingWebHost", settings.StagingWebHost);
    members.Read("ProdHost", settings.ProdHost);
    members.Read("StagingHost", settings.StagingHost);
    members.Read("DevHost", settings.DevHost);
    members.ReadList("ServersProd", settings.ServersProd, ReadServer);
    members.ReadList("ServersDev", settings.ServersDev, ReadServer);
    members.Read("AdsAppIdAndroid", settings.AdsAppIdAndroid);
    members.Read("AdsAppIdIOS", settings.AdsAppIdIOS);
    members.Read("AdsTestMode", settings.AdsTestMode);
    members.Read("MediationAppKey", settings.MediationAppKey);
    members.Read("RewardedAdUnitId", settings.RewardedAdUnitId);
    members.Read("MediationCoppaKey", settings.MediationCoppaKey);
    members.Read("SecondProviderSlotId", settings.SecondProviderSlotId);
    members.Read("RemoteConfigEnvironmentIdAndroid", settings.RemoteConfigEnvironmentIdAndroid);
    members.Read("RemoteConfigEnvironmentIdIos", settings.RemoteConfigEnvironmentIdIos);
    members.Read("GoogleOAuthWebClient", settings.GoogleOAuthWebClient);
    members.Read("VkAppId", settings.VkAppId);
    members.Read("FacebookNonce", settings.FacebookNonce);
    members.Read("DeviceSignInKeyDev", settings.DeviceSignInKeyDev);
    members.Read("DeviceSignInKeyRelease", settings.DeviceSignInKeyRelease);
    members.Read("SupportEmail", settings.SupportEmail);
    members.Read("StoreAddress", settings.StoreAddress);
    members.Read("InvitationHost", settings.InvitationHost);
    members.Read("LicenseTermsUrl", settings.LicenseTermsUrl);
    members.Read("BundleIdentifier", settings.BundleIdentifier);
}

void ReadContent(const Members& members, GameSettings& settings) {
    members.Read("Mixer", settings.Mixer);
    members.Read("MusicGroup", settings.MusicGroup);
    members.Read("SoundsGroup", settings.SoundsGroup);
    members.Read("SoundsAudioContainerTemplate", settings.SoundsAudioContainerTemplate);
    members.Read("MusicAudioContainerTemplate", settings.MusicAudioContainerTemplate);
    members.ReadList("Tables", settings.Tables, ReadProduct);
    members.ReadList("Decks", settings.Decks, ReadProduct);
    members.ReadList("EasyBots", settings.EasyBots, ReadBot);
    members.ReadList("MasterBots", settings.MasterBots, ReadBot);
    members.ReadList("ProfessionalBots", settings.ProfessionalBots, ReadBot);
}

} // namespace

LoadedGameSettings LoadGameSettings() {
    const auto text = Service<Resources>().LoadText(Format("{0}.json", GameSettingsPath));
    // No asset: both `Settings` and `Error` stay empty, which is how the caller tells this from a
    // broken one.
    if (!text)
        return {};
    const auto tree = ParseJson(*text);
    if (!tree)
        return {.Error = "not valid JSON"};

    try {
        const Members members(*tree);
        // Local until everything has been read, so one bad member discards the whole object and
        // the caller gets no half-filled settings.
        GameSettings settings;
        ReadBuild(members, settings);
        ReadServices(members, settings);
        ReadContent(members, settings);
        return {.Settings = std::move(settings)};
    } catch (const std::invalid_argument& error) {
        return {.Error = error.what()};
    }
}

} // namespace qv
