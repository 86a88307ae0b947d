/*
 * Maps a banner's picture URL to a file directly inside the temporary directory and turns down
 * paths outside it. Lookup and delete go through the same directory check, and a recorded path
 * counts only when it equals the one derived from the URL.
 */
#include "Dialog/Gacha/GachaBannerFile.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GachaBannerData.h"
#include "engine/FileUtils.h"

std::string GachaBannerFile::localPathOfUrl(const std::string& url)
{
    const std::string path = CommonUtil::urlToPath(url);
    return isInDownloadDirectory(path) ? path : std::string();
}

std::string GachaBannerFile::localPath(const GachaBannerData& banner)
{
    const std::string derived = localPathOfUrl(banner.getBannerUrl());
    return !derived.empty() && derived == banner.getBannerPath() ? derived : std::string();
}

bool GachaBannerFile::isInDownloadDirectory(const std::string& path)
{
    const std::string directory = CommonPlatform::getTmpDirectoryPath();
    // The directory has to end in a separator: otherwise the name cut off below would begin with
    // one and be refused.
    if (path.size() <= directory.size() || path.compare(0, directory.size(), directory) != 0)
        return false;
    // A name taken from a URL could still be "." or "..", which would leave the directory.
    const std::string name = path.substr(directory.size());
    if (name == "." || name == "..")
        return false;
    // The explicit length 3 keeps the zero byte in the set; without it the string would end after
    // the backslash.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool GachaBannerFile::removeFile(const std::string& path)
{
    if (!isInDownloadDirectory(path))
        return false;
    return engine::FileUtils::getInstance()->removeFile(path);
}
