#include "support/ZipBuilder.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pomutest {

void writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf)
        throw std::runtime_error("zipOpen64 failed for " + path);
    for (const auto& [name, body] : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK
            || zipWriteInFileInZip(zf, body.data(), static_cast<unsigned>(body.size())) != ZIP_OK
            || zipCloseFileInZip(zf) != ZIP_OK) {
            zipClose(zf, nullptr);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
    }
    if (zipClose(zf, nullptr) != ZIP_OK)
        throw std::runtime_error("zipClose failed for " + path);
}

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace pomutest
