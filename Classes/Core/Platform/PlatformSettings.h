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
    /// Page that offers the new app version, opened by the update notice.
    std::string appUpdatePageUrl = "https://play.google.com/store/apps/details?id=jp.co.brightmoor.pomuland.pomupomu";
    /// The game's news page on a social network, opened by the maintenance notice; empty: none.
    std::string newsPageUrl;
    /// Web home page of the photo network, opened by the photo share buttons.
    std::string instagramHomeUrl = "https://www.instagram.com/";


    // Outside pages. A host is "https://name[:port]"; a link to a host that is not set, or not in that
    // form, is not made.
    /// The maker's web store, production and staging.
    std::string webStoreHost;
    std::string webStoreStagingHost;
    /// The reward-ads pages, production and sandbox.
    std::string greeAdsHost;
    std::string greeAdsSandboxHost;
    /// Site keys of the four reward-ads rows (32 lower-case hexadecimal characters each, secrets of the
    /// deployment): production and sandbox, each with the row flag set and not set.
    std::string greeAdsSiteKey;
    std::string greeAdsRowSiteKey;
    std::string greeAdsSandboxSiteKey;
    std::string greeAdsSandboxRowSiteKey;
    /// The offerwall page, production and staging, and their media keys.
    std::string skyflagHost;
    std::string skyflagStagingHost;
    std::string skyflagMediaKey = "a9c4e1b7-2f5d-4c8a-9e3b-7d1f6a0c5e94";
    std::string skyflagStagingMediaKey = "d27e90fa-6b1c-4f3e-8a7d-5e0b9c4f61a2";
    /// The real-goods campaign's address-entry pages, production and staging.
    std::string realGoodsHost;
    std::string realGoodsStagingHost;
    /// The help centre: only base addresses on this host get the account's key.
    std::string helpCenterHost;
    /// The game's own site, whose partner page a collaboration event links to.
    std::string gameSiteHost;
    /// The install-attribution link that opens a collaboration event's partner app; empty: none.
    std::string collabAppLinkUrl;

    /// Back to the defaults above (tests).
    void reset() { *this = PlatformSettings(); }
};
