#pragma once
// Writes small zip archives with minizip's own writer, so archive tests need
// no fixture files.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pomutest {

/// One archive entry: stored name and contents (a name ending in '/' is a directory).
using ZipEntry = std::pair<std::string, std::string>;

/// Writes the entries, deflated (or stored as they are), to path; throws
/// std::runtime_error when minizip fails.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries, bool deflate = true);

/// Writes the entries, then a Unix symbolic link entry `linkName` whose target is `target`.
void writeZipWithSymlink(const std::string& path, const std::vector<ZipEntry>& entries, const std::string& linkName,
                         const std::string& target);

/// Makes every size field of the entry named `name` (local header and central
/// directory) claim `claimed` uncompressed bytes. Throws when the entry is not found.
void patchUncompressedSize(std::vector<unsigned char>& archive, const std::string& name, uint32_t claimed);

/// The bytes of a file (throws when it cannot be read).
std::vector<unsigned char> readBytes(const std::string& path);

} // namespace pomutest
