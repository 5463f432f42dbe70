/*
 * Looks up texts by term in tables that `TableOf` fills from the resource files when a language is
 * first needed and then keeps. Both a lookup and a switch to a language other than English can
 * therefore trigger the reading of files.
 */
#include "platform/text/Localization.h"

#include "platform/base/Environment.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"

namespace qv::platform {

namespace {

constexpr std::string_view FallbackLanguage = "English";

constexpr std::pair<std::string_view, std::string_view> LanguageCodes[] = {
    {"en", "English"}, {"ru", "Russian"}, {"be", "Belarusian"}, {"uk", "Ukrainian"}, {"ka", "Georgian"}};

std::string UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto locale = EnvironmentVariable(variable))
            return *locale;
    return {};
}

void ReadTerms(const std::string& path, std::map<std::string, std::string, std::less<>>& table) {
    const Json terms = Service<Resources>().LoadJson(path).value_or(Json::object());
    for (const auto& [term, text] : terms.items()) {
        if (!text.is_string())
            Log::Error(Format("The term '{0}' in '{1}' is not a text", term, path));
        else if (!table.emplace(term, text.get<std::string>()).second)
            Log::Error(Format("The term '{0}' in '{1}' is already in another file", term, path));
    }
}

} // namespace

Localization::Localization(std::string systemLanguage)
    : _systemLanguage(std::move(systemLanguage)), _language(FallbackLanguage) {
    // `_language` already holds English, so the result can be ignored: a refused switch leaves
    // English in place.
    SetCurrentLanguage(_systemLanguage);
}

std::string Localization::DetectSystemLanguage() {
    const std::string locale = UserLocale();
    // "ru_RU.UTF-8" gives "ru". Without a separator the whole locale is the code, so "C" matches
    // no entry below.
    const std::string userCode = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [code, name] : LanguageCodes)
        if (code == userCode)
            return std::string(name);
    return "Unknown";
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (language == _language)
        return true;
    // Asking for the table loads it. English is exempt, so switching back to it works even when
    // its own table is empty.
    if (language != FallbackLanguage && TableOf(language).empty())
        return false;
    // Set before the event is raised, so that handlers already get texts in the new language.
    _language = language;
    LanguageChanged.Raise();
    return true;
}

std::string Localization::GetTranslation(std::string_view term) {
    if (const std::string* text = Find(term))
        return *text;
    if (!term.empty() && _reported.emplace(term).second)
        Log::Warning(Format("No translation for the term '{0}'", term));
    return std::string(term);
}

const Localization::Table& Localization::TableOf(std::string_view language) {
    if (const auto found = _tables.find(language); found != _tables.end())
        return found->second;
    // The entry is made before anything is read, so a language without files is remembered as an
    // empty table and not searched for again. References into a `std::map` survive later
    // insertions, so loading another language leaves earlier results valid.
    Table& table = _tables[std::string(language)];
    for (const std::string& path : Service<Resources>().List(Format("Localization/{0}", language), ".json"))
        ReadTerms(path, table);
    return table;
}

const std::string* Localization::Find(std::string_view term) {
    for (const std::string_view language : {std::string_view(_language), FallbackLanguage}) {
        const Table& table = TableOf(language);
        if (const auto found = table.find(term); found != table.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace qv::platform
