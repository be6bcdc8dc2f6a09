#pragma once

#include "engine/prefs/PrefsStore.h"

namespace Engine {

// A PrefsStore with no file behind it, for tests: Save() only counts (and can be told to fail,
// so callers' failure handling can be exercised).
class MemoryPrefsStore final : public PrefsStore {
public:
    MemoryPrefsStore() = default;

    bool Save() override;
    bool AnySaveFailed() const override { return _anySaveFailed; }

    // Calls to Save(), failed ones included.
    int SaveCount() const { return _saveCount; }
    void SetSaveFails(bool fails) { _saveFails = fails; }

private:
    int _saveCount = 0;
    bool _saveFails = false;
    bool _anySaveFailed = false;
};

} // namespace Engine
