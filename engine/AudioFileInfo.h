#pragma once
// Reads the playing length of a sound file. There is no audio device, so the
// length is all the engine needs to know of a sound.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class AudioFileInfo {
public:
    /// Length in seconds of a WAV or Ogg Vorbis file; empty when the bytes are
    /// neither or the file is damaged.
    [[nodiscard]] static std::optional<float> durationOf(const std::vector<unsigned char>& bytes);

    /// Length in seconds of a RIFF/WAVE file (frames over the sample rate, read
    /// by libsndfile); empty when it is not one.
    [[nodiscard]] static std::optional<float> wavDuration(const std::vector<unsigned char>& bytes);

    /// Length in seconds of an Ogg Vorbis file (libvorbisfile's total time of
    /// every logical stream); empty when it is not one.
    [[nodiscard]] static std::optional<float> oggVorbisDuration(const std::vector<unsigned char>& bytes);
};

} // namespace engine
