#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/BaseManager.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Scene;
}

namespace Zorvex::Tandrel {

// Typed settings and progress in the scene's shared PrefsStore service. Flags are stored as 1 or 0
// (any non-zero reads true), enumerations as their integers. Every write through the manager marks
// it dirty; Save() writes the store only when dirty. The store is shared with code that writes it
// directly, so the dirty flag tells only what went through here (and what MarkDirty reported).
class PrefsManager : public BaseManager {
public:
    // Uses the store of the scene active now.
    PrefsManager();
    explicit PrefsManager(Engine::Scene& scene);

    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue) const;

    // Stores the value's integer; a T that is not an enumeration stores nothing (logged).
    template <class T>
    void SetEnum(std::string_view key, T value);
    // The stored integer as a T, whether or not a member has that value; the default when the key
    // is missing, when T is not an enumeration, or when the integer does not fit T's type (logged).
    template <class T>
    T GetEnum(std::string_view key, T defaultValue) const;

    // False when the key is missing; otherwise deletes it and marks dirty.
    bool Remove(std::string_view key);
    // Deletes every key of the store; marks dirty.
    void Clear();
    // When dirty: writes the store, becomes clean and raises SaveComplete. A failed write is
    // logged (once until a write works again) and leaves the manager dirty, without SaveComplete,
    // so the next Save tries again.
    // Within a SaveBatch the write waits for the batch's end.
    void Save();

    // Holds back the saves asked for while it lives and makes one at its end, so changes that
    // belong together (a price and what it bought) reach storage in one write or not at all.
    class SaveBatch {
    public:
        explicit SaveBatch(PrefsManager& manager) : _manager(manager) { ++_manager._batchDepth; }
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        PrefsManager& _manager;
    };

    bool IsDirty() const { return _isDirty; }
    // For code that wrote the shared store directly and wants the next Save to write it.
    void MarkDirty() { _isDirty = true; }

    template <class T>
    static constexpr bool CheckIfEnum() {
        return std::is_enum_v<T>;
    }

    // The shared store (InvalidOperationError when the scene has none installed).
    Engine::PrefsStore& Store() const;

    Engine::Event<void()> SaveComplete;

protected:
    // Saves if dirty.
    void OnDispose() override;

private:
    Engine::Scene* _scene;  // borrowed: the scene outlives the managers of its app root
    bool _isDirty = false;
    bool _lastSaveFailed = false;
    int _batchDepth = 0;
    bool _saveHeld = false;  // a save was asked for within the batch
};

template <class T>
void PrefsManager::SetEnum(std::string_view key, T value) {
    if constexpr (!std::is_enum_v<T>) {
        Engine::Log::Warning("PrefsManager::SetEnum: the value for '" + std::string(key) +
                             "' is not an enumeration; nothing stored");
    } else {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) <= sizeof(int32_t), "enumerations are stored as 32-bit integers");
        SetInt(key, static_cast<int32_t>(static_cast<U>(value)));
    }
}

template <class T>
T PrefsManager::GetEnum(std::string_view key, T defaultValue) const {
    if constexpr (!std::is_enum_v<T>) {
        return defaultValue;
    } else {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) <= sizeof(int32_t), "enumerations are stored as 32-bit integers");
        const int32_t stored = GetInt(key, static_cast<int32_t>(static_cast<U>(defaultValue)));
        if constexpr (sizeof(U) < sizeof(int32_t)) {
            if (stored < static_cast<int32_t>(std::numeric_limits<U>::min()) ||
                stored > static_cast<int32_t>(std::numeric_limits<U>::max())) {
                Engine::Log::Warning("PrefsManager::GetEnum: '" + std::string(key) + "' holds " +
                                     std::to_string(stored) + ", which the enumeration cannot hold; using the default");
                return defaultValue;
            }
        }
        return static_cast<T>(static_cast<U>(stored));
    }
}

} // namespace Zorvex::Tandrel
