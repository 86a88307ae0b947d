#pragma once
// Reads the playing length of a sound file from its header. There is no audio
// device, so the length is all the engine needs to know of a sound.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class AudioFileInfo {
public:
    /// Length in seconds of a RIFF/WAVE (PCM data chunk) or Ogg Vorbis file;
    /// empty when the bytes are neither or the header is damaged.
    [[nodiscard]] static std::optional<float> durationOf(const std::vector<unsigned char>& bytes);

    /// Length in seconds of a RIFF/WAVE file; empty when it is not one.
    [[nodiscard]] static std::optional<float> wavDuration(const std::vector<unsigned char>& bytes);

    /// Length in seconds of an Ogg Vorbis file (last page's granule position over
    /// the sample rate); empty when it is not one.
    [[nodiscard]] static std::optional<float> oggVorbisDuration(const std::vector<unsigned char>& bytes);
};

} // namespace engine
