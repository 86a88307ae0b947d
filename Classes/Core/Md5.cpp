/*
 * Hashes input in 64-byte blocks: update() gathers bytes in _buffer and hands each full block to
 * transform(), which folds it into the four state words. finish() sends its padding and the length
 * through the same update() and then writes the state out, so an object yields one digest.
 * hexDigest() runs that sequence on an object of its own.
 */
#include "Core/Md5.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t SINE_TABLE[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int SHIFTS[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

uint32_t rotateLeft(uint32_t value, int bits)
{
    // The counts in SHIFTS run from 4 to 23, so neither shift reaches 0 or 32; a shift by 32 would
    // be undefined.
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

Md5::Md5() : _state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, _buffer{} {}

void Md5::transform(const uint8_t block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        // Joins the bytes lowest first whatever the CPU's order: 01 02 03 04 becomes 0x04030201.
        words[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 |
                   uint32_t(block[i * 4 + 2]) << 16 | uint32_t(block[i * 4 + 3]) << 24;
    }
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // The word order changes by round; i = 17 gives 86 % 16, so word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t rotated = rotateLeft(a + f + SINE_TABLE[i] + words[g], SHIFTS[i]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
}

void Md5::update(const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    _bitCount += uint64_t(length) * 8;
    while (length > 0) {
        // With an empty buffer, 100 bytes are taken as 64, which run transform(), and then 36,
        // which wait.
        const std::size_t take = std::min(length, sizeof(_buffer) - _bufferUsed);
        std::memcpy(_buffer + _bufferUsed, bytes, take);
        _bufferUsed += take;
        bytes += take;
        length -= take;
        if (_bufferUsed == sizeof(_buffer)) {
            transform(_buffer);
            _bufferUsed = 0;
        }
    }
}

std::array<uint8_t, 16> Md5::finish()
{
    // Saved first, because update() adds the padding to _bitCount too.
    const uint64_t bitCount = _bitCount;
    const uint8_t padStart = 0x80;
    update(&padStart, 1);
    const uint8_t zero = 0;
    // Leaves 8 bytes of the block for the length. After 3 bytes of text, 52 zeros follow the 0x80;
    // after 60 bytes, 3 zeros complete the block and 56 more open the next.
    while (_bufferUsed != 56)
        update(&zero, 1);
    uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = uint8_t(bitCount >> (8 * i));
    // Fills the block to 64, so the last transform() runs before the state is read.
    update(lengthBytes, 8);

    std::array<uint8_t, 16> digest{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            digest[i * 4 + j] = uint8_t(_state[i] >> (8 * j));
    }
    return digest;
}

std::string Md5::hexDigest(const std::string& text)
{
    Md5 md5;
    md5.update(text.data(), text.size());
    const auto digest = md5.finish();
    static const char HEX[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (uint8_t byte : digest) {
        hex.push_back(HEX[byte >> 4]);
        hex.push_back(HEX[byte & 0x0f]);
    }
    return hex;
}
