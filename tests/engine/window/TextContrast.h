#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/support/TextInk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace WindowTesting {

// Reading contrast as the web's accessibility guidelines measure it: relative luminances of the
// two colours, each plus 0.05, the larger over the smaller (1 to 21).
inline float Luminance(const Engine::Color& c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
inline float ContrastRatio(const Engine::Color& a, const Engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The texts a person can read under `root`: active and enabled, with letters, mostly opaque.
inline std::vector<Engine::Text*> ShownTexts(const Engine::SceneObject& root) {
    std::vector<Engine::Text*> all, shown;
    root.GetComponentsInChildren(all);
    for (Engine::Text* text : all) {
        if (!text->IsActiveAndEnabled() || text->PlainText().find_first_not_of(' ') == std::string::npos) continue;
        if (text->DrawColor().a * Engine::CanvasGroup::EffectiveAlpha(text->GetSceneObject()) < 0.5f) continue;
        shown.push_back(text);
    }
    return shown;
}

// Names each of `texts` whose colour (each colour of its runs) stands out from what it is drawn on
// by less than `minimum`. What it is drawn on is read from `bare`, the same frame drawn without the
// texts: the middle colour by luminance of the pixels under its letters (within the screen and
// within the masks above it). Texts off the screen are passed over.
inline std::vector<std::string> HardToRead(const std::vector<Engine::Text*>& texts, const Engine::Texture2D& bare,
                                           float minimum = 3.0f) {
    std::vector<std::string> faults;
    std::vector<Engine::Color> pixels;
    for (const Engine::Text* text : texts) {
        Engine::Rect ink = TestSupport::InkRect(*text);
        float x0 = std::max(ink.xMin(), 0.0f), y0 = std::max(ink.yMin(), 0.0f);
        float x1 = std::min(ink.xMax(), static_cast<float>(bare.Width())), y1 = std::min(ink.yMax(), static_cast<float>(bare.Height()));
        for (const Engine::Transform* t = text->GetTransform().Parent(); t; t = t->Parent())
            if (const auto* mask = t->GetSceneObject().GetComponent<Engine::RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
                const Engine::Rect clip = mask->WorldClipRect();
                x0 = std::max(x0, clip.xMin()), y0 = std::max(y0, clip.yMin());
                x1 = std::min(x1, clip.xMax()), y1 = std::min(y1, clip.yMax());
            }
        if (x1 - x0 < 2.0f || y1 - y0 < 2.0f) continue;
        pixels.clear();
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) pixels.push_back(bare.GetPixel32(x, y).ToColor());
        if (pixels.empty()) continue;
        std::nth_element(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2), pixels.end(),
                         [](const Engine::Color& a, const Engine::Color& b) { return Luminance(a) < Luminance(b); });
        const Engine::Color ground = pixels[pixels.size() / 2];

        const float groupAlpha = Engine::CanvasGroup::EffectiveAlpha(text->GetSceneObject());
        std::vector<Engine::Color> colours;
        bool plainRun = text->Runs().empty();
        for (const Engine::TextRun& run : text->Runs()) {
            if (run.length == 0) continue;
            if (run.hasColor)
                colours.push_back(run.color);
            else
                plainRun = true;
        }
        if (plainRun) colours.push_back(text->DrawColor());
        for (const Engine::Color& colour : colours) {
            const float a = std::clamp(colour.a * groupAlpha, 0.0f, 1.0f);
            const Engine::Color drawn(colour.r * a + ground.r * (1 - a), colour.g * a + ground.g * (1 - a),
                                      colour.b * a + ground.b * (1 - a), 1.0f);
            const float ratio = ContrastRatio(drawn, ground);
            if (ratio < minimum) {
                faults.push_back(fmt::format("{} \"{}\": ({:.2f}, {:.2f}, {:.2f}) on ({:.2f}, {:.2f}, {:.2f}), {:.1f}:1",
                                             text->GetSceneObject().Name(), text->PlainText(), colour.r, colour.g, colour.b,
                                             ground.r, ground.g, ground.b, ratio));
                break;
            }
        }
    }
    return faults;
}

} // namespace WindowTesting
