#pragma once
// Packs a numbered series of small images (medals, profile pictures) into
// screen-sized render textures at run time and registers every image as a
// sprite frame named after its file, as if the series were a shipped sheet.

#include <string>

class TextureAtlasCache {
public:
    /// `last` meaning "until the first missing file".
    static constexpr int UNTIL_MISSING = 2147483647;

    /// Packs dir + format(n) for n = first..last into pages "<atlasName>_<p>"; returns the pages made.
    /// A page whose dictionary cannot be written registers no frames but is counted, so that remove
    /// still reaches the pages after it.
    static int add(const std::string& fileNameFormat, const std::string& directory, const std::string& atlasName,
                   int first, int last);
    /// Unregisters pages 0..pageCount-1 of an atlas and deletes their dictionary files.
    static void remove(const std::string& atlasName, int pageCount);

    /// Path of a page's dictionary file in the writable directory.
    [[nodiscard]] static std::string pageDictionaryPath(const std::string& atlasName, int page);
};
