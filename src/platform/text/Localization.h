#pragma once

#include "platform/Engine.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace qv::platform {

// Texts by term. Languages go by their English names; a language's table is every JSON file of the resource folder
// "Localization/<name>", each one object of terms and texts.
class Localization {
public:
    Event<> LanguageChanged;

    // Starts in the system's language if there is a table for it, else in English.
    explicit Localization(std::string systemLanguage = "English");

    // The language of the user's locale; "Unknown" for one the client does not tell apart.
    static std::string DetectSystemLanguage();

    const std::string& SystemLanguage() const { return _systemLanguage; }
    const std::string& CurrentLanguage() const { return _language; }
    const Culture& CurrentCulture() const { return Culture::Of(_language); }

    // False, and nothing changes, for a language without a table.
    bool SetCurrentLanguage(std::string_view language);

    // The text in the current language, else in English, else the term itself, which is logged once.
    std::string GetTranslation(std::string_view term);
    bool HasTerm(std::string_view term) { return Find(term) != nullptr; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& TableOf(std::string_view language);
    const std::string* Find(std::string_view term);

    std::string _systemLanguage;
    std::string _language;
    std::map<std::string, Table, std::less<>> _tables;
    std::set<std::string> _reported;
};

// The term's text, with the arguments, if any, in place of {0}, {1} and so on.
template <class... Args>
std::string Translate(std::string_view term, const Args&... arguments) {
    std::string text = Service<Localization>().GetTranslation(term);
    return sizeof...(Args) > 0 ? Format(text, arguments...) : text;
}

} // namespace qv::platform
