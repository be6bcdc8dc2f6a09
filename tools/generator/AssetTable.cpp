#include "tools/generator/AssetTable.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace Zorvex::Project::AssetGen {

namespace {

// Made on first use: the families register from static objects of other files.
std::map<std::string, AssetFamily::Adder>& Families() {
    static std::map<std::string, AssetFamily::Adder> families;
    return families;
}

} // namespace

AssetFamily::AssetFamily(std::string name, Adder add) {
    if (!Families().emplace(std::move(name), add).second) throw std::logic_error("an asset family is registered twice");
}

std::vector<Asset> AssetTable::Build(const Context& context) {
    std::vector<Asset> table;
    for (const auto& [name, add] : Families()) add(table, context);
    return table;
}

} // namespace Zorvex::Project::AssetGen
