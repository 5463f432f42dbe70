#include "platform/text/Localization.h"
#include "platform/data/Files.h"
#include "platform/data/Resources.h"
#include "platform/data/TempFolder.h"
#include "support/Harness.h"
#include "support/ScopedEnvironment.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public Harness {
protected:
    LocalizationTest() {
        Engine::Current().Install<Resources>(std::make_unique<Resources>(_assets.Path()));
        AddTable("English/Table", R"({"Deal": "{0} deals", "Pass": "Pass"})");
        AddTable("English/Menu", R"({"Play": "Play now"})");
        AddTable("Russian/Table", R"({"Deal": "Сдаёт {0}"})");
    }

    void AddTable(const std::string& name, std::string_view terms) {
        EXPECT_TRUE(WriteFile(_assets / ("Localization/" + name + ".json"), terms));
    }

private:
    TempFolder _assets;
};

TEST_F(LocalizationTest, SwitchingTheLanguageRaisesTheEventAndFallsBackOnEnglish) {
    auto& localization = Service<Localization>();
    std::vector<std::string> seen;
    localization.LanguageChanged.Subscribe([&] { seen.push_back(Translate("Deal", "Anna")); });

    EXPECT_TRUE(localization.SetCurrentLanguage("Russian"));
    EXPECT_TRUE(localization.SetCurrentLanguage("Russian"));
    EXPECT_FALSE(localization.SetCurrentLanguage("None"));
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
    EXPECT_EQ(Translate("Play"), "Play now");
    EXPECT_EQ(Translate("Deal"), "Сдаёт {0}");
    EXPECT_TRUE(localization.SetCurrentLanguage("English"));
    EXPECT_THAT(seen, ElementsAre("Сдаёт Anna", "Anna deals"));
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

TEST_F(LocalizationTest, AMissingTermShowsItselfAndIsLoggedOnce) {
    EXPECT_EQ(Translate("Menu/Absent"), "Menu/Absent");
    EXPECT_EQ(Translate("Menu/Absent", 1), "Menu/Absent");
    EXPECT_THAT(Logs.Lines(), ElementsAre(HasSubstr("Menu/Absent")));
}

TEST_F(LocalizationTest, FaultsInATableAreLoggedAndTheRestIsUsed) {
    AddTable("English/Broken", "{");
    AddTable("English/Zed", R"({"Deal": "again", "Number": 1, "Fine": "ok"})");
    EXPECT_EQ(Translate("Fine"), "ok");
    EXPECT_THAT(Logs.Lines(LogLevel::Error),
                ElementsAre(HasSubstr("Broken"), HasSubstr("'Deal'"), HasSubstr("'Number'")));
}

TEST_F(LocalizationTest, StartsInTheSystemsLanguageIfItHasATable) {
    ScopedEnvironment environment;
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LANG", "en_GB.UTF-8");
    const std::array<const char*, 3> cases[] = {{"ru_RU.UTF-8", "Russian", "Russian"},
                                                {"uk", "Ukrainian", "English"},
                                                {"kab_DZ", "Unknown", "English"},
                                                {"", "English", "English"}};
    for (const auto& [locale, system, current] : cases) {
        environment.Set("LC_MESSAGES", locale);
        const Localization localization(Localization::DetectSystemLanguage());
        EXPECT_EQ(localization.SystemLanguage(), system);
        EXPECT_EQ(localization.CurrentLanguage(), current);
    }
}

using ShippedTablesTest = Harness;

TEST_F(ShippedTablesTest, LoadCleanlyAndEnglishHasEveryTerm) {
    const auto& resources = Service<Resources>();
    Localization english;
    for (const std::string language : {"English", "Russian", "Georgian"}) {
        EXPECT_EQ(Localization(language).CurrentLanguage(), language);
        for (const std::string& path : resources.List("Localization/" + language, ".json")) {
            const Json terms = resources.LoadJson(path).value();
            for (const auto& entry : terms.items())
                EXPECT_TRUE(english.HasTerm(entry.key())) << entry.key() << " of " << path;
        }
    }
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace qv::test
