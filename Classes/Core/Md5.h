#pragma once
// MD5 message digest (RFC 1321). Only the verify files of save strings and
// the purchase digest use it, so it is a small routine of our own rather
// than a second crypto dependency.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Md5 {
public:
    Md5();

    /// Feeds bytes into the digest; may be called any number of times.
    void update(const void* data, std::size_t length);
    /// Finishes and returns the 16 digest bytes; the object is spent afterwards.
    [[nodiscard]] std::array<uint8_t, 16> finish();

    /// The digest of the bytes of a text as 32 lower-case hexadecimal characters.
    [[nodiscard]] static std::string hexDigest(const std::string& text);

private:
    void transform(const uint8_t block[64]);

    uint32_t _state[4];
    uint64_t _bitCount = 0;
    uint8_t _buffer[64];
    std::size_t _bufferUsed = 0;
};
