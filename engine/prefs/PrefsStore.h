#pragma once

#include "engine/prefs/PrefsTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The persistent key-value preferences: typed values (32-bit int, 32-bit float, text) under
// arbitrary text keys. Values live in memory; Save() flushes them, and nothing reaches storage
// before that, so the owner decides when a write happens.
//
// A getter asked for a key stored with another type returns its default, and never creates the key.
// Setting a key replaces whatever it held, whatever the type.
class PrefsStore {
public:
    virtual ~PrefsStore();

    void SetInt(std::string_view key, int32_t value) { _table.Set(key, value); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return _table.GetInt(key, defaultValue); }
    void SetFloat(std::string_view key, float value) { _table.Set(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const { return _table.GetFloat(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) { _table.Set(key, std::string(value)); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return _table.GetString(key, defaultValue);
    }

    bool HasKey(std::string_view key) const { return _table.Contains(key); }
    // The keys held that begin with `prefix`, in key order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    void DeleteKey(std::string_view key) { _table.Erase(key); }
    void DeleteAll() { _table.Clear(); }

    // Writes what changed since the store was read or last saved; true only when the write fully
    // succeeded (failures are logged). A failed save keeps the changes for the next one.
    [[nodiscard]] virtual bool Save() = 0;

    // True when a store that exists could not be read, so the values held are defaults standing in
    // for the player's own.
    virtual bool ReadFailed() const { return false; }
    // True once any Save() of this session has failed.
    virtual bool AnySaveFailed() const { return false; }

protected:
    PrefsStore() = default;
    PrefsTable& Table() { return _table; }
    const PrefsTable& Table() const { return _table; }
    PrefsStore(const PrefsStore&) = default;
    PrefsStore& operator=(const PrefsStore&) = default;

private:
    PrefsTable _table;
};

} // namespace Engine
