#pragma once
// Deployment settings of the Java layer and the outside SDKs. The keys are
// secrets of the deployment: they are set by the host at start-up (empty by
// default), never written into the code and never logged.

#include <string>

class PlatformSettings {
public:
    /// The process-wide settings.
    static PlatformSettings& getInstance();

    /// Offerwall SDK key (60 characters of the deployment); empty by default.
    std::string tapjoySdkKey;
    /// Attribution SDK developer key (22 letters and digits of the deployment); empty by default.
    std::string appsFlyerDevKey;
    /// Attribution invite one-link template id of the deployment; empty by default.
    std::string appsFlyerOneLinkTemplateId;
    /// Attribution uninstall-measurement sender id of the deployment; empty by default.
    std::string appsFlyerUninstallSenderId;
    /// Store page of the app, offered by the review request.
    std::string storeAppPageUrl = "https://play.google.com/store/apps/details?id=jp.co.brightmoor.pomuland.pomupomu";
    /// Web home page of the photo network, opened by the photo share buttons.
    std::string instagramHomeUrl = "https://www.instagram.com/";

    /// Back to the defaults above (tests).
    void reset() { *this = PlatformSettings(); }
};
