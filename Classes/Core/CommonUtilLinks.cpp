// Outside pages of CommonUtil: the web store, reward-ads and offerwall pages, the help centre and help
// pages, the ad-tracking consent, and the file copy. Links that carry the player's ids go only to the
// hosts of the deployment's settings, over HTTPS, with every parameter URL-encoded; none is logged.

#include "Core/CommonUtil.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/UserDefaultKey.h"
#include "Data/ConfigInfo.h"
#include "UI/BaseWnd.h"
#include "UI/TrackingCheckDialog.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include <cctype>
#include <cstdio>

namespace {

// Status values of the platform's tracking permission. These two lead to the dialog; any other
// status counts as settled.
constexpr int TRACKING_DENIED = 2;
constexpr int TRACKING_NOT_DETERMINED = 0;

// Whether a host setting has the form "https://name[:port]".
bool isHttpsHost(const std::string& host)
{
    static const std::string SCHEME = "https://";
    // The scheme alone is refused, and the loop below refuses a slash, "@" or "?". Otherwise a
    // setting could hold a path or a user part, and the prefix test in isUrlOnHost would no longer
    // speak about the host name.
    if (host.compare(0, SCHEME.size(), SCHEME) != 0 || host.size() == SCHEME.size())
        return false;
    for (size_t i = SCHEME.size(); i < host.size(); ++i) {
        // isalnum is undefined for negative values, which a plain char above 127 may be.
        const unsigned char c = static_cast<unsigned char>(host[i]);
        if (!std::isalnum(c) && c != '-' && c != '.' && c != ':')
            return false;
    }
    return true;
}

const char* languageParameter()
{
    // Languages other than the two named fall back to "jp".
    switch (LocalizedManager::getInstance()->getCurrentLanguage()) {
    case LanguageType::ENGLISH:
        return "en";
    case LanguageType::CHINESE_TRADITIONAL:
        return "ch";
    default:
        return "jp";
    }
}

const std::string& myPlayerId()
{
    return GameManager::getInstance()->getMyPlayerId();
}

} // namespace

bool CommonUtil::isUrlOnHost(const std::string& url, const std::string& host)
{
    // An unset host fails here, which matters because an empty prefix would match any address.
    if (!isHttpsHost(host) || url.compare(0, host.size(), host) != 0)
        return false;
    // The prefix alone is not enough: a longer name that merely begins with the host's text is
    // another host. The next character must therefore end the address or open a path or query.
    // Reading it is in range, since the address is longer than the host at that point.
    return url.size() == host.size() || url[host.size()] == '/' || url[host.size()] == '?';
}

bool CommonUtil::isOwnWebHostUrl(const std::string& url)
{
    // Staging and live hosts both count, whichever server is in use; an unset one matches nothing.
    const PlatformSettings& settings = PlatformSettings::getInstance();
    // The outside services' pages (reward ads, offerwall) are not ours.
    for (const std::string* host : {&settings.helpCenterHost, &settings.gameSiteHost, &settings.webStoreHost,
                                    &settings.webStoreStagingHost, &settings.realGoodsHost,
                                    &settings.realGoodsStagingHost}) {
        if (isUrlOnHost(url, *host))
            return true;
    }
    return false;
}

// Works byte by byte, so a UTF-8 character gives several escapes: "é" is the bytes C3 A9 and
// becomes "%C3%A9". A space becomes "%20", not "+".
std::string CommonUtil::urlEncode(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
            continue;
        }
        // Room for the percent sign, two hex digits and the closing null.
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        out += escaped;
    }
    return out;
}

// --- Pages of my player ---

std::string CommonUtil::getWebStoreUrl()
{
    const PlatformSettings& settings = PlatformSettings::getInstance();
    const std::string& host = ConfigInfo::getInstance()->getServerType() != 0 ? settings.webStoreStagingHost
                                                                              : settings.webStoreHost;
    // An empty string tells the caller that there is no page to open. Missing player data is not
    // such a case: the link is still built, with an empty user_id.
    if (!isHttpsHost(host))
        return "";
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return host + "/pomupomu/?user_id=" + urlEncode(me ? me->getFriendCode() : std::string());
}

