#include "engine/AudioFileInfo.h"

#include "support/SoundFixtures.h"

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

} // namespace

TEST(AudioFileInfoTest, WavLengthIsDataOverByteRate)
{
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(wav(8000, 4000, 4000)).value(), 0.5f);
    // A truncated file plays what it holds.
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(wav(8000, 2000, 8000)).value(), 0.25f);
    // What an encoder writes: frames over the rate, whatever the channels.
    EXPECT_FLOAT_EQ(AudioFileInfo::durationOf(pomutest::encodeWav(22050, 2, 22050 * 3 / 2)).value(), 1.5f);
}

TEST(AudioFileInfoTest, OggVorbisLengthIsEveryEncodedFrame)
{
    struct Case {
        int rate, channels;
        int64_t frames;
    };
    for (const Case& c : {Case{44100, 2, 44100 * 3}, Case{22050, 1, 11025}, Case{48000, 1, 1000}}) {
        SCOPED_TRACE(c.rate);
        const auto bytes = pomutest::encodeOggVorbis(c.rate, c.channels, c.frames);
        EXPECT_NEAR(AudioFileInfo::durationOf(bytes).value(), double(c.frames) / c.rate, 1e-4);
        EXPECT_FALSE(AudioFileInfo::wavDuration(bytes).has_value());
    }
}

TEST(AudioFileInfoTest, UnreadableFilesGiveNoLength)
{
    EXPECT_FALSE(AudioFileInfo::durationOf({}).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf({'R', 'I', 'F', 'F'}).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf(wav(0, 10, 10)).has_value());
    std::vector<unsigned char> text(100, 'x');
    EXPECT_FALSE(AudioFileInfo::durationOf(text).has_value());
    EXPECT_FALSE(AudioFileInfo::durationOf({'O', 'g', 'g', 'S', 0, 2}).has_value());

    const std::vector<unsigned char> full = pomutest::encodeOggVorbis(44100, 1, 44100);
    // A damaged identification header (its page check fails) is no Vorbis file.
    std::vector<unsigned char> damaged = full;
    damaged[40] ^= 0xff;
    EXPECT_FALSE(AudioFileInfo::durationOf(damaged).has_value());
    // Cut anywhere, a file never reads out of bounds and never claims more than it is.
    for (size_t n = 0; n < full.size(); n += 13) {
        const auto cut = AudioFileInfo::durationOf(std::vector<unsigned char>(full.begin(), full.begin() + long(n)));
        if (cut) {
            EXPECT_LE(*cut, 1.0f + 1e-4f) << n;
        }
    }
    const std::vector<unsigned char> wave = pomutest::encodeWav(8000, 1, 800);
    for (size_t n = 0; n < wave.size(); ++n)
        (void)AudioFileInfo::durationOf(std::vector<unsigned char>(wave.begin(), wave.begin() + long(n)));
}
