// Every registered scene, and every popup of its controller, in Russian and in Georgian: a label shows its language's
// text of a term, or data (names, numbers, amounts), and its text stays inside its rectangle.

#include "menu/settings/SetProfileSettings.h"
#include "platform/data/Resources.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Localize.h"
#include "support/SceneWalk.h"

namespace qv::test {
namespace {

using namespace platform;

// Holds more than a rounding error.
constexpr float Spill = 1;

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0x10A0 && c <= 0x10FF);
}

bool HasLetters(std::string_view text) {
    for (const char32_t c : utf8::Decode(text))
        if (IsLetter(c))
            return true;
    return false;
}

// A term's text with its placeholders ({0}, %{name}) as holes that any text may fill.
class TextPattern {
public:
    explicit TextPattern(std::string_view text) {
        std::string piece;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t hole = HoleAt(text, i);
            if (hole == 0) {
                piece += text[i++];
                continue;
            }
            _pieces.push_back(std::exchange(piece, {}));
            i += hole;
        }
        _pieces.push_back(piece);
    }

    // Only a pattern with words of its own tells a text from the data that fills it.
    bool HasWords() const {
        return std::ranges::any_of(_pieces, [](const std::string& piece) { return HasLetters(piece); });
    }

    // The texts between the placeholders.
    const std::vector<std::string>& Pieces() const { return _pieces; }

    bool Matches(std::string_view text) const {
        if (_pieces.size() == 1)
            return text == _pieces[0];
        const std::string& first = _pieces.front();
        const std::string& last = _pieces.back();
        if (text.size() < first.size() + last.size() || !text.starts_with(first) || !text.ends_with(last))
            return false;
        std::size_t at = first.size();
        const std::size_t end = text.size() - last.size();
        for (std::size_t i = 1; i + 1 < _pieces.size(); ++i) {
            const std::size_t found = text.substr(0, end).find(_pieces[i], at);
            if (found == std::string_view::npos)
                return false;
            at = found + _pieces[i].size();
        }
        return true;
    }

private:
    // The length of the placeholder that starts at `i`, or 0.
    static std::size_t HoleAt(std::string_view text, std::size_t i) {
        std::size_t open = i;
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '{')
            open = i + 1;
        else if (text[i] != '{')
            return 0;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos || close == open + 1)
            return 0;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const bool named = open != i;
        const bool fits = std::ranges::all_of(inside, [&](char c) {
            return named ? std::isalnum(static_cast<unsigned char>(c)) || c == '_'
                         : std::isdigit(static_cast<unsigned char>(c));
        });
        return fits ? close + 1 - i : 0;
    }

    std::vector<std::string> _pieces;
};

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" ,.:;!?()«»\"");
    const std::size_t last = text.find_last_not_of(" ,.:;!?()«»\"");
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last + 1 - first));
}

std::size_t WordCount(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char32_t c : utf8::Decode(text)) {
        words += IsLetter(c) && !inWord;
        inWord = IsLetter(c);
    }
    return words;
}

// Whether a word neither goes on before `at` nor from it.
bool IsWordEdge(std::string_view text, std::size_t at) {
    const auto letterAt = [&](std::size_t i) {
        std::size_t start = i;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        return IsLetter(utf8::Next(text, start));
    };
    return (at == 0 || !letterAt(at - 1)) && (at >= text.size() || !letterAt(at));
}

// The bots' and the guest's names: a user may be called so in any language.
bool IsName(std::string_view term) {
    return term.starts_with("Bots/") || term == "Popup/AuthGuest/Guest";
}

// The terms of one language, as its tables hold them; the patterns leave out the texts that tell nothing.
struct Table {
    explicit Table(std::string language) : Language(std::move(language)) {
        const auto& resources = Service<Resources>();
        for (const std::string& path : resources.List("Localization/" + Language, ".json")) {
            const Json terms = resources.LoadJson(path).value_or(Json::object());
            for (const auto& [term, text] : terms.items())
                if (text.is_string())
                    Texts.emplace(term, text.get<std::string>());
        }
        for (const auto& [term, text] : Texts) {
            TextPattern pattern(text);
            if (!pattern.HasWords() || IsName(term))
                continue;
            for (const std::string& piece : pattern.Pieces())
                if (const std::string phrase = Trimmed(piece); WordCount(phrase) >= 2)
                    Phrases.emplace_back(term, phrase);
            Patterns.emplace_back(term, std::move(pattern));
        }
    }

    // The term one of whose phrases of two words or more `text` holds.
    std::optional<std::string> TermWithin(std::string_view text) const {
        for (const auto& [term, phrase] : Phrases)
            if (const std::size_t at = text.find(phrase);
                at != std::string_view::npos && IsWordEdge(text, at) && IsWordEdge(text, at + phrase.size()))
                return term;
        return std::nullopt;
    }

    // The term whose text, filled in, reads as `text`.
    std::optional<std::string> TermOf(std::string_view text) const {
        for (const auto& [term, pattern] : Patterns)
            if (pattern.Matches(text))
                return term;
        return std::nullopt;
    }

    std::string Language;
    std::map<std::string, std::string, std::less<>> Texts;
    std::vector<std::pair<std::string, TextPattern>> Patterns;
    std::vector<std::pair<std::string, std::string>> Phrases;
};

