/*
 * Stores the server's configuration as text by key and interprets it only when it is read, as a
 * raw string, a number or an exact ON switch. A reply with a configList array replaces the whole
 * map. The typed getters all go through the two lookup methods, so a missing key gives an empty
 * text or the caller's default.
 */
#include "Data/ConfigInfo.h"

#include "Core/JsonUtil.h"

#include <cstdlib>

ConfigInfo* ConfigInfo::getInstance()
{
    static ConfigInfo* instance = new ConfigInfo();
    return instance;
}

ConfigInfo::~ConfigInfo() = default;

void ConfigInfo::clearAllConfig()
{
    _configs.clear();
}

void ConfigInfo::addConfigData(const std::string& key, const std::string& value)
{
    _configs[key] = value;
}

void ConfigInfo::addConfigListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = JsonUtil::FindMember(reply, "configList");
    if (!list || !list->IsArray())
        return;
    clearAllConfig();
    for (const auto& row : list->GetArray()) {
        // Rows are stored in order, so the later of two rows with the same name wins.
        addConfigData(JsonUtil::ExtractString(row, "configName", ""), JsonUtil::ExtractString(row, "configString", ""));
    }
}

const std::string& ConfigInfo::getConfigData(const std::string& key) const
{
    // The static empty string lets a missing key return a reference that outlives the call. A
    // reference to a stored value is valid only until the list is cleared.
    static const std::string EMPTY;
    const auto it = _configs.find(key);
    return it == _configs.end() ? EMPTY : it->second;
}

int ConfigInfo::getConfigNumberData(const std::string& key, int def) const
{
    const auto it = _configs.find(key);
    if (it == _configs.end())
        return def;
    // Leading digits only, clamped instead of overflowing; no digits reads 0.
    const std::string& text = it->second;
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        // Capping after each digit keeps the next multiplication far inside 64 bits. The cap is
        // one above the int maximum so that "-2147483648" still reads exactly, while "3000000000"
        // ends at 2147483647 below and " -12ab" gives -12.
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    return static_cast<int>(value);
}

bool ConfigInfo::checkConfigData(const std::string& key, const std::string& text) const
{
    return getConfigData(key) == text;
}

bool ConfigInfo::checkConfigON(const std::string& key) const
{
    return checkConfigData(key, CONFIG_ON);
}

int ConfigInfo::getServerType() const
{
    return getConfigNumberData(SERVER_TYPE, 0);
}

int ConfigInfo::getSkyflagType() const
{
    return getConfigNumberData(SKYFLAG_TYPE, 0);
}
