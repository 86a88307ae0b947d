#pragma once
// Real sound files made in memory by libsndfile, so audio tests need no
// fixture files and read what an encoder writes.

#include <cstdint>
#include <vector>

namespace pomutest {

/// A 16-bit PCM WAV of `frames` frames of a quiet tone.
std::vector<unsigned char> encodeWav(int sampleRate, int channels, int64_t frames);

/// An Ogg Vorbis file of `frames` frames of a quiet tone (throws when the
/// libsndfile at hand cannot encode Vorbis).
std::vector<unsigned char> encodeOggVorbis(int sampleRate, int channels, int64_t frames);

} // namespace pomutest
