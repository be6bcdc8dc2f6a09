/*
 * These tests check that a structural walk over PNG and JPEG bytes finds malformed files before
 * the pixel decoder runs, and that intact files still decode. Builders make the inputs by hand or
 * by damaging the encoder's own output at a known byte. Each table entry then goes through
 * ImageStructure::Problem and ImageCodec::Decode, and the decode error must carry the walk's
 * words. Many expected messages contain byte offsets, so a change to a builder's layout must be
 * matched in the table. A last test checks the CRC-32 routine by itself.
 */
#include "engine/core/Color.h"
#include "engine/image/Crc32.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageStructure.h"
#include "tests/engine/image/PngBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;

namespace {

// Two digits make one byte, so "ffd8" gives 0xFF, 0xD8. A lone last digit is dropped, and a pair
// that does not start with a hex digit makes std::stoi throw.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Pixels go row by row with x running fastest. The casts wrap modulo 256, so wide images are fine
// and the colours still vary.
std::vector<Color32> Pattern(int width, int height) {
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.emplace_back(static_cast<uint8_t>(x * 29 + y), static_cast<uint8_t>(y * 41), static_cast<uint8_t>(x ^ y),
                                static_cast<uint8_t>(255 - x));
    return pixels;
}

// The error text is dropped here: a refused encode gives an empty vector, which the table test
// rejects first.
std::vector<uint8_t> OurPng(int width, int height) {
    std::string error;
    return ImageCodec::EncodePng(width, height, Pattern(width, height), error);
}

std::vector<uint8_t> OurJpeg(int width, int height, int quality) {
    std::string error;
    return ImageCodec::EncodeJpg(width, height, Pattern(width, height), quality, error);
}

// A 1x1 RGBA PNG whose image data is `chunks`, each its own IDAT chunk.
std::vector<uint8_t> PngWithImageChunks(const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> out = PngBytes::Signature();
    PngBytes::PutChunk(out, "IHDR", PngBytes::Ihdr(1, 1, 6));
    // PutChunk writes a correct length and checksum even for an empty body, so an empty chunk is
    // the one thing that can be wrong with the file.
    for (const auto& chunk : chunks) PngBytes::PutChunk(out, "IDAT", chunk);
    PngBytes::PutChunk(out, "IEND", {});
    return out;
}

// The zlib stream of one 1x1 RGBA row, as PngBytes::Rgba stores it.
std::vector<uint8_t> OnePixelImageData() {
    const std::vector<uint8_t> png = PngBytes::Rgba(1, {{10, 20, 30, 255}});
    // The header chunk takes 4 bytes of length, 4 of type, 13 of body and 4 of checksum, which is
    // 25. The image-data chunk therefore starts at byte 33, the offset that the expected messages
    // name.
    constexpr std::ptrdiff_t IDAT_AT = 8 + 25;  // after the signature and the IHDR chunk
    // Lengths are big-endian, so the low two of the four bytes are at +2 and +3. Here they give
    // 16: 2 header bytes, 5 for the stored block's header, 5 for the row and 4 for the checksum.
    const std::ptrdiff_t length = png[IDAT_AT + 2] << 8 | png[IDAT_AT + 3];  // a short chunk: two bytes suffice
    const auto data = png.begin() + IDAT_AT + 8;
    return {data, data + length};
}

// Signature, a 1x1 header and an image-data chunk claiming 2 GiB less one byte, 54 bytes in all.
std::vector<uint8_t> PngClaimingTwoGigabytes() {
    std::vector<uint8_t> out = PngBytes::Signature();
    PngBytes::PutChunk(out, "IHDR", PngBytes::Ihdr(1, 1, 6));
    PngBytes::PutBigEndian(out, 0x7FFFFFFFu);
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    // The first 41 bytes are real and 13 filler bytes follow. Setting 4 of those aside for the
    // chunk's checksum leaves the 9 named in the expected message.
    out.resize(54, 0x5A);
    return out;
}

// A JPEG whose one Huffman table fits its segment but counts 257 codes.
std::vector<uint8_t> JpegWithTooManyCodes() {
    // Entry i counts the codes of length i + 1. One of length 2, one of length 3 and 255 of length
    // 11 make 257. Each count fits its byte, so the excess shows in the sum alone.
    std::vector<uint8_t> counts(16, 0);
    counts[1] = 1;
    counts[2] = 1;
    counts[10] = 255;
    // The length covers its own 2 bytes, the table's id byte with 16 counts, and 257 symbols: 276,
    // or 0x0114. It matches the data, so a bounds check on the segment passes and the code count
    // has to be tested.
    const size_t segment = 2 + 17 + 257;
    std::vector<uint8_t> out = {0xFF, 0xD8, 0xFF, 0xC4, static_cast<uint8_t>(segment >> 8), static_cast<uint8_t>(segment), 0x00};
    out.insert(out.end(), counts.begin(), counts.end());
    out.insert(out.end(), 257, 0x01);
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// Where the first segment with this marker starts (its 0xFF), in a file of our own encoder.
size_t SegmentAt(const std::vector<uint8_t>& jpeg, uint8_t marker) {
    // Starts after the two-byte start marker. A segment's length includes its own two bytes but
    // not the marker, hence the step of 2 plus length. The result 0 means not found, which no real
    // segment can return.
    for (size_t at = 2; at + 4 <= jpeg.size(); at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]))
        if (jpeg[at + 1] == marker) return at;
    return 0;
}

