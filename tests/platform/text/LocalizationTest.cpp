/*
 * Checks how texts are looked up by term and language, first on small tables written to a
 * temporary folder, then on the tables that ship with the program. A language is a folder of JSON
 * files whose terms are used together, and a term missing from the current language is taken from
 * English. The shipped tables are compared term by term, and `Placeholders` picks out the parts of
 * a text that a translation must carry over.
 */
#include "platform/text/Localization.h"
#include "platform/data/Files.h"
#include "platform/data/Resources.h"
#include "platform/data/TempFolder.h"
#include "support/Harness.h"
#include "support/ScopedEnvironment.h"

#include <map>
#include <regex>
#include <set>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public Harness {
protected:
    LocalizationTest() {
        Engine::Current().Install<Resources>(std::make_unique<Resources>(_assets.Path()));
        // English is split over two files and Russian lacks "Pass" and "Play", which gives the
        // tests something to merge and to fall back on.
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
    // Translates inside the event, which shows that the new language is already in force when
    // listeners hear of it.
    localization.LanguageChanged.Subscribe([&] { seen.push_back(Translate("Deal", "Anna")); });

    EXPECT_TRUE(localization.SetCurrentLanguage("Russian"));
    // Setting the current language again succeeds but raises nothing: three successful calls leave
    // two entries in `seen`.
    EXPECT_TRUE(localization.SetCurrentLanguage("Russian"));
    // A language without a table is refused and the current one stays.
    EXPECT_FALSE(localization.SetCurrentLanguage("None"));
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
    // Missing in Russian, so the English text is used. That is not a fault, and nothing is logged
    // for it.
    EXPECT_EQ(Translate("Play"), "Play now");
    // Without arguments the hole is left as it stands.
    EXPECT_EQ(Translate("Deal"), "Сдаёт {0}");
    EXPECT_TRUE(localization.SetCurrentLanguage("English"));
    EXPECT_THAT(seen, ElementsAre("Сдаёт Anna", "Anna deals"));
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

TEST_F(LocalizationTest, AMissingTermShowsItselfAndIsLoggedOnce) {
    EXPECT_EQ(Translate("Menu/Absent"), "Menu/Absent");
    // Asked for a second time, so the single line below shows that a repeat is not logged again.
    EXPECT_EQ(Translate("Menu/Absent", 1), "Menu/Absent");
    EXPECT_THAT(Logs.Lines(), ElementsAre(HasSubstr("Menu/Absent")));
}

TEST_F(LocalizationTest, FaultsInATableAreLoggedAndTheRestIsUsed) {
    AddTable("English/Broken", "{");
    // Holds one good term between two faults: "Deal" is already in another English table, and the
    // number is not a text.
    AddTable("English/Zed", R"({"Deal": "again", "Number": 1, "Fine": "ok"})");
    EXPECT_EQ(Translate("Fine"), "ok");
    // The order counts too: the broken file first, then the two terms.
    EXPECT_THAT(Logs.Lines(LogLevel::Error),
                ElementsAre(HasSubstr("Broken"), HasSubstr("'Deal'"), HasSubstr("'Number'")));
}

TEST_F(LocalizationTest, StartsInTheSystemsLanguageIfItHasATable) {
    ScopedEnvironment environment;
    // `LC_ALL` would override `LC_MESSAGES`, which the cases vary, so it has to be unset.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LANG", "en_GB.UTF-8");
    // Each row gives the locale, the language detected and the language used. Ukrainian is
    // recognized but has no table here, so English is used; a code that isn't recognized gives
    // "Unknown" and ends in English too.
    const std::array<const char*, 3> cases[] = {{"ru_RU.UTF-8", "Russian", "Russian"},
                                                {"uk", "Ukrainian", "English"},
                                                {"kab_DZ", "Unknown", "English"},
                                                {"", "English", "English"}};
    for (const auto& [locale, system, current] : cases) {
        environment.Set("LC_MESSAGES", locale);
        // A fresh object for each case, since the language is chosen as it is constructed.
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
        // A language without a table would fall back on English, so getting the same name back
        // proves that its table was found.
        EXPECT_EQ(Localization(language).CurrentLanguage(), language);
        for (const std::string& path : resources.List("Localization/" + language, ".json")) {
            // `value` throws if the file can't be loaded, which fails the test.
            const Json terms = resources.LoadJson(path).value();
            for (const auto& entry : terms.items())
                EXPECT_TRUE(english.HasTerm(entry.key())) << entry.key() << " of " << path;
        }
    }
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

// The placeholders and rich-text tags of a text, in order of their kind: what a translation must keep.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Matches a number in braces, a word in braces after a percent sign, or a tag in angle
    // brackets. Static, so the pattern is compiled just once.
    static const std::regex placeholder(R"(\{\d+\}|%\{\w+\}|<[^<>]+>)");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match)
        found.insert(match->str());
    // A multiset ignores the order, which a translation may change, but counts repeats, so a hole
    // used twice must appear twice.
    return found;
}

std::map<std::string, std::string> TermsOf(const std::string& language) {
    const auto& resources = Service<Resources>();
    std::map<std::string, std::string> texts;
    for (const std::string& path : resources.List("Localization/" + language, ".json")) {
        // Needs a name of its own: `items` refers to the object it is called on, so a temporary
        // could be gone while the loop still runs.
        const Json terms = resources.LoadJson(path).value();
        // `emplace` keeps the first text if two files share a term.
        for (const auto& [term, text] : terms.items())
            texts.emplace(term, text.get<std::string>());
    }
    return texts;
}

TEST_F(ShippedTablesTest, RussianAndGeorgianHaveEveryTermWithTheSamePlaceholders) {
    const auto english = TermsOf("English");
    // Without enough terms the loops below would pass with little or nothing compared.
    ASSERT_GT(english.size(), 500);
    for (const std::string language : {"Russian", "Georgian"}) {
        const auto translated = TermsOf(language);
        for (const auto& [term, text] : english) {
            const auto found = translated.find(term);
            if (found == translated.end()) {
                ADD_FAILURE() << language << " has no text for \"" << term << "\"";
                // There is no entry to look at, and `found` must not be dereferenced.
                continue;
            }
            // An empty translation is accepted where the English text is empty as well.
            EXPECT_FALSE(found->second.empty() && !text.empty()) << language << " \"" << term << "\" is empty";
            EXPECT_EQ(Placeholders(found->second), Placeholders(text))
                << language << " \"" << term << "\": \"" << found->second << "\" for \"" << text << "\"";
        }
    }
}

TEST(PlaceholdersTest, AreTheNumberedAndNamedHolesAndTheTags) {
    // Listed in character order, "%" before "<" before "{". "{x}" has no percent sign and "{ 2}"
    // has a space, so neither counts.
    EXPECT_THAT(Placeholders("<color=#FFF>{1}</color> of {0}: +%{percent}% {x} { 2}"),
                testing::ElementsAre("%{percent}", "</color>", "<color=#FFF>", "{0}", "{1}"));
}

} // namespace
} // namespace qv::test