// Why a shown label is no text of a term in its language, nor data; empty when it is one of them. `others` are the
// tables of the other languages.
std::string TermFault(const ShownLabel& label, const Table& own, const std::vector<Table>& others) {
    if (!label.Term.empty() && label.Term != Localize::FixedText) {
        const auto text = own.Texts.find(label.Term);
        if (text == own.Texts.end())
            return "follows the term \"" + label.Term + "\", which has no text in this language";
        if (label.Text != text->second && !own.TermOf(label.Text))
            return "follows the term \"" + label.Term + "\" but shows another text";
    } else if (HasLetters(label.Plain()) && !own.TermOf(label.Text)) {
        for (const Table& other : others)
            if (const auto term = other.TermOf(label.Text))
                return "shows the " + other.Language + " text of the term \"" + *term + "\"";
        for (const Table& other : others)
            if (const auto term = other.TermWithin(label.Plain()))
                return "holds " + other.Language + " words of the term \"" + *term + "\"";
        if (label.Term == Localize::FixedText)
            return "has a fixed text of its builder, which is no term";
    }
    return {};
}

// What is wrong with one shown label; empty when nothing is. A control over data is a matter of the layout alone.
std::string FaultOf(const ShownLabel& label, const Table& own, const std::vector<Table>& others) {
    if (std::string fault = TermFault(label, own, others); !fault.empty())
        return fault;
    const bool caption = (!label.Term.empty() && label.Term != Localize::FixedText) || own.TermOf(label.Text);
    const Vector2 overflow = label.Overflow();
    if (overflow.x > Spill || overflow.y > Spill)
        return Format("runs {0} x {1} past its {2} x {3} rectangle", std::to_string(overflow.x),
                      std::to_string(overflow.y), std::to_string(label.Label->LocalRect().width),
                      std::to_string(label.Label->LocalRect().height));
    if (const std::string broken = label.BrokenWord(); !broken.empty())
        return "breaks a word: " + broken;
    if (caption && !label.CoveredBy.empty())
        return "runs under " + label.CoveredBy;
    return {};
}

// Checks what is shown against the tables of one language and of the others.
class LanguageCheck {
public:
    explicit LanguageCheck(const std::string& language) : _own(language) {
        for (const char* other : {"English", "Russian", "Georgian"})
            if (other != language)
                _others.emplace_back(other);
    }

    // A failure for each fault of the labels shown under `path` (all of them for an empty one).
    void Check(const std::string& where, const std::string& under = {}) const {
        for (const ShownLabel& label : ShownLabels()) {
            if (!under.empty() && !label.Path.starts_with(under))
                continue;
            if (const std::string fault = FaultOf(label, _own, _others); !fault.empty())
                ADD_FAILURE() << where << ": " << label.Path << " \"" << label.Text << "\" " << fault;
        }
    }

private:
    Table _own;
    std::vector<Table> _others;
};

struct LanguageVisit {
    SceneVisit Scene;
    std::string Language;
};

void PrintTo(const LanguageVisit& visit, std::ostream* out) {
    *out << '"' << visit.Scene.Scene << "\" in " << visit.Language;
}

class LanguagesTest : public ClientHarness, public testing::WithParamInterface<LanguageVisit> {};

TEST_P(LanguagesTest, EveryLabelShowsATermOfTheLanguageOrDataAndFits) {
    const auto& [visit, language] = GetParam();
    const LanguageCheck check(language);
    SceneWalk::StartIn(language);
    SceneWalk walk(*this);
    walk.Open(visit);
    check.Check(visit.Scene);
    walk.OpenEachPopup([&](PopupType type) {
        const Popup& popup = *PopupController::Instance->GetPopup(type);
        check.Check(Format("{0}, popup {1}", visit.Scene, static_cast<int>(type)), popup.GetGameObject().Path());
    });
}

std::vector<LanguageVisit> EverySceneInEachLanguage() {
    std::vector<LanguageVisit> visits;
    for (const SceneVisit& scene : EveryScene())
        for (const char* language : {"Russian", "Georgian"})
            visits.push_back({scene, language});
    return visits;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LanguagesTest, testing::ValuesIn(EverySceneInEachLanguage()),
                         [](const auto& info) { return info.param.Scene.Name() + "_" + info.param.Language; });

using LanguageSwitchTest = ClientHarness;

TEST_F(LanguageSwitchTest, ALanguageChosenInTheSettingsShowsAtOnceOnThePopupAndTheMenuBehindIt) {
    SceneWalk::StartIn("Russian");
    SceneWalk walk(*this);
    walk.Open({"settings demo", 2});
    const Dropdown& languages = *Find("Canvas").GetComponentInChildren<SetProfileSettings>(true)->LanguageDropdown;
    Press(languages);
    Step();
    Press(languages.GetGameObject().Path() + "/List/Items/Item 2");
    Advance(1);
    EXPECT_EQ(Service<Localization>().CurrentLanguage(), "Georgian");
    EXPECT_EQ(Managers::Instance()->Preferences()->CurrentLanguage(), QLanguage::Georgian);
    LanguageCheck("Georgian").Check("settings demo");
}

} // namespace
} // namespace qv::test
