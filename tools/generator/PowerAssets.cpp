#include "game/data/constants/AssetPaths.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Font.h"
#include "tools/generator/Random.h"
#include "tools/generator/Sound.h"

#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using Fixtures = AssetPaths::PowerFixtures;

// A cooldown digit over the power button: white with a dark outline, readable over any icon.
Canvas Digit(const Font& font, int digit) {
    Canvas canvas(192, 192);
    font.DrawCentred(canvas, std::to_string(digit), 96, 96, 170, 170, {{255, 255, 255, 255}, 10, {30, 34, 48, 255}});
    return canvas;
}

// A round button with a bolt: the power button's face before a power gives it its own icons.
Canvas GenericIcon(bool enabled) {
    Canvas canvas(256, 256);
    const Engine::Color32 plate = enabled ? Engine::Color32{246, 140, 30, 255} : Engine::Color32{130, 130, 138, 255};
    canvas.FillCircle(128, 132, 118, {0, 0, 0, 70});
    canvas.FillCircle(128, 128, 118, {255, 255, 255, 255});
    canvas.FillCircle(128, 128, 106, plate);
    Art::DrawSymbol(canvas, Art::Symbol::Bolt, 128, 128, 130, {255, 255, 255, 255});
    if (!enabled) canvas.ScaleAlpha(0.6f);
    return canvas;
}

// Rushing air while flying: low noise swelling and easing, folded into a seamless loop.
Sound FlightLoop(Random& random) {
    const float loop = 2.0f;
    Sound s(loop + 0.5f);
    s.Noise(0, loop + 0.5f, 300, 900, 0.5f, random, {0.2f, 0, 0.3f}, 60);
    s.Tone(0, loop + 0.5f, 110, 120, Wave::Triangle, 0.08f, {0.2f, 0, 0.3f}, 0.5f, 0.03f);
    s.FoldIntoLoop(loop);
    s.Normalize(0.5f);
    return s;
}

} // namespace

void AddPowerAssets(std::vector<Asset>& table, const Context& context) {
    const Font* font = &context.font;
    for (int i = 0; i < static_cast<int>(Fixtures::CountdownDigits.size()); ++i) {
        table.push_back({std::string(Fixtures::CountdownDigits[static_cast<size_t>(i)]), ".png",
                         [font, i] { return Digit(*font, i + 1).Png(); }});
    }
    table.push_back({std::string(Fixtures::GenericIconEnabled), ".png", [] { return GenericIcon(true).Png(); }});
    table.push_back({std::string(Fixtures::GenericIconDisabled), ".png", [] { return GenericIcon(false).Png(); }});
    const std::string flight(Fixtures::FlightSFXLoop);
    table.push_back({flight, ".wav", [flight] {
                         Random random(flight);
                         return FlightLoop(random).Wav(flight.c_str());
                     }});
}

namespace {
const AssetFamily registered{"Power", &AddPowerAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
