#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

struct Club;
class Font;

// One generated file: its resource path (no extension), the extension it is written with and the
// recipe that makes its bytes.
struct Asset {
    std::string path;
    std::string extension;
    std::function<std::vector<uint8_t>()> make;
};

// What recipes draw from. Recipes keep pointers to it: it must outlive the table.
struct Context {
    const Font& font;
    const std::vector<Club>& clubs;
};

// A family of assets: the rows of one source file, added by a static AssetFamily there. A new
// family is a new file; nothing else names it.
class AssetFamily {
public:
    using Adder = void (*)(std::vector<Asset>& table, const Context& context);
    AssetFamily(std::string name, Adder add);
};

// Every asset the generator writes: each family's rows, the families in name order.
class AssetTable {
public:
    static std::vector<Asset> Build(const Context& context);
};

} // namespace Zorvex::Project::AssetGen
