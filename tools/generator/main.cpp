// Writes the game's placeholder art and sound into the build's generated resource folder.
//   asset_generator --out DIR --database FILE --font FILE
// Every file is made from code, the same on every run; a file whose bytes have not changed is left
// alone, so a rebuild touches nothing downstream.
#include "tools/generator/AssetTable.h"
#include "tools/generator/Club.h"
#include "tools/generator/Font.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace Zorvex::Project::AssetGen;

namespace {

bool SameBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (fs::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> old{std::istreambuf_iterator<char>(in), {}};
    return old == bytes;
}

bool Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out, database, fontFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out") out = argv[i + 1];
        else if (option == "--database") database = argv[i + 1];
        else if (option == "--font") fontFile = argv[i + 1];
    }
    if (out.empty() || database.empty() || fontFile.empty()) {
        fmt::print(stderr, "usage: {} --out DIR --database FILE --font FILE\n", argc > 0 ? argv[0] : "asset_generator");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    // Placeholder pictures are flat colours, remade at every change of the generator: a quick
    // compression with one fixed row filter keeps the build fast and the files small enough.
    stbi_write_png_compression_level = 3;
    stbi_write_force_png_filter = 1;
    try {
        const Font font(fontFile);
        const std::vector<Club> clubs = Club::ReadAll(database);
        const Context context{font, clubs};  // the recipes refer to it: it outlives the table
        const std::vector<Asset> table = AssetTable::Build(context);
        std::set<std::string> seen;
        for (const Asset& asset : table) {
            if (!seen.insert(asset.path).second) {
                fmt::print(stderr, "asset_generator: {} is made twice\n", asset.path);
                return 1;
            }
            fs::create_directories((out / asset.path).parent_path());
        }

        // Recipes are independent and read only what they share, so a few threads make them.
        std::atomic<size_t> next{0};
        std::atomic<int> written{0};
        std::mutex failuresLock;
        std::vector<std::string> failures;
        auto work = [&] {
            for (size_t i = next++; i < table.size(); i = next++) {
                const Asset& asset = table[i];
                std::string failure;
                try {
                    const std::vector<uint8_t> bytes = asset.make();
                    const fs::path file = out / (asset.path + asset.extension);
                    if (bytes.empty()) failure = asset.path + " came out empty";
                    else if (SameBytes(file, bytes)) continue;
                    else if (!Write(file, bytes)) failure = "cannot write " + file.string();
                    else ++written;
                } catch (const std::exception& e) {
                    failure = asset.path + ": " + e.what();
                }
                if (!failure.empty()) {
                    const std::lock_guard lock(failuresLock);
                    failures.push_back(std::move(failure));
                }
            }
        };
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::vector<std::thread> workers;
        for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
        work();
        for (std::thread& worker : workers) worker.join();
        for (const std::string& failure : failures) fmt::print(stderr, "asset_generator: {}\n", failure);
        if (!failures.empty()) return 1;

        // A recipe renamed or dropped leaves no stale file behind to hide a missing asset. Only
        // the generator's own kinds of file go: the packaged database shares the folder.
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(out)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".png" && extension != ".wav")) continue;
            if (!seen.contains(fs::relative(entry.path(), out).replace_extension().generic_string()))
                stale.push_back(entry.path());
        }
        for (const fs::path& file : stale) fs::remove(file);
        const size_t removed = stale.size();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fmt::print("asset_generator: {} assets ({} written, {} stale removed) in {:.1f} s on {} threads\n",
                   table.size(), written.load(), removed, seconds, threads);
    } catch (const std::exception& e) {
        fmt::print(stderr, "asset_generator: {}\n", e.what());
        return 1;
    }
    return 0;
}
