#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>
#include <vector>

/// One downloadable resource archive: language, platform, version, size and app revision.
class ResourceMast
{
  public:
    /// Version of the file.
    int version = 0;
    /// Language of the file: 0 for every language, else a language id (1 Japanese, 2 English, 3 Traditional
    /// Chinese).
    int langId = 0;
    /// Platform of the file; the game info holder keeps only rows with 0 or 2.
    int osCode = 0;
    /// Path of the archive file.
    std::string filePath;
    /// Size of the archive.
    int fileSize = 0;
    /// Lowest app revision the file is for; the game info holder drops rows whose "clientRev" is above the
    /// app's revision number.
    int clientRev = 0;

    ResourceMast() = default;
    ResourceMast(const ResourceMast& other) = default;
    virtual ~ResourceMast();

    /// Assigns every field, in field order.
    void set(const int& version, const int& langId, const int& osCode, const std::string& filePath,
             const int& fileSize, const int& clientRev);
    /// Copies every field of `other`, the revision too; a null `other` changes nothing.
    void set(const ResourceMast* other);
    /// Copies every field of `other`, the revision too.
    ResourceMast& operator=(const ResourceMast& other);
    /// True when both name the same file: every field but the revision is equal.
    [[nodiscard]] bool operator==(const ResourceMast& other) const;

    /// Reads each row of the "MastResource" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(ResourceMast*)>& callback);
    /// Builds one row from the six columns of a resource list line and hands it to `callback`, which
    /// owns it from then on; any other number of columns hands null. Numbers read as atoi reads them.
    static void make(const std::vector<std::string>& columns,
                     const std::function<void(ResourceMast*)>& callback);
    /// The values as "%d,%d,%d,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastResource" and the fields they fill, in reading order.
    static const MastTable<ResourceMast> TABLE;
};
