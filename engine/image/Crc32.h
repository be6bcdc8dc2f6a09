#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// The CRC-32 of PNG chunks (and zip, gzip): reflected polynomial 0xEDB88320, one 256-entry table
// made at compile time. Our own, so checking PNG checksums needs no compression library.
class Crc32 {
public:
    // The checksum of `bytes`; pass an earlier result as `crc` to continue over more bytes.
    static uint32_t Of(std::span<const uint8_t> bytes, uint32_t crc = 0);
};

} // namespace Engine
