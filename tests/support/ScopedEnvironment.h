/*
 * Remembers the named environment variables on construction and restores them on destruction;
 * changes in between go through Set, and a variable nobody named stays changed.
 */
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Lets a test set environment variables and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv or unsetenv may invalidate getenv's
            // pointer. An unset variable is stored as nullopt, which keeps it apart from one set
            // to an empty string.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) Set(name.c_str(), value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // None unsets the variable.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace TestSupport
