/*
 * Writes the bytes under a temporary name and renames that over the target, with a process-wide
 * hook between the two steps.
 */
#include "App/LocalFile.h"

#include "engine/FileUtils.h"

namespace {

std::function<bool(const std::string&)> s_interruptHook;

} // namespace

void LocalFile::setInterruptHook(std::function<bool(const std::string&)> hook)
{
    s_interruptHook = std::move(hook);
}

bool LocalFile::write(const std::string& path, const std::string& bytes)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string temp = tempPath(path);
    std::string error;
    if (!files->writeFile(bytes.data(), bytes.size(), temp, error))
        return false;
    // A hook that stops here leaves the temporary file on disk, whereas a failed rename below
    // removes it.
    if (s_interruptHook && !s_interruptHook(temp))
        return false;
    if (!files->renameFile(temp, path)) {
        files->removeFile(temp);
        return false;
    }
    return true;
}
