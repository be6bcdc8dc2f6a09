#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Zorvex::Project::UI {

// A fast approximation of a Gaussian blur: three box blurs whose widths together approach a Gaussian
// of the requested standard deviation, each a horizontal and a vertical running-sum pass over one
// 8-bit channel. Channels are w x h bytes in texture order (bottom row first). Values beyond an edge
// count as copies of the edge value, so pictures of any size, however small, blur safely.
class ImageBlur {
public:
    using Channel = std::vector<uint8_t>;

    ImageBlur() = delete;

    // Blurs red, green and blue in place with standard deviation `radius`, multiplies them by `fade`
    // (clamped to 0..255, fraction dropped), marks the texture changed and answers it. Alpha stays.
    static Engine::Texture2D& Blur(Engine::Texture2D& image, int radius, float fade);

    static Channel gaussBlur_4(Channel scl, int w, int h, float r);
    // `n` odd box widths whose passes approach a Gaussian of `sigma`.
    static std::vector<uint8_t> boxesForGauss(float sigma, int n);
    static Channel boxBlur_4(Channel scl, int w, int h, int r);
    // One pass from `scl` into `tcl` (the same size); answers `tcl`.
    static Channel& boxBlurH_4(const Channel& scl, Channel& tcl, int w, int h, int r);
    static Channel& boxBlurT_4(const Channel& scl, Channel& tcl, int w, int h, int r);

    // Packs 0..1 components as 0xRRGGBB (fractions dropped; components above 1 spill over).
    static int RGBToInt(float r, float g, float b);
    static Engine::Color IntToRGB(int clr);
};

} // namespace Zorvex::Project::UI
