#pragma once
// The typed key-value store of user settings, kept in one value file
// ("UserDefault.dat") under the writable path.
//
// Every set and delete writes the file at once (atomically): the game never
// calls flush, and a setting must survive the process being killed. A corrupt
// file is reported once on stderr and treated as empty.

#include "engine/Value.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace engine {

class UserDefault {
public:
    /// The process-wide store; the first call reads the file under the writable path of that moment.
    static UserDefault* getInstance();
    /// Drops the store; the next getInstance reads the file again.
    static void destroyInstance();

    /// A missing key gives defaultValue; a stored value of another type is converted.
    [[nodiscard]] bool getBoolForKey(const char* key, bool defaultValue = false) const;
    [[nodiscard]] int getIntegerForKey(const char* key, int defaultValue = 0) const;
    [[nodiscard]] int64_t getInt64ForKey(const char* key, int64_t defaultValue = 0) const;
    [[nodiscard]] float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    [[nodiscard]] double getDoubleForKey(const char* key, double defaultValue = 0.0) const;
    [[nodiscard]] std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setInt64ForKey(const char* key, int64_t value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    /// Removes a key (no-op when absent).
    void deleteValueForKey(const char* key);

    /// Writes the file now; true when it is on disk. Sets already write through.
    bool flush();

    /// Full path of the backing file.
    [[nodiscard]] const std::string& getFilePath() const { return _filePath; }
    /// Why the file could not be read at load ("" when it was read or did not exist).
    [[nodiscard]] const std::string& getLoadError() const { return _loadError; }

    static constexpr const char* FILE_NAME = "UserDefault.dat";

private:
    UserDefault();
    void set(const char* key, Value value);
    [[nodiscard]] const Value* find(const char* key) const;
    bool writeLocked();

    mutable std::mutex _mutex;
    std::string _filePath;
    std::string _loadError;
    ValueMap _values;
};

} // namespace engine
