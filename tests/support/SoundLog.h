#pragma once
// The sounds a test makes, as heard through the audio manager: every effect file
// the manager names is written into a temporary directory, and each sound the
// engine starts is noted frame by frame by its file.

#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pomutest {

class SoundLog
{
  public:
    /// Call after the engine is reset: the note-taking runs on the engine's scheduler.
    explicit SoundLog(const std::vector<std::string>& extraFiles = {});
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// Files of the sounds started so far, in start order.
    [[nodiscard]] const std::vector<std::string>& files();
    /// Effect ids of the started sounds that are plain effects, in start order.
    [[nodiscard]] std::vector<int> effects();
    /// Files of the started music pieces, in start order.
    [[nodiscard]] std::vector<std::string> music();
    /// The audio manager's music files: extra files for a log that hears the music too.
    [[nodiscard]] static std::vector<std::string> musicFiles();
    /// Sounds of the effect that are playing now.
    [[nodiscard]] int playing(int effect);
    void clear();

  private:
    void scan();

    TempDir _dir;
    std::filesystem::path _previousDirectory;
    int _next = 0;
    std::vector<int> _ids;
    std::vector<std::string> _files;
};

} // namespace pomutest
