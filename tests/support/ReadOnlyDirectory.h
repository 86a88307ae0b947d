#pragma once
// Makes a directory read-only for the calling thread while the guard lives, so
// a test can make the game's local writes fail as a full disk would. Root
// passes permission checks, so a root test also takes an unprivileged
// file-system id for the thread until the guard goes; other threads keep
// theirs.

#include <sys/types.h>

#include <string>

namespace pomutest {

class ReadOnlyDirectory {
public:
    /// path ends in '/'.
    explicit ReadOnlyDirectory(const std::string& path);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

    /// False when this thread can still create files in the directory.
    [[nodiscard]] bool holds() const;

private:
    static constexpr uid_t NOBODY = 65534;
    std::string _path;
    bool _droppedRoot = false;
};

} // namespace pomutest
