#include "engine/AudioFileInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using engine::AudioFileInfo;

namespace {

void putLe32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + std::strlen(tag));
}

// A PCM WAV of `dataBytes` bytes at `byteRate`, with an extra chunk before the data.
std::vector<unsigned char> wav(uint32_t byteRate, uint32_t dataBytes, uint32_t declaredData)
{
    std::vector<unsigned char> out;
    putTag(out, "RIFF");
    putLe32(out, 0);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe32(out, 16);
    out.insert(out.end(), {1, 0, 1, 0});
    putLe32(out, byteRate / 2);
    putLe32(out, byteRate);
    out.insert(out.end(), {2, 0, 16, 0});
    putTag(out, "LIST");
    putLe32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0}); // odd size, padded
    putTag(out, "data");
    putLe32(out, declaredData);
    out.insert(out.end(), dataBytes, 0);
    return out;
}

void oggPage(std::vector<unsigned char>& out, uint64_t granule, uint32_t serial, const std::string& packet)
{
    putTag(out, "OggS");
    out.push_back(0);
    out.push_back(0);
    putLe32(out, uint32_t(granule));
    putLe32(out, uint32_t(granule >> 32));
    putLe32(out, serial);
    putLe32(out, 0);
    putLe32(out, 0);
    out.push_back(1);
    out.push_back(static_cast<unsigned char>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

std::vector<unsigned char> ogg(uint32_t rate, uint64_t lastGranule)
{
    std::string id("\x01vorbis", 7);
    id += std::string(4, '\0'); // version
    id += '\x02';              // channels
    for (int i = 0; i < 4; ++i)
        id += static_cast<char>(rate >> (8 * i));
    id += std::string(13, '\0');
    std::vector<unsigned char> out;
    oggPage(out, 0, 7, id);
    oggPage(out, lastGranule / 2, 7, "audio");
    oggPage(out, 999999999, 8, "other stream"); // a page of another logical stream is skipped
    oggPage(out, lastGranule, 7, "audio");
    oggPage(out, 123, 8, "x");
    return out;
}

} // namespace

TEST(AudioFileInfoTest, WavLengthIsDataOverByteRate)
{
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(wav(8000, 4000, 4000)).value(), 0.5f);
    // A truncated file plays what it holds.
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(wav(8000, 2000, 8000)).value(), 0.25f);
}

TEST(AudioFileInfoTest, OggLengthIsLastGranuleOverRate)
{
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(ogg(44100, 44100 * 3)).value(), 3.0f);
}

TEST(AudioFileInfoTest, UnreadableHeadersGiveNoLength)
{
    EXPECT_FALSE(AudioFileInfo::durationOf({}).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf({'R', 'I', 'F', 'F'}).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf(wav(0, 10, 10)).has_value());
    std::vector<unsigned char> text(100, 'x');
    EXPECT_FALSE(AudioFileInfo::durationOf(text).has_value());
    std::vector<unsigned char> headerOnly = ogg(44100, 0);
    headerOnly.resize(27 + 1 + 30);
    EXPECT_FALSE(AudioFileInfo::durationOf(headerOnly).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf(ogg(0, 1000)).has_value());
    // Cut anywhere, a file never reads out of bounds.
    const std::vector<unsigned char> full = ogg(44100, 44100);
    for (size_t n = 0; n < full.size(); ++n)
        (void)AudioFileInfo::durationOf(std::vector<unsigned char>(full.begin(), full.begin() + long(n)));
}
