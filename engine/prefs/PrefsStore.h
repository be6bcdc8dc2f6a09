#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every value out; true only when the write fully succeeded (failures are logged).
    virtual bool Save() = 0;

protected:
    PrefsStore() = default;
    PrefsStore(const PrefsStore&) = default;
    PrefsStore& operator=(const PrefsStore&) = default;
};

} // namespace Engine
