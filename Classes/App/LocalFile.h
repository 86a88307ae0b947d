#pragma once
// Whole-file rewrites of the shell's local files: the bytes go to "<file>.tmp"
// (itself written durably), and only then is it renamed over the file, so an
// interrupted write leaves the old file or the new one, never a mix.

#include <functional>
#include <string>

class LocalFile
{
  public:
    /// Replaces `path` with `bytes`; false, with the old file untouched, when it could not be written.
    static bool write(const std::string& path, const std::string& bytes);
    /// The temporary name a rewrite of `path` goes through.
    [[nodiscard]] static std::string tempPath(const std::string& path) { return path + ".tmp"; }

    /// Tests: called after the temporary file is complete and before the rename; returning false stops
    /// the rewrite there, as a process killed at that moment would. An empty function removes it.
    static void setInterruptHook(std::function<bool(const std::string& tempPath)> hook);
};
