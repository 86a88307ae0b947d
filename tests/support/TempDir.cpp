/*
 * Makes a uniquely named directory with mkdtemp, deletes its whole tree in the destructor, and
 * resolves source paths against POMU_SOURCE_DIR.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pomutest {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pomu-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    _path = pattern + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    // A directory left without write permission would keep remove_all from emptying it.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(_path, ec);
}

std::string sourcePath(const std::string& relative)
{
    return std::string(POMU_SOURCE_DIR) + "/" + relative;
}

} // namespace pomutest
