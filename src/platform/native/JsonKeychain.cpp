#include "platform/native/JsonKeychain.h"

namespace qv::platform {

std::string JsonKeychain::Get(const std::string& key) const {
    const auto found = Entries.find(key);
    return found != Entries.end() && found->is_string() ? found->get<std::string>() : "";
}

bool JsonKeychain::Set(const std::string& key, const std::string& value) {
    if (key.empty() || key.find(',') != std::string::npos)
        return false;
    Json entries = Entries;
    entries[key] = value;
    return Replace(std::move(entries), key);
}

bool JsonKeychain::Delete(const std::string& key) {
    Json entries = Entries;
    return entries.erase(key) == 0 || Replace(std::move(entries), key);
}

std::string JsonKeychain::AllKeys() const {
    std::string keys;
    for (const auto& entry : Entries.items())
        keys += (keys.empty() ? "" : ",") + entry.key();
    return keys;
}

bool JsonKeychain::Replace(Json entries, const std::string& changedKey) {
    if (!Keep(entries, changedKey))
        return false;
    Entries = std::move(entries);
    return true;
}

} // namespace qv::platform
