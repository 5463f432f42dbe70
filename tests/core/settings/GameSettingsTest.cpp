#include "platform/text/Localization.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class GameSettingsTest : public ClientHarness {
protected:
    GameSettings Load() { return LoadGameSettings().Settings.value(); }
};

TEST_F(GameSettingsTest, TheShippedAssetHasWhatTheClientExpects) {
    const GameSettings settings = Load();
    ASSERT_EQ(settings.Servers().size(), 1u);
    EXPECT_EQ(settings.Servers()[0].host, "127.0.0.1");
    EXPECT_EQ(settings.Servers()[0].port, 4000);
    EXPECT_TRUE(settings.GetTable(Preferences().CurrentTable()));
    EXPECT_TRUE(settings.GetDeck(Preferences().CurrentDeck()));
    EXPECT_GE(settings.EasyBots.size(), 2u);
    EXPECT_EQ(settings.DeviceSignInKeyDev.size(), 64u);
    EXPECT_EQ(settings.DeviceSignInKeyRelease.size(), 64u);
    EXPECT_NE(settings.DeviceSignInKeyDev, settings.DeviceSignInKeyRelease);
    for (const BotProfile& bot : settings.EasyBots) {
        EXPECT_THAT(bot.Codename, HasSubstr("bot"));
        EXPECT_TRUE(Service<Localization>().HasTerm(bot.Nickname));
        EXPECT_TRUE(bot.Avatar);
        EXPECT_EQ(bot.Avatar, Service<Resources>().LoadTexture("Quorvane/Bots/" + bot.Codename));
    }
}

TEST_F(GameSettingsTest, TheEnvironmentChoosesServersAndHost) {
    ChangeSettings(Json::parse(R"({"ServersDev": [{"name": "D"}], "ServersProd": [{"name": "P"}], "DevHost": "d",
        "StagingHost": "s", "ProdHost": "p", "StagingWebHost": "sw", "ProdWebHost": "pw",
        "DeviceSignInKeyDev": "kd", "DeviceSignInKeyRelease": "kr"})"));
    const std::pair<Json, const char*> cases[] = {{0, "Dd/kd"},    {1, "Ds/kr"},           {2, "Pp/kr"},
                                                  {3, "Dsw/kr"},   {4, "Ppw/kr"},          {5, "d/kd"},
                                                  {"stagingWeb", "Dsw/kr"}, {"prod", "Pp/kr"}};
    for (const auto& [environment, serverAndHost] : cases) {
        ChangeSettings({{"BackendEnviroment", environment}});
        const GameSettings settings = Load();
        const auto servers = settings.Servers();
        EXPECT_EQ((servers.empty() ? "" : servers[0].name) + settings.Host() + "/" + settings.DeviceSignInKey(),
                  serverAndHost)
            << environment;
    }
}

TEST_F(GameSettingsTest, SkinsAreFoundByTheirExactCodename) {
    GameSettings settings;
    settings.Tables = {{.Codename = "oak", .ProductId = "first"}, {.Codename = "oak", .ProductId = "second"}};
    EXPECT_EQ(settings.GetTable("oak"), &settings.Tables[0]);
    EXPECT_EQ(settings.GetTable("Oak"), nullptr);
    EXPECT_EQ(settings.GetDeck("oak"), nullptr);
}

TEST_F(GameSettingsTest, VersionsCompareAsThreeNumbers) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.3", "1.10.0", -1}, {"2.0.0", "1.99.99", 1}, {"1.2.4", "1.2.3", 1}, {"1.02.3", "1.2.3", 0},
        {"1.2", "1.2.0", 0},     {"9.0.0.1", "1.0.0", 0}, {"9.x.0", "1.0.0", 0}, {"1.0.0", "9..0", 0}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(GameSettings::CompareVersions(first, second), order) << first << " and " << second;
    EXPECT_THAT(Logs.Lines(), ElementsAre(HasSubstr("9.x.0"), HasSubstr("9..0")));
}

TEST_F(GameSettingsTest, ABrokenAssetNamesItsFaultAndLeavesTheEarlierSettings) {
    ChangeSettings({{"ClientVersion", "7.7.7"}});
    Registry().InitSettings();
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "an object is expected"},
        {R"({"DebugLog": "yes"})", "DebugLog: "},
        {R"({"BackendEnviroment": "prd"})", "BackendEnviroment: unknown name \"prd\""},
        {R"({"Tables": {}})", "Tables: "},
        {R"({"ServersDev": [{"port": "80"}]})", "ServersDev: port: "},
    };
    for (const auto& [text, fault] : cases) {
        Service<Resources>().Override("Quorvane/Settings.json", text);
        Registry().InitSettings();
        EXPECT_TRUE(Logs.Contains(std::string("Error getting GameSettings in InitAPI: ") + fault)) << text;
        EXPECT_EQ(Registry().Settings()->ClientVersion, "7.7.7");
    }
}

} // namespace
} // namespace qv::test
