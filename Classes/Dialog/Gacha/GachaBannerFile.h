#pragma once
// Where the picture of a gacha banner is kept on the device. Banner records come
// from the server; the only file the gacha screens ever write, read or delete for
// one is the file the client names from the picture's URL inside the download
// directory, whatever path a record carries.

#include <string>

class GachaBannerData;

class GachaBannerFile
{
  public:
    /// The download-directory file of a picture URL; empty when the URL names no plain picture file.
    [[nodiscard]] static std::string localPathOfUrl(const std::string& url);
    /// The banner's picture file: its recorded path when that is the file of its URL, else empty.
    [[nodiscard]] static std::string localPath(const GachaBannerData& banner);
    /// Whether the path is a plain file directly inside the download directory.
    [[nodiscard]] static bool isInDownloadDirectory(const std::string& path);
    /// Deletes the file when it lies inside the download directory; false when it was not deleted.
    static bool removeFile(const std::string& path);
};
