#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The in-memory typed values behind a PrefsStore, and which keys changed since they were last
// written, so a store can write just those and leave the rest of its file to other writers.
class PrefsTable {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    void Set(std::string_view key, Value value);
    // Null when the key is missing.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Counts as a change even for a key not held here: the file may hold it.
    void Erase(std::string_view key);
    // Stands for every key, held here or not.
    void Clear();

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    const Entries& All() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

    // Keys set or erased since the last ForgetChanges(); one that is not in All() was erased.
    const Keys& ChangedKeys() const { return _changed; }
    // Whether Clear() ran since the last ForgetChanges(); keys set after it are in ChangedKeys().
    bool Cleared() const { return _cleared; }
    void MarkChanged(std::string_view key);
    // After a successful write.
    void ForgetChanges();

private:
    Entries _entries;
    Keys _changed;
    bool _cleared = false;
};

} // namespace Engine
