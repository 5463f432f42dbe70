/*
 * Answers reads from a map in memory and notes the keys that writes and deletes touch. Save hands
 * the map and those keys to the derived class's Persist, and forgets the keys only once that
 * succeeds.
 */
#include "platform/data/KeyValueStore.h"

#include "platform/data/MemoryStore.h"

namespace qv::platform {

std::unique_ptr<KeyValueStore> KeyValueStore::CreateDefault() {
    return std::make_unique<MemoryStore>();
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    // get_if gives null for a null pointer as well as for another type, so an absent key needs no
    // check of its own. Numbers are not converted: GetInt on a stored float gives the fallback.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
    if (const auto* shared = std::get_if<SharedText>(Find(key)))
        return std::string(shared->Text);
    return Get(key, std::move(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // A key that was not held leaves nothing to save.
    if (_entries.erase(std::string(key)) > 0)
        _changed.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& entry : _entries)
        _changed.insert(entry.first);
    _entries.clear();
}

bool KeyValueStore::Save() {
    if (!Persist(_entries, _changed))
        return false;
    _changed.clear();
    return true;
}

} // namespace qv::platform
