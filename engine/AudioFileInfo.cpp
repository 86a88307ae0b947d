/*
 * Works out a sound's length in seconds from the bytes of a whole file held in memory. durationOf
 * tries WAV and then Ogg Vorbis, and both readers check the leading tag before they open a library
 * handle. Each wraps the bytes in a MemoryReader on its own stack and hands the library its
 * address, which the callbacks cast back to read and move the position. An opened handle is closed
 * before the function returns, so no state outlives a call.
 */
#include "engine/AudioFileInfo.h"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Both libraries read through callbacks; the bytes are already in memory.
struct MemoryReader {
    // Held by reference, so the vector must outlive the reader and stay unchanged meanwhile.
    const std::vector<unsigned char>& bytes;
    // Stays within 0..bytes.size(); read relies on that, as its unsigned subtraction would wrap
    // otherwise.
    size_t position = 0;

    size_t read(void* out, size_t count)
    {
        // Reads short at the end: with 10 bytes and position 8, a request for 4 copies 2, and the
        // next one returns 0.
        const size_t n = std::min(count, bytes.size() - position);
        if (n > 0)
            std::memcpy(out, bytes.data() + position, n);
        position += n;
        return n;
    }

    // False (position unchanged) when the target lies outside the bytes.
    bool seek(int64_t offset, int whence)
    {
        int64_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<int64_t>(position);
        else if (whence == SEEK_END)
            base = static_cast<int64_t>(bytes.size());
        else if (whence != SEEK_SET)
            return false;
        const int64_t target = base + offset;
        if (target < 0 || target > static_cast<int64_t>(bytes.size()))
            return false;
        position = static_cast<size_t>(target);
        return true;
    }
};

sf_count_t sfLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size()); }

sf_count_t sfSeek(sf_count_t offset, int whence, void* user)
{
    auto* reader = static_cast<MemoryReader*>(user);
    if (!reader->seek(offset, whence))
        return -1;
    return static_cast<sf_count_t>(reader->position);
}

sf_count_t sfRead(void* out, sf_count_t count, void* user)
{
    if (count <= 0)
        return 0;
    return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->read(out, static_cast<size_t>(count)));
}

// Fills the write slot of SF_VIRTUAL_IO; the file is opened with SFM_READ.
sf_count_t sfWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t sfTell(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->position); }

size_t ovRead(void* out, size_t size, size_t count, void* user)
{
    if (size == 0)
        return 0;
    // The result counts whole items, as fread does, not bytes: 10 bytes left with size 4 and count
    // 3 give 2.
    return static_cast<MemoryReader*>(user)->read(out, size * count) / size;
}

int ovSeek(void* user, ogg_int64_t offset, int whence)
{
    return static_cast<MemoryReader*>(user)->seek(offset, whence) ? 0 : -1;
}

long ovTell(void* user) { return static_cast<long>(static_cast<MemoryReader*>(user)->position); }

bool startsWith(const std::vector<unsigned char>& bytes, const char* tag)
{
    const size_t length = std::strlen(tag);
    return bytes.size() >= length && std::memcmp(bytes.data(), tag, length) == 0;
}

} // namespace

std::optional<float> AudioFileInfo::durationOf(const std::vector<unsigned char>& bytes)
{
    if (auto wav = wavDuration(bytes))
        return wav;
    return oggVorbisDuration(bytes);
}

std::optional<float> AudioFileInfo::wavDuration(const std::vector<unsigned char>& bytes)
{
    // libsndfile reads many formats; only RIFF/WAVE is a sound file of the game.
    if (!startsWith(bytes, "RIFF") || bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    MemoryReader reader{bytes};
    SF_VIRTUAL_IO io{sfLength, sfSeek, sfRead, sfWrite, sfTell};
    // Zeroed because libsndfile wants the format field to be 0 when opening for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file)
        return std::nullopt;
    sf_close(file);
    if (info.samplerate <= 0 || info.frames < 0)
        return std::nullopt;
    // A frame holds one sample per channel, so stereo does not count double: 66150 frames at 44100
    // Hz give 1.5 s.
    return float(double(info.frames) / double(info.samplerate));
}

std::optional<float> AudioFileInfo::oggVorbisDuration(const std::vector<unsigned char>& bytes)
{
    if (!startsWith(bytes, "OggS"))
        return std::nullopt;
    MemoryReader reader{bytes};
    // No close function: the reader is a local that libvorbisfile does not own.
    const ov_callbacks callbacks{ovRead, ovSeek, nullptr, ovTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return std::nullopt; // ov_open_callbacks frees what it made when it fails
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds <= 0)
        return std::nullopt; // OV_EINVAL, or headers without audio: the length is unknown
    return float(seconds);
}

} // namespace engine
