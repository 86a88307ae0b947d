#pragma once
// Test peer of the attribution SDK's plug-in: records every call as one line
// and keeps the registered callbacks, so a test can deliver attribution data.

#include "Core/Platform/AppsFlyerPlugin.h"

#include <string>
#include <vector>

namespace pomutest {

class RecordingAppsFlyerPlugin : public AppsFlyerPlugin {
public:
    RecordingAppsFlyerPlugin() { AppsFlyerPlugin::set(this); }
    ~RecordingAppsFlyerPlugin() override { AppsFlyerPlugin::set(nullptr); }
    RecordingAppsFlyerPlugin(const RecordingAppsFlyerPlugin&) = delete;
    RecordingAppsFlyerPlugin& operator=(const RecordingAppsFlyerPlugin&) = delete;

    void stop(bool stopped) override { calls.push_back(std::string("stop(") + flag(stopped) + ")"); }
    void setDebugLog(bool on) override { calls.push_back(std::string("setDebugLog(") + flag(on) + ")"); }
    void setUninstallSandbox(bool on) override
    {
        calls.push_back(std::string("setUninstallSandbox(") + flag(on) + ")");
    }
    void setDevKey(const std::string& key) override { calls.push_back("setDevKey(" + key + ")"); }
    void setCurrencyCode(const std::string& code) override { calls.push_back("setCurrencyCode(" + code + ")"); }
    void setInviteOneLinkTemplateId(const std::string& id) override
    {
        calls.push_back("setInviteOneLinkTemplateId(" + id + ")");
    }
    void setConversionDataCallbacks(DataCallback success, FailCallback failure) override
    {
        conversionSuccess = std::move(success);
        conversionFailure = std::move(failure);
        calls.push_back("setConversionDataCallbacks");
    }
    void setAppOpenAttributionCallbacks(DataCallback success, FailCallback failure) override
    {
        appOpenSuccess = std::move(success);
        appOpenFailure = std::move(failure);
        calls.push_back("setAppOpenAttributionCallbacks");
    }
    void setUninstallSenderId(const std::string& senderId) override
    {
        calls.push_back("setUninstallSenderId(" + senderId + ")");
    }
    void start() override { calls.push_back("start"); }
    void trackEvent(const std::string& name, const engine::ValueMap& values) override
    {
        std::string line = "trackEvent(" + name;
        // Parameters in a fixed order, so lines compare as text.
        for (const char* key : {"af_content_id", "af_currency", "af_revenue", "af_quantity"}) {
            auto it = values.find(key);
            if (it != values.end())
                line += std::string(",") + key + "=" + it->second.asString();
        }
        calls.push_back(line + ")");
    }

    std::vector<std::string> calls;
    DataCallback conversionSuccess;
    FailCallback conversionFailure;
    DataCallback appOpenSuccess;
    FailCallback appOpenFailure;

private:
    static const char* flag(bool on) { return on ? "true" : "false"; }
};

} // namespace pomutest
