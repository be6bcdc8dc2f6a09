#pragma once

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTable.h"

namespace Engine {

// A PrefsStore with no file behind it, for tests: Save() only counts (and can be told to fail,
// so callers' failure handling can be exercised).
class MemoryPrefsStore final : public PrefsStore {
public:
    MemoryPrefsStore() = default;

    void SetInt(std::string_view key, int32_t value) override { _table.Set(key, value); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override { _table.Set(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool HasKey(std::string_view key) const override { return _table.Contains(key); }
    void DeleteKey(std::string_view key) override { _table.Erase(key); }
    void DeleteAll() override { _table.Clear(); }

    bool Save() override;

    // Calls to Save(), failed ones included.
    int SaveCount() const { return _saveCount; }
    void SetSaveFails(bool fails) { _saveFails = fails; }

private:
    PrefsTable _table;
    int _saveCount = 0;
    bool _saveFails = false;
};

} // namespace Engine
