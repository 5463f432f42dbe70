/*
 * Builds the fresh document and edits keys at the top level or one section deep. WithDefault
 * writes through SetText, so the handling of sections stays in one place.
 */
#include "core/preferences/PreferencesDocument.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

PreferencesDocument PreferencesDocument::Reset(int settingsVersion) {
    PreferencesDocument document;
    // Flags are lower-case here while SetFlag writes "True" and "False", so both spellings have to
    // read alike.
    document._root = platform::Json{
        {"game id", "null"},
        {"music enabled", "true"},
        {"music volume", "50"},
        {"sounds enabled", "true"},
        {"sounds volume", "100"},
        {"email", ""},
        {"password", ""},
        {"quality", "2"},
        {"not sync", {{"settings version", std::to_string(settingsVersion)}}},
        {"singleplayer",
         {{"enabled", "false"},
          {"rules", "1"},
          {"leftBot", "1"},
          {"topBot", "1"},
          {"rightBot", "1"},
          {"short", "false"},
          {"hasSave", "false"},
          {"gameOptions", "new"},
          {"tutorial_enabled", "false"}}},
        {"dont show tutorial message", "false"},
    };
    return document;
}

std::string PreferencesDocument::ToString() const {
    return CompactJson(_root.Value());
}

std::optional<int> PreferencesDocument::SettingsVersion() const {
    // No version gives nullopt, which Load treats like one that is too old.
    const JsonNode version = _root["not sync"]["settings version"];
    return version ? std::optional(version.AsInt()) : std::nullopt;
}

void PreferencesDocument::SetText(Key key, std::string_view text) {
    if (key.Section.empty()) {
        _root.Set(key.Name, text);
        return;
    }
    // The section is fetched, changed and put back under its name, so that the change reaches the
    // root and the section's other keys stay.
    JsonNode section = _root[key.Section];
    section.Set(key.Name, text);
    _root.Set(key.Section, section.Value());
}

PreferencesDocument& PreferencesDocument::WithDefault(Key key, std::string_view text) {
    if (!Holder(key).Has(key.Name))
        SetText(key, text);
    return *this;
}

} // namespace qv
