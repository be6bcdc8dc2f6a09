// Writes the binary seeds of the fuzz targets with our own encoders, so no binary file is checked
// in: fuzz_seeds <folder> makes <folder>/<Target>/... (run by CTest before the fuzz tests).
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        std::fprintf(stderr, "fuzz_seeds: nothing to write for %s\n", file.c_str());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<Engine::Color32> Pattern(int width, int height, bool opaque) {
    std::vector<Engine::Color32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.emplace_back(static_cast<uint8_t>(x * 31 + y), static_cast<uint8_t>(y * 47), static_cast<uint8_t>(x ^ y),
                                opaque ? 255 : static_cast<uint8_t>(255 - x * 9));
    return pixels;
}

bool Images(const fs::path& folder) {
    bool ok = true;
    std::string error;
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {16, 16}}) {
        const auto png = Engine::ImageCodec::EncodePng(width, height, Pattern(width, height, false), error);
        ok = Write(folder / ("ours_" + std::to_string(width) + "x" + std::to_string(height) + ".png"), png) && ok;
    }
    for (const auto& [side, quality] : {std::pair{8, 75}, {17, 100}, {16, 10}}) {
        const auto jpg = Engine::ImageCodec::EncodeJpg(side, side / 2 + 1, Pattern(side, side / 2 + 1, true), quality, error);
        ok = Write(folder / ("ours_" + std::to_string(side) + "_q" + std::to_string(quality) + ".jpg"), jpg) && ok;
    }
    return ok;
}

bool Sounds(const fs::path& folder) {
    bool ok = true;
    for (const auto& [channels, frequency] : {std::pair{1, 22050}, {2, 44100}}) {
        std::vector<float> samples;
        for (int i = 0; i < 64 * channels; ++i) samples.push_back(0.8f * std::sin(static_cast<float>(i) * 0.3f));
        const Engine::AudioClip clip("Seed", channels, frequency, std::move(samples));
        ok = Write(folder / ("ours_" + std::to_string(channels) + "ch_" + std::to_string(frequency) + ".wav"),
                   Engine::WavCodec::EncodePcm16(clip)) && ok;
    }
    return ok;
}

bool Stores(const fs::path& folder) {
    {
        Engine::SqlitePrefsStore store(folder / "values.db3");
        store.SetInt("Coins", 250);
        store.SetFloat("Volume", 0.75f);
        store.SetString("User_Team", "BKW");
        store.SetString("LocalAnalytics", R"([{"Action":"Seed","Data":{"n":"1"}}])");
        if (!store.Save()) return false;
    }
    Engine::SqlitePrefsStore empty(folder / "empty.db3");
    return empty.Save();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    const fs::path root = argv[1];
    for (const char* target : {"ImageDecode", "WavDecode", "PrefsStore"}) {
        fs::remove_all(root / target);
        fs::create_directories(root / target);
    }
    const bool ok = Images(root / "ImageDecode") && Sounds(root / "WavDecode") && Stores(root / "PrefsStore");
    return ok ? 0 : 1;
}