std::string CommonUtil::getCollabPartnerUrl()
{
    // One host serves whatever the server type, unlike the web store link above.
    const std::string& host = PlatformSettings::getInstance().gameSiteHost;
    if (!isHttpsHost(host))
        return "";
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return host + "/pomufarm/pomupomu_login.php?uid=" + urlEncode(me ? me->getFriendCode() : std::string());
}

std::string CommonUtil::getRealGoodsAddressUrl(const std::string& eventId, int commodityId)
{
    const PlatformSettings& settings = PlatformSettings::getInstance();
    const std::string& host = ConfigInfo::getInstance()->getServerType() != 0 ? settings.realGoodsStagingHost
                                                                              : settings.realGoodsHost;
    if (!isHttpsHost(host))
        return "";
    // Values from the server are encoded, so none of them can add or change a query key.
    return host + "/login_present.php?eventId=" + urlEncode(eventId) + "&playerId=" + urlEncode(myPlayerId()) +
           "&commodityId=" + std::to_string(commodityId);
}

std::string CommonUtil::getGreeAdsUrl(bool rowFlag)
{
    const PlatformSettings& settings = PlatformSettings::getInstance();
    const bool sandbox = ConfigInfo::getInstance()->checkConfigON(ConfigInfo::GREE_ADS_SANDBOX);
    const std::string& host = sandbox ? settings.greeAdsSandboxHost : settings.greeAdsHost;
    // The two flags pick one of four sets, and site id, media id and key must come from the same
    // one. With both flags off they are 36903, 2887 and greeAdsSiteKey, giving the path
    // "/3.0.36903i".
    const char* siteId = sandbox ? (rowFlag ? "24386" : "24381") : (rowFlag ? "36906" : "36903");
    const char* mediaId = sandbox ? (rowFlag ? "1696" : "1690") : (rowFlag ? "2889" : "2887");
    const std::string& siteKey =
        sandbox ? (rowFlag ? settings.greeAdsSandboxRowSiteKey : settings.greeAdsSandboxSiteKey)
                : (rowFlag ? settings.greeAdsRowSiteKey : settings.greeAdsSiteKey);
    // A missing key counts like a missing host, since the digest depends on it.
    if (!isHttpsHost(host) || siteKey.empty())
        return "";
    // The key only enters the digest; the page checks the digest with its own copy.
    const std::string digest = getSha256(myPlayerId() + ";" + mediaId + ";" + siteKey);
    // The digest was taken over the raw player id, while the link carries the id encoded; the two
    // forms differ if it has characters to escape.
    return host + "/3.0." + siteId + "i?identifier=" + urlEncode(myPlayerId()) + "&media_id=" + mediaId +
           "&digest=" + digest;
}

std::string CommonUtil::getSkyflagUrl()
{
    const PlatformSettings& settings = PlatformSettings::getInstance();
    // Type 2 selects staging. Host and media key follow the same flag, so they stay a matching
    // pair.
    const bool staging = ConfigInfo::getInstance()->getSkyflagType() == 2;
    const std::string& host = staging ? settings.skyflagStagingHost : settings.skyflagHost;
    if (!isHttpsHost(host))
        return "";
    std::string url = host + "/ad/p/ow/index?_owp=" +
                      urlEncode(staging ? settings.skyflagStagingMediaKey : settings.skyflagMediaKey) +
                      "&suid=" + urlEncode(myPlayerId());
    const std::string advertisingId = CommonPlatform::getAdvertisingIdentifier();
    // The parameter is left out altogether when the platform gives no id.
    if (!advertisingId.empty())
        url += "&sad=" + urlEncode(advertisingId);
    return url;
}

