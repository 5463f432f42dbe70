/*
 * Searches the program's own sources for the terms they pass to translation and checks that each
 * is in the English table. `TermsIn` finds the names that take terms, `ExpressionAt` cuts out the
 * expression behind each, and `AddLiterals` collects its string literals. It is a plain text
 * search, not a parser, so its rules are pinned down by a test of their own before the real
 * sources are read.
 */
#include "platform/data/Files.h"
#include "platform/data/Resources.h"
#include "support/Harness.h"

#include <algorithm>
#include <set>

namespace qv::test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

using Terms = std::set<std::string>;

// What follows a name: the call's arguments, or the value it is given. Ends at the first "+", which it keeps.
std::string_view ExpressionAt(std::string_view code, std::size_t start) {
    int depth = 0;
    for (std::size_t at = start; at < code.size(); ++at) {
        const char c = code[at];
        // Jumps to the closing quote, so that commas and brackets in a text such as "A/off, (x)"
        // don't count. Without a closing quote it goes to the end of the code.
        if (c == '"')
            at = std::min(code.find('"', at + 1), code.size());
        depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        // A closing bracket ends a call's arguments. An assigned value, such as a list in braces,
        // runs on to the comma or semicolon behind it.
        const bool endsCall = c == ')' && code[start] == '(';
        // Stopping at "+" drops the later pieces: `"A/rule_" + name + "/x"` gives "A/rule_*" and
        // no stray "/x". A depth below 0 means that the bracket around the whole expression has
        // closed.
        if (c == '+' || c == ';' || depth < 0 || (depth == 0 && (c == ',' || endsCall)))
            return code.substr(start, at + 1 - start);
    }
    return {};
}

// Terms have a slash. One that is completed at run time is given as its beginning and a "*".
void AddLiterals(std::string_view expression, Terms& terms) {
    for (std::size_t open = expression.find('"'); open != expression.npos;) {
        const std::size_t close = expression.find('"', open + 1);
        const std::string literal(expression.substr(open + 1, close - open - 1));
        // The expression includes the character that ended it, so something other than a space
        // always follows the literal, and the index is valid.
        const bool isCompleted = literal.find('{') != literal.npos || literal.ends_with('/') ||
                                 expression[expression.find_first_not_of(" \n", close + 1)] == '+';
        if (literal.find('/') != literal.npos)
            terms.insert(isCompleted ? literal.substr(0, literal.find('{')) + '*' : literal);
        // Starts behind the closing quote, which would otherwise be taken for the next opening
        // one.
        open = expression.find('"', close + 1);
    }
}

// The literals that go to `Translate`, `GetTranslation` or anything whose name ends in "Term" or "Terms".
Terms TermsIn(std::string_view code) {
    Terms terms;
    for (const std::string_view name : {"Translate", "GetTranslation", "Term", "Terms"}) {
        // Matches inside longer names too, so "TitleTerm" is found by its ending.
        for (std::size_t at = code.find(name); at != code.npos; at = code.find(name, at + 1)) {
            const std::size_t next = code.find_first_not_of(' ', at + name.size());
            // The name has to end here. In "StateTerms" the search for "Term" meets an "s" and
            // passes on, and the search for "Terms" picks it up.
            if (next != code.npos && std::string_view("(={[").find(code[next]) != code.npos)
                AddLiterals(ExpressionAt(code, next), terms);
        }
    }
    return terms;
}

bool Has(const Terms& table, std::string_view term) {
    if (!term.ends_with('*'))
        return table.contains(std::string(term));
    // For a term completed at run time, one known term with the same beginning is enough.
    term.remove_suffix(1);
    return std::ranges::any_of(table, [&](const std::string& known) { return known.starts_with(term); });
}

using TermsInCodeTest = Harness;

TEST_F(TermsInCodeTest, TheSearchFindsTermsAndPassesOverPaths) {
    // The last case has the right name but no term: a parameter, a path given to another call, and
    // a text without a slash.
    const std::pair<const char*, Terms> cases[] = {
        {R"~(Show(Translate(on ? "A/on" : "A/off, (x)", name), "Sprites/x");)~", {"A/on", "A/off, (x)"}},
        {R"~(Translate("A/rule_" + name + "/x"); GetTranslation(Format("B/{0}/c", id));)~", {"A/rule_*", "B/*"}},
        {R"~(Args{.TitleTerm = "A/title", .Icon = "Sprites/x"};)~", {"A/title"}},
        {R"~(const char* StateTerms[] = {"A/a", "A/b"}; Find("Panel/OK");)~", {"A/a", "A/b"}},
        {R"~(void SetTerm(Text term) { Find("Panel/Label")->SetTerm("-"); })~", {}},
    };
    for (const auto& [code, terms] : cases)
        EXPECT_EQ(TermsIn(code), terms) << code;
}

TEST_F(TermsInCodeTest, EachIsInTheEnglishTable) {
    const auto& resources = Service<Resources>();
    Terms english;
    for (const std::string& path : resources.List("Localization/English", ".json")) {
        const Json table = resources.LoadJson(path).value();
        for (const auto& entry : table.items())
            english.insert(entry.key());
    }

    int checked = 0;
    // Expects the sources in "src" beside the assets folder. The path is resolved first so that
    // its parent is the real one.
    const fs::path sources = fs::canonical(resources.Root()).parent_path() / "src";
    for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
        // An entry that yields no text counts as empty and adds no terms.
        for (const std::string& term : TermsIn(ReadFile(file).value_or(""))) {
            EXPECT_TRUE(Has(english, term)) << term << " of " << file << " is not in assets/Localization/English";
            ++checked;
        }
    }
    // Guards against a search that finds nothing and so passes without checking a single term.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace qv::test
