/*
 * Blurs a texture by splitting its colour into three byte channels, smoothing each with
 * gaussBlur_4 and writing them back multiplied by the fade. gaussBlur_4 gets its widths from
 * boxesForGauss and feeds the result of one box pass into the next. Each boxBlur_4 call runs along
 * the rows and then the columns, both through BoxLine, whose work per pixel doesn't grow with the
 * radius. Packing and unpacking of colour integers is separate from the blur.
 */
#include "game/ui/widgets/ImageBlur.h"

#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Zorvex::Project::UI {

namespace {

// The box average, clamped to a byte with the fraction dropped.
uint8_t Out(int sum, float reciprocal) {
    const float value = static_cast<float>(sum) * reciprocal;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfToEven(float value) {
    // 2.5 gives 2 and 3.5 gives 4. Taking the floor first keeps the fraction in 0..1 for negative
    // values too: -0.5 becomes -1 plus 0.5 and gives 0.
    const float lower = std::floor(value);
    const float fraction = value - lower;
    const int whole = static_cast<int>(lower);
    if (fraction > 0.5f) return whole + 1;
    if (fraction < 0.5f) return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

// A running box sum along one line of `length` values `stride` apart starting at `first`; indexes
// beyond the ends read the end values.
void BoxLine(const ImageBlur::Channel& scl, ImageBlur::Channel& tcl, int first, int stride, int length, int r) {
    const float reciprocal = 1.0f / static_cast<float>(r + r + 1);
    auto at = [&](int j) { return static_cast<int>(scl[first + std::clamp(j, 0, length - 1) * stride]); };
    int sum = 0;
    // For the values 10, 20, 30 with r = 1 this sums positions -2 to 0, giving 30. Position 0 then
    // adds 20 and drops 10: 40 / 3 is stored as 13. Position 1 adds 30 and drops 10: 60 / 3 is 20.
    for (int j = -r - 1; j < r; ++j) sum += at(j);  // the window of position -1, so the loop below can slide it
    for (int j = 0; j < length; ++j) {
        sum += at(j + r) - at(j - r - 1);
        tcl[first + j * stride] = Out(sum, reciprocal);
    }
}

} // namespace

Engine::Texture2D& ImageBlur::Blur(Engine::Texture2D& image, int radius, float fade) {
    const int w = image.Width();
    const int h = image.Height();
    // A view into the image's own pixels, so the writes at the end change the texture directly.
    const auto pixels = image.RawPixels();
    const size_t count = pixels.size();
    Channel red(count), green(count), blue(count);
    for (size_t i = 0; i < count; ++i) {
        red[i] = pixels[i].r;
        green[i] = pixels[i].g;
        blue[i] = pixels[i].b;
    }
    const float sigma = static_cast<float>(radius);
    red = gaussBlur_4(std::move(red), w, h, sigma);
    green = gaussBlur_4(std::move(green), w, h, sigma);
    blue = gaussBlur_4(std::move(blue), w, h, sigma);
    auto faded = [fade](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * fade, 0.0f, 255.0f)); };
    for (size_t i = 0; i < count; ++i) {
        pixels[i].r = faded(red[i]);
        pixels[i].g = faded(green[i]);
        pixels[i].b = faded(blue[i]);
    }
    image.Apply();
    return image;
}

ImageBlur::Channel ImageBlur::gaussBlur_4(Channel scl, int w, int h, float r) {
    const std::vector<uint8_t> boxes = boxesForGauss(r, 3);
    // The widths are odd, so the radius is exact: 3 gives 1 and 5 gives 2.
    for (const uint8_t box : boxes) scl = boxBlur_4(std::move(scl), w, h, (box - 1) / 2);
    return scl;
}

// For sigma 2 and n 3, wIdeal is sqrt(17) = 4.12, so wl goes from 4 down to 3 and wu is 5. mIdeal
// is -24 / -16 = 1.5, which rounds to the even 2: two passes of width 3, then one of width 5.
std::vector<uint8_t> ImageBlur::boxesForGauss(float sigma, int n) {
    const float nf = static_cast<float>(n);
    const float wIdeal = std::sqrt(12.0f * sigma * sigma / nf + 1.0f);
    int wl = static_cast<int>(std::floor(wIdeal));
    // An even box has no centre pixel and would shift the picture.
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const float wlf = static_cast<float>(wl);
    const float mIdeal = (12.0f * sigma * sigma - nf * wlf * wlf - 4.0f * nf * wlf - 3.0f * nf) / (-4.0f * wlf - 4.0f);
    const int m = RoundHalfToEven(mIdeal);
    std::vector<uint8_t> sizes;
    sizes.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) sizes.push_back(static_cast<uint8_t>(i < m ? wl : wu));
    return sizes;
}

ImageBlur::Channel ImageBlur::boxBlur_4(Channel scl, int w, int h, int r) {
    Channel tcl = scl;
    // The copy is the source here and scl is overwritten; the next pass reads scl back into the
    // copy. A pass needs separate buffers, because the running sum still subtracts source values
    // behind the position it writes.
    boxBlurH_4(tcl, scl, w, h, r);
    boxBlurT_4(scl, tcl, w, h, r);
    return tcl;
}

ImageBlur::Channel& ImageBlur::boxBlurH_4(const Channel& scl, Channel& tcl, int w, int h, int r) {
    for (int row = 0; row < h; ++row) BoxLine(scl, tcl, row * w, 1, w, r);
    return tcl;
}

ImageBlur::Channel& ImageBlur::boxBlurT_4(const Channel& scl, Channel& tcl, int w, int h, int r) {
    // A column's neighbours lie w values apart, hence w as the stride.
    for (int column = 0; column < w; ++column) BoxLine(scl, tcl, column, w, h, r);
    return tcl;
}

// (1, 0.5, 0) becomes 255, 127 and 0, packed as 0xFF7F00.
int ImageBlur::RGBToInt(float r, float g, float b) {
    auto component = [](float v) { return static_cast<int>(std::floor(v * 255.0f)); };
    return (component(r) << 16) | (component(g) << 8) | component(b);
}

// Bits above the lowest 24 are ignored and alpha is 1. The 127 from a packed 0.5 comes back as
// 0.498, so a round trip can lose a little.
Engine::Color ImageBlur::IntToRGB(int clr) {
    return {static_cast<float>((clr >> 16) & 0xFF) / 255.0f, static_cast<float>((clr >> 8) & 0xFF) / 255.0f,
            static_cast<float>(clr & 0xFF) / 255.0f, 1.0f};
}

} // namespace Zorvex::Project::UI
