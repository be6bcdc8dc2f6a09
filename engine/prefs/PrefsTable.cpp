/*
 * Holds the typed values and records what a store has yet to write. Set and Erase mark their key,
 * Clear raises one flag for the whole table, and a store calls ForgetChanges after a successful
 * write. A marked key with no entry means a deletion, so the marks must outlive the entries they
 * refer to.
 */
#include "engine/prefs/PrefsTable.h"

#include <utility>

namespace Engine {

void PrefsTable::Set(std::string_view key, Value value) {
    // Marked even when the new value equals the old one; no comparison is made.
    MarkChanged(key);
    const auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second = std::move(value);
        return;
    }
    _entries.emplace(std::string(key), std::move(value));
}

const PrefsTable::Value* PrefsTable::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

void PrefsTable::Erase(std::string_view key) {
    MarkChanged(key);
    const auto it = _entries.find(key);
    if (it != _entries.end()) _entries.erase(it);
}

void PrefsTable::Clear() {
    _entries.clear();
    // The flag covers earlier marks; keys set from here on are marked anew.
    _changed.clear();
    _cleared = true;
}

void PrefsTable::MarkChanged(std::string_view key) {
    // Looked up first: setting a key that is already marked, the usual case, allocates nothing.
    if (_changed.find(key) == _changed.end()) _changed.emplace(key);
}

void PrefsTable::ForgetChanges() {
    _changed.clear();
    _cleared = false;
}

int32_t PrefsTable::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* value = Find(key);
    // get_if gives null for another type, so a stored float asked for as an int yields the
    // default, with no conversion.
    const auto* typed = value ? std::get_if<int32_t>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float PrefsTable::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

std::string PrefsTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* typed = value ? std::get_if<std::string>(value) : nullptr;
    return typed ? *typed : std::string(defaultValue);
}

} // namespace Engine
