#pragma once
// A fresh directory under the system temp dir, removed with everything in it
// when the object goes. Tests use it as the writable path.

#include <string>

namespace pomutest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory, ending in '/'.
    [[nodiscard]] const std::string& path() const { return _path; }
    /// path() + name.
    [[nodiscard]] std::string file(const std::string& name) const { return _path + name; }

private:
    std::string _path;
};

/// Absolute path of a file under the source tree (fixtures, Resources/).
std::string sourcePath(const std::string& relative);

} // namespace pomutest
