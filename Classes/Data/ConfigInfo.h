#pragma once

#include "Core/RapidJsonConfig.h"

#include <map>
#include <string>

/// The server's feature switches ("configList" of any reply), kept for the whole process.
class ConfigInfo
{
  public:
    static constexpr const char* SSBP_DATA_ASYNC = "SSBP_DATA_ASYNC";
    static constexpr const char* VALID_REVISION = "VALID_REVISION";
    static constexpr const char* SERVER_TYPE = "SERVER_TYPE";
    static constexpr const char* DELETE_ACCOUNT = "DELETE_ACCOUNT";
    static constexpr const char* SUGOROKU_MAINTENANCE = "SUGOROKU_MAINTENANCE";
    static constexpr const char* GREE_ADS_BUTTON = "GREE_ADS_BUTTON";
    static constexpr const char* GREE_ADS_SW = "GREE_ADS_SW";
    static constexpr const char* GREE_ADS_SANDBOX = "GREE_ADS_SANDBOX";
    static constexpr const char* SKYFLAG = "SKYFLAG";
    static constexpr const char* SKYFLAG_TYPE = "SKYFLAG_TYPE";
    static constexpr const char* BEGINNER_RUBY_SALE = "BEGINNER_RUBY_SALE";
    static constexpr const char* WEB_STORE = "WEB_STORE";
    static constexpr const char* WEB_STORE_RUBY = "WEB_STORE_RUBY";
    static constexpr const char* CONFIG_ON = "ON";
    static constexpr const char* CONFIG_OFF = "OFF";

    /// The process-wide list, created empty on first use and never destroyed.
    static ConfigInfo* getInstance();
    virtual ~ConfigInfo();

    void clearAllConfig();
    /// Sets the value of a key, creating or replacing it.
    void addConfigData(const std::string& key, const std::string& value);
    /// Replaces the whole list from a reply's "configList"; a reply without it changes nothing.
    void addConfigListFromJson(const rapidjson::Value& reply);
    /// The value of a key, or an empty text.
    [[nodiscard]] const std::string& getConfigData(const std::string& key) const;
    /// The value's leading decimal digits as a number (0 without any); `def` when the key is absent.
    [[nodiscard]] int getConfigNumberData(const std::string& key, int def) const;
    /// True when the value (empty when absent) equals `text` exactly.
    [[nodiscard]] bool checkConfigData(const std::string& key, const std::string& text) const;
    /// True when the switch is exactly "ON".
    [[nodiscard]] bool checkConfigON(const std::string& key) const;
    /// Non-zero on a test deployment.
    [[nodiscard]] int getServerType() const;
    /// The web offerwall mode: 1 buttons off, 2 staging, other values production.
    [[nodiscard]] int getSkyflagType() const;

  private:
    ConfigInfo() = default;

    std::map<std::string, std::string> _configs;
};
