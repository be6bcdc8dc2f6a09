/*
 * Gives resource tests a store to load from, files on disk for it to find and a log to check. The
 * constructor points the scene's store at the temporary root and then clears the log, so a test
 * counts only messages from its own steps. Tests write files relative to that root.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

// A scene whose resource root is a fresh temporary folder, with the log captured.
class ResourceFixture : public ::testing::Test {
protected:
    ResourceFixture() {
        Engine::Log::ResetOnce();
        store.SetRoot(root.Path());
        log.Clear();
    }

    void Write(const std::filesystem::path& relative, std::string_view text) {
        Write(relative, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    void Write(const std::filesystem::path& relative, std::span<const uint8_t> bytes) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(out.good()) << file;
    }

    Engine::LogCapture log;
    TestSupport::TempDir root;
    Engine::Scene scene;
    // Bound from `scene`, so it must stay declared after it.
    Engine::ResourceStore& store = scene.Service<Engine::ResourceStore>();
};
