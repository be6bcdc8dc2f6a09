/*
 * Computes the checksum one byte at a time by table lookup, from a table the compiler fills in.
 */
#include "engine/image/Crc32.h"

#include <array>

namespace Engine {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> TABLE = MakeTable();

} // namespace

uint32_t Crc32::Of(std::span<const uint8_t> bytes, uint32_t crc) {
    // Undoes the closing inversion of an earlier result so it can continue; 0 starts from all
    // ones.
    crc = ~crc;
    for (const uint8_t byte : bytes) crc = TABLE[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

} // namespace Engine
