#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Random.h"
#include "tools/generator/Sound.h"

#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

// Jets passing low over the stadium: a roar that swells and falls away, with a whine that drops
// in pitch as they pass.
Sound JetFlyby(Random& random) {
    const float length = 3.2f;
    Sound s(length);
    s.Noise(0, length, 400, 1800, 1.0f, random, {1.4f, 0, 1.6f}, 120);
    s.Noise(0, length, 2500, 900, 0.35f, random, {1.2f, 0, 1.8f}, 600);
    s.Tone(0.2f, length - 0.4f, 1900, 1100, Wave::Saw, 0.12f, {1.2f, 0, 1.4f});
    s.Normalize(0.7f);
    return s;
}

} // namespace

void AddFieldAssets(std::vector<Asset>& table, const Context& /*context*/) {
    const std::string name(AssetPaths::SetPieces::Sounds::JetFlyby);
    table.push_back({name, ".wav", [name] {
                         Random random(name);
                         return JetFlyby(random).Wav(name.c_str());
                     }});
}

namespace {
const AssetFamily registered{"Field", &AddFieldAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
