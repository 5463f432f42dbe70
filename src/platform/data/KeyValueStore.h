#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace qv::platform {

// A text inside a buffer that its writer keeps, so that a long value written again and again is not copied. The
// writer never changes a buffer that anyone else still holds.
struct SharedText {
    std::shared_ptr<const std::string> Buffer;
    std::string_view Text; // Inside `*Buffer`.
};

// The device's stored values. Reads and writes work in memory; `Save` makes all changes so far permanent at once.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int, float, SharedText>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static std::unique_ptr<KeyValueStore> CreateDefault();

    KeyValueStore(const KeyValueStore&) = delete;
    virtual ~KeyValueStore() = default;

    // A key that is absent, or that holds another type, gives `fallback`.
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetString(std::string_view key, SharedText value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False when the changes could not be written; they are kept for the next save.
    bool Save();

protected:
    using Keys = std::set<std::string>;

    explicit KeyValueStore(Entries entries) : _entries(std::move(entries)) {}

    // Writes all of the `changed` keys or none. One that `entries` lacks has been deleted.
    virtual bool Persist(const Entries& entries, const Keys& changed) = 0;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Entries _entries;
    Keys _changed;
};

} // namespace qv::platform
