// Resource paths as data and game code hand them to the store: the check, the helpers for log
// lines, and the lookup under the root, which must never reach a file outside it.
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

using KorvoFuzz::Fuzz;

namespace {

constexpr std::string_view OUTSIDE = "outside the root";

void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A root with a few files, and links that lead out of it to a folder whose files must stay unread.
struct Layout {
    TestSupport::TempDir outside;
    KorvoFuzz::FuzzScene scene;

    Layout() {
        namespace fs = std::filesystem;
        Write(outside / "Secret.txt", OUTSIDE);
        Write(outside / "Data" / "Known.txt", OUTSIDE);
        Write(scene.Root() / "Data" / "Known.txt", "inside");
        Write(scene.Root() / "Data" / "Nested" / "Deep.json", "inside");
        Write(scene.Root() / "Plain", "inside");
        std::error_code ec;
        fs::create_directory_symlink(outside.Path(), scene.Root() / "Escape", ec);
        fs::create_symlink(outside / "Secret.txt", scene.Root() / "Data" / "Secret.txt", ec);
        fs::create_directory_symlink("..", scene.Root() / "Data" / "Up", ec);
        fs::create_directory_symlink(".", scene.Root() / "Data" / "Here", ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static Layout layout;
    const std::string_view path = Fuzz::Text(data, size);
    const std::string_view problem = Engine::ResourcePath::Problem(path);
    const std::string printable = Engine::ResourcePath::Printable(path);
    for (const char c : printable)
        Fuzz::Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a printable path has no control characters");
    Fuzz::Require(path.ends_with(Engine::ResourcePath::Name(path)), "a path's name is its last part");

    auto& store = layout.scene.Store();
    const auto asset = store.Load<Engine::TextAsset>(path);
    if (asset) {
        Fuzz::Require(problem.empty(), "a refused path loads nothing");
        Fuzz::Require(asset->Text() != OUTSIDE, "no path reads a file outside the root");
    }
    store.Unload(path);
    return 0;
}
