#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The in-memory typed values behind a PrefsStore.
class PrefsTable {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    void Set(std::string_view key, Value value);
    // Null when the key is missing.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Erase(std::string_view key);
    void Clear() { _entries.clear(); }

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    const Entries& All() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

private:
    Entries _entries;
};

} // namespace Engine
