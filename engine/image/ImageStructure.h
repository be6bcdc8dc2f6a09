#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// Walks the container structure of a PNG or JPEG file before the decoder is given the bytes. The
// decoder trusts lengths and counts it reads from the file, so a few hostile bytes can make it
// write past its tables or allocate gigabytes; this walk reads nothing it has not bounded and
// allocates nothing.
//
// PNG: the signature, then chunks up to IEND, each with a valid type, a length within the
// format's limit and the bytes left, and a matching CRC-32; the first chunk is IHDR and the first
// IDAT chunk is not empty. JPEG: the start marker, then markers up to the end marker, each
// segment's length within the bytes left, every Huffman and quantisation table within its
// segment (Huffman tables with at most 256 codes), every table a scan uses defined before it,
// and the entropy-coded data after a scan ending in a marker.
class ImageStructure {
public:
    // Empty when the bytes are a PNG or JPEG whose structure holds together; otherwise what is
    // wrong and where (byte offsets), for an error message.
    static std::string Problem(std::span<const uint8_t> bytes);
};

} // namespace Engine
