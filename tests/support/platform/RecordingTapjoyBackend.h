#pragma once
// Test peer of the offerwall SDK: records every call as one line and keeps the
// listeners and placements, so a test can answer as the SDK would.

#include "Core/Platform/TapjoySdk.h"

#include <memory>
#include <string>
#include <vector>

namespace pomutest {

class RecordingTapjoyBackend : public tapjoy::Backend {
public:
    RecordingTapjoyBackend() { tapjoy::Backend::set(this); }
    ~RecordingTapjoyBackend() override { tapjoy::Backend::set(nullptr); }
    RecordingTapjoyBackend(const RecordingTapjoyBackend&) = delete;
    RecordingTapjoyBackend& operator=(const RecordingTapjoyBackend&) = delete;

    void connect(const std::string& sdkKey, tapjoy::TJConnectListener* listener) override
    {
        connectListener = listener;
        calls.push_back("connect(" + sdkKey + ")");
    }
    void setVideoListener(tapjoy::TJVideoListener* listener) override
    {
        videoListener = listener;
        calls.push_back("setVideoListener");
    }
    void setContext(jobject context) override
    {
        this->context = context;
        calls.push_back("setContext");
    }
    void startSession() override { calls.push_back("startSession"); }
    void endSession() override { calls.push_back("endSession"); }
    void setUserLevel(int level) override { calls.push_back("setUserLevel(" + std::to_string(level) + ")"); }
    void trackPurchase(const std::string& productName, const std::string& currencyCode, double price) override
    {
        calls.push_back("trackPurchase(" + productName + "," + currencyCode + "," +
                        std::to_string(static_cast<long long>(price)) + ")");
    }
    void setPushNotificationDisabled(bool disabled) override
    {
        calls.push_back(std::string("setPushNotificationDisabled(") + (disabled ? "true" : "false") + ")");
    }
    void dismissContent() override { calls.push_back("dismissContent"); }
    void requestContent(const std::shared_ptr<tapjoy::TJPlacement>& placement) override
    {
        requested.push_back(placement);
        calls.push_back("requestContent(" + placement->getName() + ")");
    }
    void showContent(const std::shared_ptr<tapjoy::TJPlacement>& placement) override
    {
        calls.push_back("showContent(" + placement->getName() + ")");
    }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<tapjoy::TJPlacement>> requested;
    tapjoy::TJConnectListener* connectListener = nullptr;
    tapjoy::TJVideoListener* videoListener = nullptr;
    jobject context = nullptr;
};

} // namespace pomutest
