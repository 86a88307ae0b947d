#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ValueMapFile.h"

#include <memory>

namespace engine {

namespace {
std::mutex g_instanceMutex;
std::unique_ptr<UserDefault> g_instance;
} // namespace

UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance.reset(new UserDefault());
    return g_instance.get();
}

void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance.reset();
}

UserDefault::UserDefault() : _filePath(FileUtils::getInstance()->getWritablePath() + FILE_NAME)
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(_filePath))
        return;
    std::string error;
    if (!files->readValueMapFile(_filePath, _values, error)) {
        _loadError = error;
        _values.clear();
        log("UserDefault: ignoring unreadable settings (%s)", error.c_str());
    }
}

const Value* UserDefault::find(const char* key) const
{
    if (!key)
        return nullptr;
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

int64_t UserDefault::getInt64ForKey(const char* key, int64_t defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asInt64() : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

void UserDefault::set(const char* key, Value value)
{
    if (!key)
        return;
    std::lock_guard<std::mutex> lock(_mutex);
    Value& slot = _values[key];
    if (slot == value)
        return; // unchanged: spare the disk
    slot = std::move(value);
    writeLocked();
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, Value(value)); }
void UserDefault::setInt64ForKey(const char* key, int64_t value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const char* key, float value) { set(key, Value(value)); }
void UserDefault::setDoubleForKey(const char* key, double value) { set(key, Value(value)); }
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, Value(value)); }

void UserDefault::deleteValueForKey(const char* key)
{
    if (!key)
        return;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_values.erase(key) > 0)
        writeLocked();
}

bool UserDefault::flush()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return writeLocked();
}

bool UserDefault::writeLocked()
{
    std::string error;
    const std::string text = ValueMapFile::serialize(_values);
    if (FileUtils::getInstance()->writeFile(text.data(), text.size(), _filePath, error))
        return true;
    log("UserDefault: cannot save settings (%s)", error.c_str());
    return false;
}

} // namespace engine
