/*
 * Takes away write permission on a directory for as long as the object lives. Root ignores
 * permission bits, so a root process also drops its file-system user id, which Linux keeps per
 * thread: create and destroy the object on the thread that does the writing.
 */
#include "support/ReadOnlyDirectory.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace pomutest {

ReadOnlyDirectory::ReadOnlyDirectory(const std::string& path) : _path(path)
{
    namespace fs = std::filesystem;
    fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() == 0) {
        // setfsuid answers with the previous id only, so a second call tells whether the first took.
        setfsuid(NOBODY);
        _droppedRoot = setfsuid(NOBODY) == NOBODY;
    }
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    // Root's id comes back first, since changing the permissions needs the directory's owner or
    // root.
    if (_droppedRoot)
        setfsuid(0);
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all);
}

bool ReadOnlyDirectory::holds() const
{
    // The path needs its trailing slash for the probe to land inside the directory.
    const std::string probe = _path + "probe";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file)
        return true;
    std::fclose(file);
    std::remove(probe.c_str());
    return false;
}

} // namespace pomutest
