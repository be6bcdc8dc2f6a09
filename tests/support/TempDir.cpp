/*
 * Creates a randomly named folder on construction and deletes it on destruction.
 */
#include "tests/support/TempDir.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("korvo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // False also when the name is already taken, so an existing folder is never adopted.
        if (std::filesystem::create_directory(candidate, ec)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem_error.
    std::filesystem::remove_all(_path, ec);
}

} // namespace TestSupport