// Our own JPEG with one byte of a segment set to `value`: `offset` counts from the segment's
// first byte after its length.
std::vector<uint8_t> JpegWithSegmentByte(uint8_t marker, size_t offset, uint8_t value) {
    std::vector<uint8_t> jpeg = OurJpeg(16, 16, 75);
    // The marker must be present, or the write lands near the start of the file. The 4 skips
    // marker and length. In a scan header, offset 0 is the component count and pairs of id and
    // table byte follow, so offset 6 is the third component's tables. In a frame header, 6 bytes
    // precede the first component, whose third byte, at offset 8, names its quantisation table.
    jpeg[SegmentAt(jpeg, marker) + 4 + offset] = value;
    return jpeg;
}

std::vector<uint8_t> WithFlippedByte(std::vector<uint8_t> bytes, size_t at) {
    // Flips a single bit in a copy, so the length stays the same and just the content changes. The
    // index must lie within the bytes.
    bytes[at] ^= 0x40;
    return bytes;
}

std::vector<uint8_t> CutShort(std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() * 2 / 3);
    return bytes;
}

struct FileCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<uint8_t> bytes;
    // When not empty, a fragment that the reported problem must contain.
    const char* problem;  // empty: the file must decode
    int width = 0;
    int height = 0;
};

class ImageStructureTable : public ::testing::TestWithParam<FileCase> {};

} // namespace

TEST_P(ImageStructureTable, HostileFilesAreRefusedBeforeDecodingAndOurOwnStillDecode) {
    const FileCase& c = GetParam();
    // Catches a builder whose encoder failed, which would otherwise look like a properly refused
    // file.
    ASSERT_FALSE(c.bytes.empty());
    const std::string problem = ImageStructure::Problem(c.bytes);
    std::string error;
    const std::optional<ImageCodec::Image> image = ImageCodec::Decode(c.bytes, error);
    // Wrapping the pointer in a string_view compares the text and not the address.
    if (std::string_view(c.problem).empty()) {
        EXPECT_EQ(problem, "");
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->pixels.size(), static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
    } else {
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_FALSE(image);
        // The walker's words, not the decoder's: the decoder never saw the file.
        EXPECT_EQ(error, "not a readable PNG or JPEG image (" + problem + ")");
    }
}

