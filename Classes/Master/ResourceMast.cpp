/*
 * Builds resource rows from two sources: the objects of a JSON array, read through TABLE, and
 * lines already split into text columns, converted here. Both routes end in a callback that takes
 * the row. Assignment runs along one path, since operator= calls the pointer form of set, which
 * calls the field form, so a new field has to be added there as well as in FIELDS.
 */
#include "Master/ResourceMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr MastField<ResourceMast> FIELDS[] = {
    {"version", &ResourceMast::version},
    {"langId", &ResourceMast::langId},
    {"osCode", &ResourceMast::osCode},
    {"filePath", &ResourceMast::filePath},
    {"fileSize", &ResourceMast::fileSize},
    {"clientRev", &ResourceMast::clientRev},
};

// atoi's reading (leading blanks, a sign, the digits up to the first other character, 0 when
// there is no number), but a number beyond the int range is clamped instead of undefined.
int columnToInt(const std::string& column)
{
    errno = 0;
    const long value = std::strtol(column.c_str(), nullptr, 10);
    // Where long has 64 bits, "3000000000" arrives here as it is and becomes 2147483647; where it
    // has 32, strtol has already clamped it. Testing before the cast keeps the cast within range.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

constexpr MastTable<ResourceMast> ResourceMast::TABLE{"MastResource", FIELDS};

ResourceMast::~ResourceMast() = default;

void ResourceMast::set(const int& version, const int& langId, const int& osCode, const std::string& filePath,
                       const int& fileSize, const int& clientRev)
{
    this->version = version;
    this->langId = langId;
    this->osCode = osCode;
    this->filePath = filePath;
    this->fileSize = fileSize;
    this->clientRev = clientRev;
}

void ResourceMast::set(const ResourceMast* other)
{
    if (!other)
        return;
    set(other->version, other->langId, other->osCode, other->filePath, other->fileSize, other->clientRev);
}

ResourceMast& ResourceMast::operator=(const ResourceMast& other)
{
    set(&other);
    return *this;
}

// Rows that differ only in clientRev compare equal, yet assigning one to the other still changes
// clientRev.
bool ResourceMast::operator==(const ResourceMast& other) const
{
    // The local list of downloaded files keeps no revision, so it cannot take part.
    return version == other.version && langId == other.langId && osCode == other.osCode &&
           filePath == other.filePath && fileSize == other.fileSize;
}

void ResourceMast::make(const rapidjson::Value& source, const std::function<void(ResourceMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

void ResourceMast::make(const std::vector<std::string>& columns,
                        const std::function<void(ResourceMast*)>& callback)
{
    // Tested before any column is read, since columns[5] needs six entries. A line of five or
    // seven columns still calls the callback once, so the callback has to be ready for null.
    if (columns.size() != 6) {
        callback(nullptr);
        return;
    }
    auto* row = new ResourceMast();
    row->set(columnToInt(columns[0]), columnToInt(columns[1]), columnToInt(columns[2]), columns[3],
             columnToInt(columns[4]), columnToInt(columns[5]));
    callback(row);
}

std::string ResourceMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%s,%d,%d", version, langId, osCode, filePath.c_str(), fileSize,
                              clientRev);
}
