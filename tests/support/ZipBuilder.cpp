/*
 * Writes small archives through minizip and alters their headers for tests. The symlink writer
 * first makes a complete archive with writeZip() and then reopens it to append the link. The
 * patching works on bytes in memory, such as those readBytes() returns, and writes nothing back to
 * disk.
 */
#include "support/ZipBuilder.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pomutest {

void writeZip(const std::string& path, const std::vector<ZipEntry>& entries, bool deflate)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf)
        throw std::runtime_error("zipOpen64 failed for " + path);
    for (const auto& [name, body] : entries) {
        zip_fileinfo info{};
        // Method 0 stores the bytes as they are. An entry must be opened, written and closed in
        // this order, and the chain stops at the first failure.
        if (zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                                  deflate ? Z_DEFAULT_COMPRESSION : 0, 0) != ZIP_OK
            || zipWriteInFileInZip(zf, body.data(), static_cast<unsigned>(body.size())) != ZIP_OK
            || zipCloseFileInZip(zf) != ZIP_OK) {
            // The handle is a plain C one that no destructor closes, so it is closed before each
            // throw.
            zipClose(zf, nullptr);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
    }
    // Closing writes the central directory, without which the archive cannot be read, so its
    // result counts as much as the writes.
    if (zipClose(zf, nullptr) != ZIP_OK)
        throw std::runtime_error("zipClose failed for " + path);
}

void writeZipWithSymlink(const std::string& path, const std::vector<ZipEntry>& entries, const std::string& linkName,
                         const std::string& target)
{
    writeZip(path, entries);
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_ADDINZIP);
    if (!zf)
        throw std::runtime_error("cannot reopen " + path);
    zip_fileinfo info{};
    // A link as a Unix zip tool stores it: mode S_IFLNK in the high half of the external attributes,
    // made by host 3 (Unix), the target as the data.
    info.external_fa = 0120777UL << 16;
    constexpr uLong MADE_BY_UNIX = (3UL << 8) | 20UL;
    // This longer call is used because it takes the "made by" value, which tells readers to take
    // the high half of the attributes as a Unix mode. Method 0 keeps the target as plain text.
    if (zipOpenNewFileInZip4_64(zf, linkName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS,
                                DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, MADE_BY_UNIX, 0, 0) != ZIP_OK
        || zipWriteInFileInZip(zf, target.data(), static_cast<unsigned>(target.size())) != ZIP_OK
        || zipCloseFileInZip(zf) != ZIP_OK) {
        zipClose(zf, nullptr);
        throw std::runtime_error("cannot add the link " + linkName + " to " + path);
    }
    if (zipClose(zf, nullptr) != ZIP_OK)
        throw std::runtime_error("zipClose failed for " + path);
}

void patchUncompressedSize(std::vector<unsigned char>& archive, const std::string& name, uint32_t claimed)
{
    // Local headers ("PK\3\4") hold the size at 22 and the name at 30;
    // central headers ("PK\1\2") at 24 and 46.
    struct Header {
        unsigned char signature;
        size_t sizeAt, nameLengthAt, nameAt;
    };
    const Header headers[] = {{3, 22, 26, 30}, {1, 24, 28, 46}};
    int patched = 0;
    for (const Header& h : headers) {
        // The bound keeps every fixed field inside the archive; the name's own length is checked
        // separately below.
        for (size_t at = 0; at + h.nameAt <= archive.size(); ++at) {
            if (archive[at] != 'P' || archive[at + 1] != 'K' || archive[at + 2] != h.signature
                || archive[at + 3] != h.signature + 1)
                continue;
            // Lengths are little-endian: bytes 5 and 1 mean 5 + 256 = 261.
            const size_t length = archive[at + h.nameLengthAt] | (archive[at + h.nameLengthAt + 1] << 8);
            if (at + h.nameAt + length > archive.size()
                || std::string(archive.begin() + long(at + h.nameAt), archive.begin() + long(at + h.nameAt + length))
                       != name)
                continue;
            for (int i = 0; i < 4; ++i)
                archive[at + h.sizeAt + size_t(i)] = static_cast<unsigned char>(claimed >> (8 * i));
            ++patched;
        }
    }
    // Exactly one local and one central header must match. A name used by two entries gives four
    // and throws as well, with the bytes already changed.
    if (patched != 2)
        throw std::runtime_error("entry " + name + " not found in both headers");
}

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators take every byte, white space included; an empty file gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace pomutest
