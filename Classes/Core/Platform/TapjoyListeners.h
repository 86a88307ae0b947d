#pragma once
// The game's listeners of the offerwall SDK, one static instance each. The SDK
// calls them on its own thread: what touches the game is posted to the main thread.

#include "Core/Platform/TapjoySdk.h"

class MyTJConnectListener : public tapjoy::TJConnectListener {
public:
    static MyTJConnectListener* getInstance();
    ~MyTJConnectListener() override = default;
    void onConnectSuccess() override;
    void onConnectFailure() override;
};

class MyTJVideoListener : public tapjoy::TJVideoListener {
public:
    static MyTJVideoListener* getInstance();
    ~MyTJVideoListener() override = default;
    void onVideoStart() override {}
    void onVideoClose() override {}
    void onVideoError(int /*statusCode*/) override {}
    void onVideoComplete() override {}
};

class MyTJOfferwallListener : public tapjoy::TJPlacementListener {
public:
    static MyTJOfferwallListener* getInstance();
    ~MyTJOfferwallListener() override = default;
    void onRequestSuccess(tapjoy::TJPlacement* /*placement*/) override {}
    void onRequestFailure(tapjoy::TJPlacement* placement, int code, const std::string& message) override;
    void onContentReady(tapjoy::TJPlacement* placement) override;
    void onContentShow(tapjoy::TJPlacement* placement) override;
    void onContentDismiss(tapjoy::TJPlacement* placement) override;
    void onPurchaseRequest(tapjoy::TJPlacement* /*placement*/, const std::string& /*productId*/) override {}
    void onRewardRequest(tapjoy::TJPlacement* /*placement*/, const std::string& /*itemId*/, int /*quantity*/) override
    {
    }
    void onCurrencyRequest(tapjoy::TJPlacement* /*placement*/, const std::string& /*currencyId*/) override {}
    void onNavigationRequest(tapjoy::TJPlacement* /*placement*/, const std::string& /*location*/) override {}
};

class MyTJPlacementCheckListener : public tapjoy::TJPlacementListener {
public:
    static MyTJPlacementCheckListener* getInstance();
    ~MyTJPlacementCheckListener() override = default;
    void onRequestSuccess(tapjoy::TJPlacement* placement) override;
    void onContentReady(tapjoy::TJPlacement* placement) override;
};
