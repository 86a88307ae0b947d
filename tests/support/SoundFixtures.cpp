/*
 * Synthesises a quiet sine tone and encodes it with libsndfile into a byte vector. The callbacks
 * give the library a growable in-memory file with one read/write position; encode() opens it for
 * writing, and the two public functions differ just in the format flags they pass.
 */
#include "support/SoundFixtures.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pomutest {

namespace {

struct MemoryFile {
    std::vector<unsigned char> bytes;
    sf_count_t position = 0;
};

sf_count_t length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t seek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_CUR ? f->position
                            : whence == SEEK_END ? static_cast<sf_count_t>(f->bytes.size())
                                                 : 0;
    // A target past the end is accepted; a later write there fills the gap with zeros.
    if (base + offset < 0)
        return -1;
    f->position = base + offset;
    return f->position;
}

sf_count_t read(void* out, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
    // With size 100 and position 90, a request for 20 returns 10; past the end it returns 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - f->position));
    if (n > 0)
        std::memcpy(out, f->bytes.data() + f->position, static_cast<size_t>(n));
    f->position += n;
    return n;
}

sf_count_t write(const void* data, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    // Patching 4 bytes at position 4 of 100 ends at 8, so the size stays 100 and the rest is kept.
    const size_t end = static_cast<size_t>(f->position + count);
    if (end > f->bytes.size())
        f->bytes.resize(end);
    std::memcpy(f->bytes.data() + f->position, data, static_cast<size_t>(count));
    f->position += count;
    return count;
}

sf_count_t tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

std::vector<unsigned char> encode(int format, int sampleRate, int channels, int64_t frames)
{
    MemoryFile file;
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sf)
        throw std::runtime_error(std::string("libsndfile cannot write this format: ") + sf_strerror(nullptr));
    std::vector<float> block(static_cast<size_t>(1024 * channels));
    for (int64_t done = 0; done < frames;) {
        // 2500 frames go out as 1024, 1024 and 452; done + i runs on across blocks, so the tone
        // has no jump.
        const int64_t n = std::min<int64_t>(1024, frames - done);
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                block[static_cast<size_t>(i * channels + c)] = 0.1f * float(std::sin(0.05 * double(done + i)));
        sf_writef_float(sf, block.data(), n);
        done += n;
    }
    // Closing writes what the encoder still holds and the final header, so the bytes are taken
    // after it.
    sf_close(sf);
    return file.bytes;
}

} // namespace

std::vector<unsigned char> encodeWav(int sampleRate, int channels, int64_t frames)
{
    return encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, sampleRate, channels, frames);
}

std::vector<unsigned char> encodeOggVorbis(int sampleRate, int channels, int64_t frames)
{
    return encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS, sampleRate, channels, frames);
}

} // namespace pomutest
