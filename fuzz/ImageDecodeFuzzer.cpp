// PNG and JPEG files as a texture reads them: the structure walk, the header limits, then stb.
#include "engine/image/ImageCodec.h"
#include "fuzz/support/Fuzz.h"

#include <string>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    std::string error;
    const auto image = Engine::ImageCodec::Decode(Fuzz::Bytes(data, size), error);
    if (!image) {
        Fuzz::Require(!error.empty(), "a refused image says why");
        return 0;
    }
    Fuzz::Require(Engine::ImageCodec::IsSizeAllowed(image->width, image->height), "a decoded image is within the limits");
    Fuzz::Require(image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height),
                  "a decoded image has a pixel for every place");
    // Small ones go round once more: what we decode, our own encoder writes and we read back the same.
    if (image->pixels.size() <= 4096) {
        const auto png = Engine::ImageCodec::EncodePng(image->width, image->height, image->pixels, error);
        Fuzz::Require(!png.empty(), "a decoded image encodes");
        const auto again = Engine::ImageCodec::Decode(png, error);
        Fuzz::Require(again && again->pixels == image->pixels, "a PNG of our own reads back unchanged");
    }
    return 0;
}