// In the first case the marker has an extra 0xFF before it, so the length field sits at bytes 5
// and 6. It claims 0x16, or 22, and 18 - 5 leaves 13. In the damaged PNG, byte 45 is the fifth
// byte of image data, which starts at 41. Dropping 12 bytes from a PNG removes exactly the empty
// end chunk: length, type and checksum.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageStructureTable,
    ::testing::Values(
        FileCase{"JpegHuffmanSegmentPastTheEnd", FromHex("ffd8ffffc40016000001010000000000ff00"),
                 "JPEG segment 0xFFC4 at byte 2 claims 22 bytes, but only 13 are left"},
        FileCase{"JpegHuffmanTableOf257Codes", JpegWithTooManyCodes(), "has 257 codes, more than 256"},
        FileCase{"PngChunkOfTwoGigabytes", PngClaimingTwoGigabytes(),
                 "PNG chunk 'IDAT' at byte 33 claims 2147483647 bytes, but only 9 are left"},
        FileCase{"PngEmptyFirstImageData", PngWithImageChunks({{}, OnePixelImageData()}), "the first PNG IDAT chunk, at byte 33, is empty"},
        FileCase{"PngDamagedChunk", WithFlippedByte(OurPng(16, 16), 45), "PNG chunk 'IDAT' at byte 33 fails its checksum"},
        FileCase{"PngCutShort", CutShort(OurPng(32, 32)), "PNG chunk 'IDAT' at byte 33 claims"},
        FileCase{"PngWithoutEnd", [] { auto png = OurPng(4, 4); png.resize(png.size() - 12); return png; }(),
                 "without an IEND chunk"},
        FileCase{"JpegCutShort", CutShort(OurJpeg(32, 32, 90)), "before its end-of-image marker"},
        FileCase{"JpegGarbageBetweenSegments", [] { auto jpg = OurJpeg(8, 8, 75); jpg.insert(jpg.begin() + 2, 0x00); return jpg; }(),
                 "expected a JPEG marker at byte 2, found 0x00"},
        // The scan's third component names AC table 3; only 0 and 1 are defined.
        FileCase{"JpegScanWithAnUndefinedHuffmanTable", JpegWithSegmentByte(0xDA, 6, 0x13),
                 "uses Huffman tables DC 1 / AC 3, which are not all defined"},
        // The frame's first component names quantisation table 2; only 0 and 1 are defined.
        FileCase{"JpegFrameWithAnUndefinedQuantisationTable", JpegWithSegmentByte(0xC0, 8, 2),
                 "uses quantisation table 2, which is not defined"},
        FileCase{"NeitherFormat", FromHex("474946383961"), "neither a PNG nor a JPEG file"},
        FileCase{"OurPngOnePixel", OurPng(1, 1), "", 1, 1},
        FileCase{"OurPngPatterned", OurPng(7, 5), "", 7, 5},
        FileCase{"OurPngLarger", OurPng(300, 200), "", 300, 200},
        FileCase{"OurJpegOnePixel", OurJpeg(1, 1, 75), "", 1, 1},
        FileCase{"OurJpegOddSizeBest", OurJpeg(17, 9, 100), "", 17, 9},
        FileCase{"OurJpegWorst", OurJpeg(64, 48, 1), "", 64, 48},
        FileCase{"HandMadePngSplitImageData", [] {
                     const std::vector<uint8_t> data = OnePixelImageData();
                     // An empty chunk is refused only in first place, so one in the middle must
                     // pass. The cut after 3 bytes falls inside the stored block's header, which
                     // makes the decoder join the pieces before reading them.
                     return PngWithImageChunks({{data.begin(), data.begin() + 3}, {}, {data.begin() + 3, data.end()}});
                 }(), "", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crc32, MatchesTheCheckValueAndContinuesAcrossPieces) {
    const std::string_view text = "123456789";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // 0xCBF43926 is the well-known CRC-32 check value for these nine digits.
    EXPECT_EQ(Crc32::Of(bytes), 0xCBF43926u);
    // Passing the result for "1234" as the start value for "56789" must give the same sum as one
    // pass, so data can be checked in pieces.
    EXPECT_EQ(Crc32::Of(bytes.subspan(4), Crc32::Of(bytes.first(4))), 0xCBF43926u);
    EXPECT_EQ(Crc32::Of({}), 0u);
}
