/*
 * Stores a copy of each accepted write, which outlives the caller's buffer; refused names and
 * scripted failures leave nothing.
 */
#include "engine/platform/ScriptedPicturesFolder.h"

namespace Engine {

bool ScriptedPicturesFolder::Write(std::string_view fileName, std::span<const uint8_t> bytes) {
    if (_fails || !IsPlainFileName(fileName)) return false;
    _writes.push_back({std::string(fileName), std::vector<uint8_t>(bytes.begin(), bytes.end())});
    return true;
}

} // namespace Engine
