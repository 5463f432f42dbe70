#pragma once

#include "core/records/json/JsonNode.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The preferences that are stored together as one JSON object whose values are all texts.
class PreferencesDocument {
public:
    struct Key {
        std::string_view Name;
        std::string_view Section = {}; // The object that holds it; empty for the top level.
    };

    PreferencesDocument() = default;

    // What is not a JSON object reads as an empty document.
    explicit PreferencesDocument(std::string_view text) : _root(JsonNode::Parse(text)) {}

    // The document of a fresh device.
    static PreferencesDocument Reset(int settingsVersion);

    std::string ToString() const;
    std::optional<int> SettingsVersion() const;

    // An absent key reads as the empty text, false or 0.
    std::string Text(Key key) const { return Holder(key).Text(key.Name); }
    bool Flag(Key key) const { return Holder(key).Flag(key.Name); }
    int Int(Key key) const { return Holder(key).Int(key.Name); }

    void SetText(Key key, std::string_view text);
    void SetFlag(Key key, bool flag) { SetText(key, flag ? "True" : "False"); }
    void SetInt(Key key, int number) { SetText(key, std::to_string(number)); }

    // Sets the key if it is absent.
    PreferencesDocument& WithDefault(Key key, std::string_view text);

private:
    JsonNode Holder(Key key) const { return key.Section.empty() ? _root : _root[key.Section]; }

    JsonNode _root;
};

} // namespace qv