bool CommonUtil::isOpenWebStoreButton()
{
    const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    return ConfigInfo::getInstance()->checkConfigON(ConfigInfo::WEB_STORE_RUBY) && player &&
           player->getBillingStatus() > 0;
}

// Asking has an effect: a true answer stores the next date, so call this just when the prompt will
// be shown. The switch and billing tests come first, so a refusal there does not use up the date.
bool CommonUtil::isOpenWebStoreInduction()
{
    const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    if (!ConfigInfo::getInstance()->checkConfigON(ConfigInfo::WEB_STORE) || !player ||
        player->getBillingStatus() <= 0)
        return false;
    // Milliseconds become seconds to match the stored value.
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000;
    if (UserDefaultKey::getNumberForKey(UserDefaultKey::WEB_STORE_DATE) > now)
        return false;
    // At most once in three calendar days (UTC+9).
    engine::UserDefault::getInstance()->setStringForKey(UserDefaultKey::WEB_STORE_DATE,
                                                        UserDefaultKey::getDaysLeftStringInSec(3));
    return true;
}

// --- Help pages ---

void CommonUtil::openBrightmoorHelpCenter(const std::string& baseUrl)
{
    // The address carries the account's key, by which the help host knows the account: it goes to that
    // host alone, over HTTPS.
    if (!isUrlOnHost(baseUrl, PlatformSettings::getInstance().helpCenterHost))
        return;
    const std::string userKey = GameManager::loadUserKeyForce();
    const std::string osVersion = CommonPlatform::getOSVersionName();
    const std::string device = CommonPlatform::getDeviceName();
    // baseUrl must have no query of its own, since the question mark is added here. The language
    // is one of the fixed codes and needs no encoding.
    const std::string url = baseUrl + "?uid=" + urlEncode(userKey) +
                            "&os=Android&os_ver=" + urlEncode(osVersion) + "&device=" + urlEncode(device) +
                            "&app_ver=" + urlEncode(ConfigData::getInstance()->getAppVersion()) +
                            "&lang=" + languageParameter();
    (void)CommonPlatform::openScheme(url);
}

void CommonUtil::openBrightmoorHelpPage(const std::string& baseUrl)
{
    // The language is the one value sent along; no player id goes with it.
    CommonPlatform::openUrl(baseUrl + "?lang=" + languageParameter());
}

// --- Ad-tracking consent ---

void CommonUtil::openTrackingCheckDialog(BaseWnd* wnd, const std::function<void()>& completion)
{
    // Gathers the exits into one call. The completion is copied because the dialog may close long
    // after this method has returned.
    const auto finish = [completion] {
        if (completion)
            completion();
    };
    const int status = CommonPlatform::getTrackingAuthorizationStatus();
    // A settled status or a missing window does not hold the caller up: the completion runs at
    // once.
    if (!wnd || (status != TRACKING_DENIED && status != TRACKING_NOT_DETERMINED)) {
        finish();
        return;
    }
    // A denied status opens the dialog too, but with firstTime false, so closing it makes no id
    // request.
    const bool firstTime = status == TRACKING_NOT_DETERMINED;
    TrackingCheckDialog* dialog = TrackingCheckDialog::createWithFirstFlg(firstTime);
    if (!dialog) {
        finish();
        return;
    }
    wnd->openDialogToFront(dialog, [firstTime, finish](EResultCode) {
        // The first ask is followed by the platform's own prompt, which the id request brings up.
        if (firstTime)
            (void)CommonPlatform::getAdvertisingIdentifier();
        finish();
    });
}

// --- Files ---

void CommonUtil::copyFile(const std::string& sourcePath, const std::string& destinationPath)
{
    auto* files = engine::FileUtils::getInstance();
    const std::vector<unsigned char> bytes = files->getDataFromFile(sourcePath);
    // An unreadable file and an empty one look the same here; in both cases nothing is written and
    // an existing destination keeps its content.
    if (bytes.empty())
        return;
    std::string error;
    (void)files->writeFile(bytes.data(), bytes.size(), destinationPath, error);
}
