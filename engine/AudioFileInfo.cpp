#include "engine/AudioFileInfo.h"

#include <cstring>

namespace engine {

namespace {

uint32_t readLe32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint64_t readLe64(const unsigned char* p)
{
    return uint64_t(readLe32(p)) | (uint64_t(readLe32(p + 4)) << 32);
}

bool hasTag(const std::vector<unsigned char>& bytes, size_t at, const char* tag, size_t length)
{
    return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

constexpr size_t OGG_PAGE_HEADER = 27;

} // namespace

std::optional<float> AudioFileInfo::durationOf(const std::vector<unsigned char>& bytes)
{
    if (auto wav = wavDuration(bytes))
        return wav;
    return oggVorbisDuration(bytes);
}

std::optional<float> AudioFileInfo::wavDuration(const std::vector<unsigned char>& bytes)
{
    if (!hasTag(bytes, 0, "RIFF", 4) || !hasTag(bytes, 8, "WAVE", 4))
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t chunkSize = readLe32(bytes.data() + at + 4);
        const size_t body = at + 8;
        if (hasTag(bytes, at, "fmt ", 4)) {
            if (chunkSize < 16 || body + 16 > bytes.size())
                return std::nullopt;
            byteRate = readLe32(bytes.data() + body + 8);
        } else if (hasTag(bytes, at, "data", 4)) {
            if (byteRate == 0)
                return std::nullopt;
            // A truncated file (or a streamed one with an open size) plays what it holds.
            const size_t available = bytes.size() - body;
            const size_t dataSize = chunkSize < available ? chunkSize : available;
            return float(double(dataSize) / double(byteRate));
        }
        // Chunks are padded to an even length.
        const size_t next = body + size_t(chunkSize) + (chunkSize & 1u);
        if (next <= at)
            return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

std::optional<float> AudioFileInfo::oggVorbisDuration(const std::vector<unsigned char>& bytes)
{
    if (!hasTag(bytes, 0, "OggS", 4) || bytes.size() < OGG_PAGE_HEADER)
        return std::nullopt;
    const size_t segments = bytes[26];
    const size_t packet = OGG_PAGE_HEADER + segments;
    // Identification header: type 1, "vorbis", version, channels, sample rate.
    if (!hasTag(bytes, packet, "\x01vorbis", 7) || packet + 16 > bytes.size())
        return std::nullopt;
    const uint32_t sampleRate = readLe32(bytes.data() + packet + 12);
    if (sampleRate == 0)
        return std::nullopt;
    const uint32_t serial = readLe32(bytes.data() + 14);

    // The last page of the stream carries the total sample count.
    for (size_t at = bytes.size() - OGG_PAGE_HEADER + 1; at-- > 0;) {
        if (bytes[at] != 'O' || !hasTag(bytes, at, "OggS", 4) || bytes[at + 4] != 0)
            continue;
        if (readLe32(bytes.data() + at + 14) != serial)
            continue;
        const uint64_t granule = readLe64(bytes.data() + at + 6);
        if (granule == ~uint64_t(0))
            continue;
        if (granule == 0)
            return std::nullopt; // headers only: the length is unknown
        return float(double(granule) / double(sampleRate));
    }
    return std::nullopt;
}

} // namespace engine
