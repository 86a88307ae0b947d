#pragma once
// Writes small zip archives with minizip's own writer, so archive tests need
// no fixture files.

#include <string>
#include <utility>
#include <vector>

namespace pomutest {

/// One archive entry: stored name and contents (a name ending in '/' is a directory).
using ZipEntry = std::pair<std::string, std::string>;

/// Writes the entries, deflated, to path; throws std::runtime_error when minizip fails.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

/// The bytes of a file (throws when it cannot be read).
std::vector<unsigned char> readBytes(const std::string& path);

} // namespace pomutest
