/*
 * Holds what the game tells the player outside play: banners, administrator messages, login
 * bonuses, overtakes, shops, badges, pack news, maintenance and ticker texts. reqNoticeData runs a
 * chain at most once a day: login bonus, banner list, banner views, picture download. The JSON
 * readers check a list first, so a malformed one leaves the held records alone. Records belong to
 * their lists, and getters lend raw pointers that end when the record is cleared or replaced.
 * _indexBanners and _popupBanners point into _banners and must let go of a banner before it is
 * deleted.
 */
#include "Data/NoticeInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/LoginBonusRewardMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "UI/LoadModalWnd.h"

#include "engine/Value.h"

#include <algorithm>
#include <climits>

namespace {

using Kind = ReplyArray::EKind;

// Reply rows: a key of the wrong kind makes the whole list malformed, so the holder keeps what it had.
const std::initializer_list<ReplyArray::Key> INFO_BANNER_KEYS = {
    {"infoBannerNo", Kind::INT, false},   {"langId", Kind::INT, false},
    {"bannerUrl", Kind::TEXT, false},     {"bannerText", Kind::TEXT, false},
    {"popUpUrl", Kind::TEXT, false},      {"linkUrl", Kind::TEXT, false},
    {"indexStartDate", Kind::INT, false}, {"indexEndDate", Kind::INT, false},
    {"popUpStartDate", Kind::INT, false}, {"popUpEndDate", Kind::INT, false},
    {"bannerType", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> ADMIN_MESSAGE_KEYS = {
    // A message's banner takes its group negated: a group that has no negation in an int is refused.
    {"messageGroupSeq", Kind::COUNT, false}, {"langId", Kind::INT, false},    {"bannerText", Kind::TEXT, false},
    {"messageText", Kind::TEXT, false},    {"startDate", Kind::INT, false}, {"endDate", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> RECOMMEND_BANNER_KEYS = {
    {"recommendBannerNo", Kind::INT, false}, {"langId", Kind::INT, false},
    {"bannerUrl", Kind::TEXT, false},        {"linkUrl", Kind::TEXT, false},
    {"indexStartDate", Kind::INT, false},    {"indexEndDate", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> GACHA_BANNER_KEYS = {
    {"gachaBannerNo", Kind::INT, false}, {"gachaId", Kind::INT, false},    {"gachaType", Kind::INT, false},
    {"langId", Kind::INT, false},        {"bannerUrl", Kind::TEXT, false}, {"startDate", Kind::INT, false},
    {"endDate", Kind::INT, false}};
// These are the keys of a row. loginBonusGetFlag stands beside the list in the reply, so
// setLoginBonusFromJson reads it separately.
const std::initializer_list<ReplyArray::Key> LOGIN_BONUS_KEYS = {
    {"loginBonusId", Kind::INT, false}, {"loginBonusType", Kind::INT, false},
    {"loginCount", Kind::INT, false},   {"beginDate", Kind::INT, false},
    {"endDate", Kind::INT, false},      {"resourceId", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> SCORE_OVERTAKE_KEYS = {{"rank", Kind::INT, false},
                                                                    {"playerId", Kind::TEXT, false},
                                                                    {"score", Kind::INT, false},
                                                                    {"rewardCoin", Kind::COUNT, false}};
// Shared by the overtake list and the brag list, whose rows have the same form.
const std::initializer_list<ReplyArray::Key> STAGE_OVERTAKE_KEYS = {
    {"stageId", Kind::INT, false}, {"playerId", Kind::TEXT, false}, {"rewardCoin", Kind::COUNT, false}};

// Sale targets of the gacha sales whose banner leads the strip.
constexpr int COIN_GACHA_SALE_TARGET = 7;
constexpr int RUBY_GACHA_SALE_TARGET = 8;
// A pack never announced, and the pack type the news leave out.
constexpr int PACK_NEWS_EXCLUDED_PURCHASE_ID = 2015;
// Ticker lengths in characters: English texts are narrower.
constexpr size_t TICKER_LENGTH_ENGLISH = 50;
constexpr size_t TICKER_LENGTH_OTHER = 29;
// Three bytes that startsCharacter counts as one character. It is added after the cut, so a
// shortened English text has 51 characters.
constexpr const char* ELLIPSIS = "\xE2\x80\xA6";

// The one clock for the fetch stamp, the pack sale periods and the maintenance times, in
// milliseconds.
int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// Login bonuses show kinds 1 and 2 first, then the others by end, kind 3 last.
int loginBonusRank(int type)
{
    // An unknown type gets rank 2 and so joins the bonuses sorted by their end date, ahead of type
    // 3.
    switch (type) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 2;
    }
}

// Keeps a list in descending order of the number that the member function returns. With 9, 5, 5
// held, a 7 goes between 9 and the first 5, and another 5 goes after the last one, so equal
// numbers stay in arrival order. Lookups that return the first match rely on this to find the
// highest number.
template <class Banner>
auto insertDescending(std::vector<std::unique_ptr<Banner>>& list, std::unique_ptr<Banner> banner,
                      int (Banner::*number)() const)
{
    const int value = (banner.get()->*number)();
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const auto& other) { return (other.get()->*number)() < value; });
    list.insert(at, std::move(banner));
}

// UTF-8: every byte that is not a continuation byte starts a character.
bool startsCharacter(char byte)
{
    // The top two bits decide: 0xE3 & 0xC0 is 0xC0, a start, while 0x81 & 0xC0 is 0x80, a
    // continuation.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t countCharacters(const std::string& text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

// The first `count` characters of a text.
std::string firstCharacters(const std::string& text, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // seen grows on start bytes alone, and the cut falls on the start of the character after
        // the last one wanted, never inside a character. For "abcd" and 2, seen is 2 when i
        // reaches 2, which returns "ab". A shorter text comes back whole.
        if (startsCharacter(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

const char* announceAnimationName(int type)
{
    switch (type) {
    case AnnounceData::TYPE_MISSION:
        return "anm_announce_mission";
    case AnnounceData::TYPE_SALE:
        return "anm_announce_sale";
    case AnnounceData::TYPE_NEWS:
        return "anm_announce_news";
    // An unknown type gets an empty name rather than null, because the result is passed on to an
    // AnnounceData record.
    default:
        return "";
    }
}

std::string localizedWithValue(const char* key, int value)
{
    return CommonUtil::formatText(getLocalizedString(key), {value});
}

} // namespace

NoticeInfo::KotobukiShopData::~KotobukiShopData() = default;

NoticeInfo* NoticeInfo::getInstance()
{
    // Without an existing game manager the result is null, so callers that may run early or late
    // must check it.
    GameManager* manager = GameManager::getExistingInstance();
    return manager ? manager->getNoticeInfo() : nullptr;
}

NoticeInfo::NoticeInfo()
{
    // The clears also give the plain times and flags their starting values, so the constructor has
    // no separate list of them.
    clearAllData();
}

NoticeInfo::~NoticeInfo() = default;

void NoticeInfo::clearAllData()
{
    // Zero means never fetched, so the next reqNoticeData asks the server again even on the same
    // day.
    _noticeFetchTime = 0;
    clearLoginBonusDataList();
    clearMaintenanceNoticeTime();
    clearAdminMessageData();
    clearBannerData();
    clearGachaBannerData();
    clearRecommendBannerData();
    clearOverTakeData();
    clearKotobukiShopDataMap();
    clearAnnouncementDataList();
    clearAnnounceDataList();
}

void NoticeInfo::clearAllMaster()
{
    // Ends the reward rows lent by the login bonus lookups. clearAllData leaves these rows, as
    // they are master data and not player state.
    _loginBonusRewardRows.clear();
}

void NoticeInfo::AddLoginBonusRewardMastFromJson(const rapidjson::Value& masterData)
{
    LoginBonusRewardMast::make(
        masterData, [this](LoginBonusRewardMast* row) { _loginBonusRewardRows.add(row->loginBonusId, row); });
}

// Fetches the day's notices. The callback gets false at once if they were already asked for today,
// otherwise the result of the picture download at the end of the chain.
void NoticeInfo::reqNoticeData(const std::function<void(bool)>& callback)
{
    // The date is compared, not the hours passed: a fetch shortly before the day changes does not
    // block one shortly after.
    if (_noticeFetchTime != 0 && !CommonUtil::isDateChanged(_noticeFetchTime)) {
        if (callback)
            callback(false);
        return;
    }
    // Stamped before the first request goes out, so a second call during the chain takes the early
    // return and doesn't start another one.
    _noticeFetchTime = now();
    // The server client lives and dies with this holder, so the completions may keep `this`.
    HttpInfo::getInstance()->reqLoginBonus([this, callback](HttpData*) {
        // The steps are nested because each needs the one before: the views are built from the
        // received banners, and the download collects its files from the same list.
        reqGetInfoBannerList([this, callback] {
            // Needed after a new banner list, since setInfoBannerListFromJson fills _banners but
            // leaves the two views empty.
            makeBannerDataList();
            LoadModalWnd::open();
            downloadBannerPng([callback](bool downloaded) {
                // The loading window closes before the callback runs, so whatever the callback
                // opens isn't covered by it.
                LoadModalWnd::close();
                if (callback)
                    callback(downloaded);
            });
        });
    });
}

// --- News banners and administrator messages ---

void NoticeInfo::addBannerData(int bannerNo, int langId, const std::string& bannerUrl,
                               const std::string& bannerText, const std::string& popUpUrl,
                               const std::string& linkUrl, int64_t indexStartDate, int64_t indexEndDate,
                               int64_t popUpStartDate, int64_t popUpEndDate, int bannerType)
{
    auto banner = std::make_unique<BannerData>();
    // The two local paths are worked out from the URLs once, here, and later serve as lookup keys
    // and download targets.
    banner->set(bannerNo, langId, bannerUrl, bannerText, popUpUrl, linkUrl, indexStartDate, indexEndDate,
                popUpStartDate, popUpEndDate, bannerType, CommonUtil::urlToPath(bannerUrl),
                CommonUtil::urlToPath(popUpUrl));
    _banners.push_back(std::move(banner));
}

void NoticeInfo::clearBannerData()
{
    // The views hold raw pointers into _banners, so they are emptied before the banners they point
    // to are deleted.
    _indexBanners.clear();
    _popupBanners.clear();
    _banners.clear();
}

// Sorts the banners into the index and pop-up views by their validity at the moment of the call. A
// banner may land in both or in neither, and one whose period begins later appears only after
// another call.
void NoticeInfo::makeBannerDataList()
{
    _indexBanners.clear();
    _popupBanners.clear();
    for (const auto& banner : _banners) {
        if (banner->isValidIndexBanner())
            _indexBanners.push_back(banner.get());
        if (banner->isValidPopupBanner())
            _popupBanners.push_back(banner.get());
    }
}

// Stores the message and also a banner for it, so that it shows up among the news. Group 12 gives
// a banner with number -12 and pop-up URL "csmsg12", the pair by which dropAdminMessageBanners
// finds it again. The views don't show the banner until makeBannerDataList runs.
void NoticeInfo::addAdminMessageData(int messageGroupSeq, int langId, const std::string& bannerText,
                                     const std::string& messageText, int64_t startDate, int64_t endDate)
{
    auto message = std::make_unique<AdminMessageData>();
    message->setMessageGroupSeq(messageGroupSeq);
    message->setLangId(langId);
    message->setBannerText(bannerText);
    message->setMessageText(messageText);
    message->setStartDate(startDate);
    message->setEndDate(endDate);
    _adminMessages.push_back(std::move(message));

    const std::string popUpUrl = "csmsg" + std::to_string(messageGroupSeq);
    auto banner = std::make_unique<BannerData>();
    // The message's one period serves for both the index and the pop-up. There is no picture, so
    // the banner URL is empty and the text carries the content.
    banner->set(-messageGroupSeq, langId, "", bannerText, popUpUrl, "", startDate, endDate, startDate,
                endDate, 0, CommonUtil::urlToPath(""), CommonUtil::urlToPath(popUpUrl));
    // Inserted at the front, so messages stand ahead of the news, the last added first.
    _banners.insert(_banners.begin(), std::move(banner));
}

// Removes the banners that belong to the held messages. It recognises them through _adminMessages,
// so it has to run before clearAdminMessageData.
void NoticeInfo::dropAdminMessageBanners()
{
    const auto ofMessage = [this](const BannerData* banner) {
        return std::any_of(_adminMessages.begin(), _adminMessages.end(), [banner](const auto& message) {
            const int group = message->getMessageGroupSeq();
            // Number and pop-up URL must both match, so a news banner that happens to have the
            // same negative number is kept.
            return banner->getBannerNo() == -group && banner->getPopUpUrl() == "csmsg" + std::to_string(group);
        });
    };
    // The views go first: the test reads the banner through its pointer, which must still be
    // alive.
    for (BannerView* view : {&_indexBanners, &_popupBanners})
        view->erase(std::remove_if(view->begin(), view->end(), ofMessage), view->end());
    _banners.erase(std::remove_if(_banners.begin(), _banners.end(),
                                  [&ofMessage](const auto& banner) { return ofMessage(banner.get()); }),
                   _banners.end());
}

void NoticeInfo::clearAdminMessageData()
{
    // Deletes the messages alone. Their banners are separate records in _banners and are removed
    // by dropAdminMessageBanners.
    _adminMessages.clear();
}

std::vector<AdminMessageData*> NoticeInfo::getAdminMessageDataList() const
{
    // The vector is a fresh one, but its pointers still belong to the holder and end when the
    // messages are cleared.
    std::vector<AdminMessageData*> messages;
    for (const auto& message : _adminMessages)
        messages.push_back(message.get());
    return messages;
}

AdminMessageData* NoticeInfo::getAdminMessageData(int messageGroupSeq) const
{
    for (const auto& message : _adminMessages) {
        if (message->getMessageGroupSeq() == messageGroupSeq)
            return message.get();
    }
    return nullptr;
}

BannerData* NoticeInfo::getBannerDataFromBannerPath(const std::string& path) const
{
    for (const auto& banner : _banners) {
        // The whole path must be equal, unlike in the two lookups below, which accept a part of
        // the text.
        if (banner->getBannerPath() == path)
            return banner.get();
    }
    return nullptr;
}

BannerData* NoticeInfo::getBannerDataFromBannerKeyward(const std::string& text) const
{
    for (const auto& banner : _banners) {
        // Searches the local picture path. List order decides between several hits, so a message
        // banner comes before a news banner.
        if (banner->getBannerPath().find(text) != std::string::npos)
            return banner.get();
    }
    return nullptr;
}

BannerData* NoticeInfo::getBannerDataFromKeyward(const std::string& text) const
{
    for (const auto& banner : _banners) {
        // Searches the pop-up URL and not its path, so a message banner can be found by its
        // "csmsg" text.
        if (banner->getPopUpUrl().find(text) != std::string::npos)
            return banner.get();
    }
    return nullptr;
}

std::string NoticeInfo::languageFolder()
{
    const LanguageType language = LocalizedManager::getInstance()->getCurrentLanguage();
    // Japanese pictures lie directly in the banner directory and the others in a folder per
    // language. The slash is part of the result, so it fits between directory and file name in
    // both cases.
    if (language == LanguageType::JAPANESE)
        return "";
    return LocalizedManager::getLanguageCode(language) + "/";
}

// Collects the pictures to fetch as a map from URL to local path, so a picture shared by several
// banners is requested once.
void NoticeInfo::downloadBannerPng(const std::function<void(bool)>& callback)
{
    std::map<std::string, std::string> files;
    for (const auto& banner : _banners) {
        // A message banner has no picture, hence the test for an empty path.
        if (!banner->getBannerPath().empty())
            files[banner->getBannerUrl()] = banner->getBannerPath();
        if (!banner->getPopUpUrl().empty())
            files[banner->getPopUpUrl()] = banner->getPopUpPath();
    }
    const std::string base = GameInfo::getServerUrl() + DEFAULT_BANNER_DIRECTORY + languageFolder();
    // The two default gacha pictures are always added, so the map is never empty, even without
    // news.
    for (const char* name : {DEFAULT_GACHA_BANNER_SMALL, DEFAULT_GACHA_BANNER_LARGE})
        files[base + name] = CommonUtil::urlToPath(base + name);
    // One missing picture must not keep the others away: it would fail again every day.
    CommonUtil::downloadFile(files, callback, true);
}

void NoticeInfo::reqGetInfoBannerList(const std::function<void()>& callback)
{
    // The callback runs whatever the reply data holds, which isn't looked at here; an empty
    // callback is allowed.
    HttpInfo::getInstance()->reqGetInfoBannerList([callback](HttpData*) {
        if (callback)
            callback();
    });
}

// Returns false if either list is malformed, and then nothing has changed. An absent list is not
// malformed: it is skipped, and the result is still true.
bool NoticeInfo::setInfoBannerListFromJson(const rapidjson::Value& reply)
{
    // Both lists are looked over before either replaces what is held.
    if (ReplyArray::check(reply, "infoBannerList", INFO_BANNER_KEYS) == ReplyArray::EState::MALFORMED ||
        ReplyArray::check(reply, "adminMessageList", ADMIN_MESSAGE_KEYS) == ReplyArray::EState::MALFORMED)
        return false;
    if (const rapidjson::Value* list = ReplyArray::rows(reply, "infoBannerList", INFO_BANNER_KEYS)) {
        // This empties the two views as well, so makeBannerDataList must follow before they are
        // used.
        clearBannerData();
        for (const rapidjson::Value& row : list->GetArray()) {
            const std::string bannerUrl = JsonUtil::ExtractString(row, "bannerUrl", "");
            const std::string popUpUrl = JsonUtil::ExtractString(row, "popUpUrl", "");
            addBannerData(
                JsonUtil::ExtractInt(row, "infoBannerNo", 0), JsonUtil::ExtractInt(row, "langId", 0),
                bannerUrl, JsonUtil::ExtractString(row, "bannerText", ""), popUpUrl,
                JsonUtil::ExtractString(row, "linkUrl", ""), JsonUtil::ExtractDate(row, "indexStartDate", 0),
                JsonUtil::ExtractDate(row, "indexEndDate", 0),
                JsonUtil::ExtractDate(row, "popUpStartDate", 0),
                JsonUtil::ExtractDate(row, "popUpEndDate", 0), JsonUtil::ExtractInt(row, "bannerType", 0));
        }
    }
    // Read after the news on purpose: clearBannerData above would otherwise delete the message
    // banners just added.
    if (const rapidjson::Value* list = ReplyArray::rows(reply, "adminMessageList", ADMIN_MESSAGE_KEYS)) {
        // New messages bring their banners again: the ones of the held messages go, if the news kept them.
        dropAdminMessageBanners();
        // Comes after the banners are dropped, because the drop recognises them by these messages.
        clearAdminMessageData();
        for (const rapidjson::Value& row : list->GetArray()) {
            addAdminMessageData(
                JsonUtil::ExtractInt(row, "messageGroupSeq", 0), JsonUtil::ExtractInt(row, "langId", 0),
                JsonUtil::ExtractString(row, "bannerText", ""),
                JsonUtil::ExtractString(row, "messageText", ""), JsonUtil::ExtractDate(row, "startDate", 0),
                JsonUtil::ExtractDate(row, "endDate", 0));
        }
    }
    return true;
}

// --- Recommend banners ---

void NoticeInfo::addRecommendBannerData(int recommendBannerNo, int langId, const std::string& bannerUrl,
                                        const std::string& linkUrl, int64_t indexStartDate,
                                        int64_t indexEndDate)
{
    auto banner = std::make_unique<BannerData>();
    // Recommend banners have no pop-up, so its URL, path and dates stay empty or zero, and the
    // index period alone decides when they show.
    banner->set(recommendBannerNo, langId, bannerUrl, "", "", linkUrl, indexStartDate, indexEndDate, 0, 0, 0,
                CommonUtil::urlToPath(bannerUrl), "");
    insertDescending(_recommendBanners, std::move(banner), &BannerData::getBannerNo);
}

void NoticeInfo::clearRecommendBannerData()
{
    _recommendBanners.clear();
}

// Judges validity at the time of the call and keeps the descending order of the numbers. The
// pointers end with clearRecommendBannerData or the next accepted list.
NoticeInfo::BannerView NoticeInfo::getValidRecommendBannerList() const
{
    BannerView valid;
    for (const auto& banner : _recommendBanners) {
        if (banner->isValidIndexBanner())
            valid.push_back(banner.get());
    }
    return valid;
}

void NoticeInfo::setRecommendBannerListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, "recommendBannerList", RECOMMEND_BANNER_KEYS);
    if (!list)
        return;
    // An accepted but empty list gets this far too, so it removes the held banners.
    clearRecommendBannerData();
    for (const rapidjson::Value& row : list->GetArray()) {
        addRecommendBannerData(
            JsonUtil::ExtractInt(row, "recommendBannerNo", 0), JsonUtil::ExtractInt(row, "langId", 0),
            JsonUtil::ExtractString(row, "bannerUrl", ""), JsonUtil::ExtractString(row, "linkUrl", ""),
            JsonUtil::ExtractDate(row, "indexStartDate", 0), JsonUtil::ExtractDate(row, "indexEndDate", 0));
    }
}

// --- Gacha banners ---

void NoticeInfo::addGachaBannerData(int gachaBannerNo, int gachaId, int gachaType, int langId,
                                    const std::string& bannerUrl, int64_t startDate, int64_t endDate)
{
    auto banner = std::make_unique<GachaBannerData>();
    banner->setGachaBannerNo(gachaBannerNo);
    banner->setGachaId(gachaId);
    banner->setGachaType(gachaType);
    banner->setLangId(langId);
    banner->setBannerUrl(bannerUrl);
    banner->setStartDate(startDate);
    banner->setEndDate(endDate);
    // The path comes from the same conversion that downloads use, so it can serve as the key in
    // getGachaBannerDataFromBannerPath.
    banner->setBannerPath(CommonUtil::urlToPath(bannerUrl));
    insertDescending(_gachaBanners, std::move(banner), &GachaBannerData::getGachaBannerNo);
}

void NoticeInfo::clearGachaBannerData()
{
    _gachaBanners.clear();
}

// The list runs from the highest number down, so the first open banner is also the open one with
// the highest number.
GachaBannerData* NoticeInfo::getGachaBannerData() const
{
    for (const auto& banner : _gachaBanners) {
        if (banner->isOpen())
            return banner.get();
    }
    return nullptr;
}

GachaBannerData* NoticeInfo::getGachaBannerDataFromGachaId(int gachaId) const
{
    for (const auto& banner : _gachaBanners) {
        // Being open is part of the match: a closed banner with the right id is passed over, and
        // the result can be null although the id is held.
        if (banner->isOpen() && banner->getGachaId() == gachaId)
            return banner.get();
    }
    return nullptr;
}

GachaBannerData* NoticeInfo::getGachaBannerDataFromBannerPath(const std::string& path) const
{
    for (const auto& banner : _gachaBanners) {
        // As with the id, a closed banner isn't returned even if its path fits.
        if (banner->isOpen() && banner->getBannerPath() == path)
            return banner.get();
    }
    return nullptr;
}

std::vector<GachaBannerData*> NoticeInfo::getGachaBannerDataList() const
{
    std::vector<GachaBannerData*> open;
    for (const auto& banner : _gachaBanners) {
        if (banner->isOpen())
            open.push_back(banner.get());
    }
    return open;
}

// Sets up the stand-by banner, a member of its own outside _gachaBanners, so the lookups above
// never return it. Its URL is built from the same parts as in downloadBannerPng, so its path is
// that of the small default picture fetched there.
void NoticeInfo::setDefaultGachaBannerData()
{
    const std::string url =
        GameInfo::getServerUrl() + DEFAULT_BANNER_DIRECTORY + languageFolder() + DEFAULT_GACHA_BANNER_SMALL;
    _defaultGachaBanner.setGachaBannerNo(0);
    _defaultGachaBanner.setGachaId(0);
    _defaultGachaBanner.setGachaType(0);
    _defaultGachaBanner.setLangId(LocalizedManager::getInstance()->getLangId());
    _defaultGachaBanner.setBannerUrl(url);
    _defaultGachaBanner.setStartDate(0);
    _defaultGachaBanner.setEndDate(0);
    _defaultGachaBanner.setBannerPath(CommonUtil::urlToPath(url));
}

// Rebuilds the strip of pictures for one gacha type. It first gathers entries by URL, then adds
// the sale picture, and finally replaces the old strip and sorts it, which ends the pointers
// getGachaBannerLoopData gave out.
void NoticeInfo::makeGachaBannerLoopData(int gachaType, bool coinSaleOpen, bool rubySaleOpen)
{
    // One strip entry per picture; banners come in descending number, so a shared picture ends with
    // the smallest number.
    std::map<std::string, GachaBannerLoopData> entries;
    for (const auto& banner : _gachaBanners) {
        if (!banner->isOpen() || banner->getGachaType() != gachaType)
            continue;
        // Assignment overwrites an earlier entry: if banners 9 and 4 share a picture, 9 is written
        // first and 4 remains, so the picture takes the place of number 4.
        entries[banner->getBannerUrl()] =
            GachaBannerLoopData(banner->getGachaBannerNo(), banner->getBannerUrl(), banner->getBannerPath());
    }
    // Zero stands for no sale to show. Types 1 and 3 depend on the coin sale flag and type 2 on
    // the ruby one; for any other type the flags have no effect.
    int saleTarget = 0;
    if ((gachaType == 1 || gachaType == 3) && coinSaleOpen)
        saleTarget = COIN_GACHA_SALE_TARGET;
    else if (gachaType == 2 && rubySaleOpen)
        saleTarget = RUBY_GACHA_SALE_TARGET;
    if (saleTarget != 0) {
        // An open flag isn't enough: without an open sale event for the target, the strip keeps
        // just the banners.
        if (const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(saleTarget)) {
            const std::string& url = sale->getBannerUrl();
            // INT_MAX puts the sale at the head after sorting. If a banner uses the same picture,
            // the sale takes over its entry, so the picture still appears once.
            entries[url] = GachaBannerLoopData(INT_MAX, url, CommonUtil::urlToPath(url));
        }
    }
    clearGachaBannerLoopData();
    for (const auto& entry : entries)
        addGachaBannerLoopData(entry.second.getGachaBannerNo(), entry.second.getBannerUrl(),
                               entry.second.getBannerPath());
    sortGachaBannerLoopData();
}

void NoticeInfo::addGachaBannerLoopData(int gachaBannerNo, const std::string& bannerUrl,
                                        const std::string& bannerPath)
{
    _gachaBannerLoop.push_back(std::make_unique<GachaBannerLoopData>(gachaBannerNo, bannerUrl, bannerPath));
}

void NoticeInfo::sortGachaBannerLoopData()
{
    // Higher numbers come first. Equal numbers keep the order they were added in, which after
    // makeGachaBannerLoopData is the order of their URLs.
    std::stable_sort(_gachaBannerLoop.begin(), _gachaBannerLoop.end(), [](const auto& a, const auto& b) {
        return a->getGachaBannerNo() > b->getGachaBannerNo();
    });
}

void NoticeInfo::clearGachaBannerLoopData()
{
    _gachaBannerLoop.clear();
}

GachaBannerLoopData* NoticeInfo::getGachaBannerLoopData() const
{
    // The front entry is the sale, if there is one, or else the highest number; an empty strip
    // gives null.
    return _gachaBannerLoop.empty() ? nullptr : _gachaBannerLoop.front().get();
}

GachaBannerLoopData* NoticeInfo::getGachaBannerLoopData(int index) const
{
    // With three entries, 0 to 2 are valid and -1 or 3 gives null. The sign is tested before the
    // conversion to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= _gachaBannerLoop.size())
        return nullptr;
    return _gachaBannerLoop[static_cast<size_t>(index)].get();
}

// Lets a caller test the reply before it applies anything. An absent list passes, and
// setGachaBannerListFromJson then leaves the banners as they are.
bool NoticeInfo::canSetGachaBannerListFromJson(const rapidjson::Value& reply) const
{
    return ReplyArray::check(reply, "gachaBannerList", GACHA_BANNER_KEYS) != ReplyArray::EState::MALFORMED;
}

void NoticeInfo::setGachaBannerListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, "gachaBannerList", GACHA_BANNER_KEYS);
    if (!list)
        return;
    // The strip holds copies of number, URL and path, so it survives this clear and follows the
    // new banners only after makeGachaBannerLoopData.
    clearGachaBannerData();
    for (const rapidjson::Value& row : list->GetArray()) {
        addGachaBannerData(
            JsonUtil::ExtractInt(row, "gachaBannerNo", 0), JsonUtil::ExtractInt(row, "gachaId", 0),
            JsonUtil::ExtractInt(row, "gachaType", 0), JsonUtil::ExtractInt(row, "langId", 0),
            JsonUtil::ExtractString(row, "bannerUrl", ""), JsonUtil::ExtractDate(row, "startDate", 0),
            JsonUtil::ExtractDate(row, "endDate", 0));
    }
}

// --- Login bonuses ---

void NoticeInfo::clearLoginBonusDataList()
{
    _loginBonuses.clear();
    // The flag belongs to the list it came with, so the two are reset together.
    _loginBonusGetFlag = 0;
}

void NoticeInfo::addLoginBonusData(int loginBonusId, int loginBonusType, int loginCount, uint64_t beginDate,
                                   uint64_t endDate, int resourceId)
{
    auto bonus = std::make_unique<LoginBonusData>();
    bonus->setLoginBonusId(loginBonusId);
    bonus->setLoginBonusType(loginBonusType);
    bonus->setLoginCount(loginCount);
    bonus->setBeginDate(beginDate);
    bonus->setEndDate(endDate);
    bonus->setResourceId(resourceId);
    // Added at the end without ordering; setLoginBonusFromJson sorts once all rows are in.
    _loginBonuses.push_back(std::move(bonus));
}

LoginBonusData* NoticeInfo::getLoginBonusData(int loginBonusId) const
{
    for (const auto& bonus : _loginBonuses) {
        if (bonus->getLoginBonusId() == loginBonusId)
            return bonus.get();
    }
    return nullptr;
}

const NoticeInfo::LoginBonusRewardList* NoticeInfo::GetLoginBonusRewardMast(int loginBonusId) const
{
    return _loginBonusRewardRows.find(loginBonusId);
}

// Finds the row for exactly this day. An unknown bonus and a day without a reward both give null.
const LoginBonusRewardMast* NoticeInfo::getLoginBonusRewardMast(int loginBonusId, int day) const
{
    const LoginBonusRewardList* rows = GetLoginBonusRewardMast(loginBonusId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->day == day)
            return row.get();
    }
    return nullptr;
}

const LoginBonusRewardMast* NoticeInfo::getNextLoginBonusRewardMast(int loginBonusId, int day) const
{
    const LoginBonusRewardList* rows = GetLoginBonusRewardMast(loginBonusId);
    if (!rows)
        return nullptr;
    const LoginBonusRewardMast* next = nullptr;
    for (const auto& row : *rows) {
        // The rows need not be in day order, so the smallest later day is tracked. With days 7, 1
        // and 3, day 1 gives 3, day 2 also gives 3, and day 7 gives null.
        if (row->day > day && (!next || row->day < next->day))
            next = row.get();
    }
    return next;
}

void NoticeInfo::setLoginBonusFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, "loginBonus", LOGIN_BONUS_KEYS);
    if (!list)
        return;
    clearLoginBonusDataList();
    // Must come after the clear above, which sets the flag to 0.
    _loginBonusGetFlag = JsonUtil::ExtractInt(reply, "loginBonusGetFlag", 0);
    for (const rapidjson::Value& row : list->GetArray()) {
        const int loginBonusId = JsonUtil::ExtractInt(row, "loginBonusId", 0);
        // The bonus id doubles as the fallback for the type.
        addLoginBonusData(loginBonusId, JsonUtil::ExtractInt(row, "loginBonusType", loginBonusId),
                          JsonUtil::ExtractInt(row, "loginCount", 0),
                          static_cast<uint64_t>(JsonUtil::ExtractDate(row, "beginDate", 0)),
                          static_cast<uint64_t>(JsonUtil::ExtractDate(row, "endDate", 0)),
                          JsonUtil::ExtractInt(row, "resourceId", 0));
    }
    // Types 3, 5 (end 200), 2, 4 (end 100) and 1 come out as 1, 2, 4, 5, 3: ranks 0 and 1 lead, 4
    // and 5 share rank 2 and go by end date, and type 3 closes the list.
    std::stable_sort(_loginBonuses.begin(), _loginBonuses.end(), [](const auto& a, const auto& b) {
        const int rankA = loginBonusRank(a->getLoginBonusType());
        const int rankB = loginBonusRank(b->getLoginBonusType());
        if (rankA != rankB)
            return rankA < rankB;
        // End dates count within rank 2 alone. For the other ranks this returns false both ways,
        // so the stable sort keeps their reply order.
        return rankA == 2 && a->getEndDate() < b->getEndDate();
    });
    // The login days are counted up locally when the reply says a bonus was received. Applying the
    // same reply twice would count the day twice, and without player data nothing is counted.
    if (_loginBonusGetFlag != 0) {
        if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
            me->setTotalLoginDays(me->getTotalLoginDays() + 1);
    }
}

// --- Overtakes ---

void NoticeInfo::setScoreOvertakeData(int rank, const std::string& playerId, int score, int rewardCoin)
{
    // There is one score overtake at a time: a new one replaces the old record and ends pointers
    // to it.
    _scoreOvertake = std::make_unique<ScoreOvertakeData>();
    _scoreOvertake->setRank(rank);
    _scoreOvertake->setPlayerId(playerId);
    _scoreOvertake->setScore(score);
    _scoreOvertake->setRewardCoin(rewardCoin);
}

void NoticeInfo::addStageOvertakeData(int stageId, const std::string& playerId, int rewardCoin)
{
    _stageOvertakes.push_back(std::make_unique<StageOvertakeData>(stageId, playerId, rewardCoin));
}

void NoticeInfo::addStageOvertakeBragData(int stageId, const std::string& playerId, int rewardCoin)
{
    _stageOvertakeBrags.push_back(std::make_unique<StageOvertakeData>(stageId, playerId, rewardCoin));
}

void NoticeInfo::clearScoreOverTakeData()
{
    _scoreOvertake.reset();
}

void NoticeInfo::clearStageOverTakeData()
{
    _stageOvertakes.clear();
}

void NoticeInfo::clearStageOverTakeBragData()
{
    _stageOvertakeBrags.clear();
}

// Empties all three overtake stores. addOverTakeDataFromJson doesn't clear, so this is how old
// overtakes go away.
void NoticeInfo::clearOverTakeData()
{
    clearScoreOverTakeData();
    clearStageOverTakeData();
    clearStageOverTakeBragData();
}

const StageOvertakeData* NoticeInfo::getStageOvertakeData(const std::string& playerId) const
{
    // A player may have overtaken on several stages; the first one added is returned.
    for (const auto& overtake : _stageOvertakes) {
        if (overtake->getPlayerId() == playerId)
            return overtake.get();
    }
    return nullptr;
}

bool NoticeInfo::isStageOvertakeData(const std::string& playerId) const
{
    return getStageOvertakeData(playerId) != nullptr;
}

bool NoticeInfo::isStageOvertakeBragData(int stageId) const
{
    // The brag list is searched by stage, whereas the overtake list above is searched by player.
    return std::any_of(_stageOvertakeBrags.begin(), _stageOvertakeBrags.end(),
                       [stageId](const auto& brag) { return brag->getStageId() == stageId; });
}

int NoticeInfo::getStageOvertakeTotalReward() const
{
    // Summed in a wider type and then limited to the int range: two rewards of 2,000,000,000 make
    // 4,000,000,000, which is returned as 2,147,483,647 instead of overflowing.
    long long total = 0;
    for (const auto& overtake : _stageOvertakes)
        total += overtake->getRewardCoin();
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

bool NoticeInfo::canAddOverTakeDataFromJson(const rapidjson::Value& reply) const
{
    using State = ReplyArray::EState;
    // Absent lists pass, so a reply without any overtakes is acceptable. The key sets must be the
    // ones used for reading in addOverTakeDataFromJson.
    return ReplyArray::check(reply, "scoreOverTakeList", SCORE_OVERTAKE_KEYS) != State::MALFORMED &&
           ReplyArray::check(reply, "stageOverTakeList", STAGE_OVERTAKE_KEYS) != State::MALFORMED &&
           ReplyArray::check(reply, "stageOverTakeBragList", STAGE_OVERTAKE_KEYS) != State::MALFORMED;
}

bool NoticeInfo::addOverTakeDataFromJson(const rapidjson::Value& reply)
{
    // The three lists are looked over first: a malformed one adds nothing of any.
    if (!canAddOverTakeDataFromJson(reply))
        return false;
    if (const rapidjson::Value* rows = ReplyArray::rows(reply, "scoreOverTakeList", SCORE_OVERTAKE_KEYS)) {
        for (const rapidjson::Value& row : rows->GetArray()) {
            // Each row replaces the one before, so of several score overtakes the last in the list
            // remains.
            setScoreOvertakeData(
                JsonUtil::ExtractInt(row, "rank", 0), JsonUtil::ExtractString(row, "playerId", ""),
                JsonUtil::ExtractInt(row, "score", 0), JsonUtil::ExtractInt(row, "rewardCoin", 0));
        }
    }
    if (const rapidjson::Value* rows = ReplyArray::rows(reply, "stageOverTakeList", STAGE_OVERTAKE_KEYS)) {
        for (const rapidjson::Value& row : rows->GetArray()) {
            // Stage rows add up, also across replies, because nothing here removes the held ones.
            addStageOvertakeData(JsonUtil::ExtractInt(row, "stageId", 0),
                                 JsonUtil::ExtractString(row, "playerId", ""),
                                 JsonUtil::ExtractInt(row, "rewardCoin", 0));
        }
    }
    if (const rapidjson::Value* rows =
            ReplyArray::rows(reply, "stageOverTakeBragList", STAGE_OVERTAKE_KEYS)) {
        for (const rapidjson::Value& row : rows->GetArray()) {
            addStageOvertakeBragData(JsonUtil::ExtractInt(row, "stageId", 0),
                                     JsonUtil::ExtractString(row, "playerId", ""),
                                     JsonUtil::ExtractInt(row, "rewardCoin", 0));
        }
    }
    return true;
}

// --- Special ruby shops ---

void NoticeInfo::setKotobukiShopData(int shopType, int openCondition)
{
    // A new shop type gets an empty slot that is filled at once, so the map holds no null entry. A
    // known type is updated in place and pointers to it stay valid.
    auto& shop = _kotobukiShops[shopType];
    if (!shop)
        shop = std::make_unique<KotobukiShopData>();
    shop->setShopType(shopType);
    shop->setOpenCondition(openCondition);
}

const NoticeInfo::KotobukiShopData* NoticeInfo::getKotobukiShopData(int shopType) const
{
    const auto it = _kotobukiShops.find(shopType);
    return it == _kotobukiShops.end() ? nullptr : it->second.get();
}

void NoticeInfo::clearKotobukiShopData(int shopType)
{
    // An unknown shop type is no error; erase then removes nothing.
    _kotobukiShops.erase(shopType);
}

void NoticeInfo::clearKotobukiShopDataMap()
{
    _kotobukiShops.clear();
}

void NoticeInfo::setKotobukiShopDataFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list =
        ReplyArray::rows(reply, "greatKotobukiShopList",
                         {{"shopType", Kind::INT, false}, {"openCondition", Kind::INT, false}});
    if (!list)
        return;
    // The reply is taken as the full set: a shop type it doesn't list counts as gone, and
    // getKotobukiShopData returns null for it.
    clearKotobukiShopDataMap();
    for (const rapidjson::Value& row : list->GetArray())
        setKotobukiShopData(JsonUtil::ExtractInt(row, "shopType", 0),
                            JsonUtil::ExtractInt(row, "openCondition", 0));
}

// --- Badges ---

int NoticeInfo::getBadgeCount(int badgeId) const
{
    const auto it = _badgeCounts.find(badgeId);
    // A badge never set counts as 0, and the lookup doesn't create an entry for it.
    return it == _badgeCounts.end() ? 0 : it->second;
}

bool NoticeInfo::setBadgeCount(int badgeId, int count)
{
    // Compared before the write. A first count of 0 is stored but reported as no change, since an
    // unknown badge already reads as 0.
    const bool changed = getBadgeCount(badgeId) != count;
    _badgeCounts[badgeId] = count;
    return changed;
}

void NoticeInfo::reqCheckBadge()
{
    // Resets the count before asking. If 3 requests were known and the reply says 3 again, it now
    // differs from 0, so setBadgeCountFromJson sends its update event. The reset itself sends
    // none.
    setBadgeCount(BADGE_ID_FRIEND_REQUEST, 0);
    HttpInfo::getInstance()->reqCheckBadge();
}

void NoticeInfo::setBadgeCountFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* rows =
        ReplyArray::rows(reply, "badgeCountList", {{"badgeId", Kind::INT}, {"badgeCount", Kind::INT, false}});
    if (!rows)
        return;
    // Badges that the reply leaves out keep their counts; this reader updates single entries and
    // doesn't replace the map.
    for (const rapidjson::Value& row : rows->GetArray()) {
        const int badgeId = JsonUtil::ExtractInt(row, "badgeId", 0);
        // Listeners are told about real changes only, and the new count is already stored when
        // they hear of it.
        if (!setBadgeCount(badgeId, JsonUtil::ExtractInt(row, "badgeCount", 0)))
            continue;
        // The payload is a local that ends with this loop turn, so a listener may read it during
        // the event but must not keep the pointer.
        engine::Value payload(badgeId);
        EventManager::dispatch(EventName::EVENT_UPDATE_BADGE_COUNT, &payload);
    }
}

// --- Pack news and offerwall rewards ---

bool NoticeInfo::isRealGoodsPackAnnounced(const PackSaleData& sale)
{
    // The pack row leads from the sale to its campaign through eventId. If the row, the campaign
    // or the listing is missing, the pack is not announced.
    const PackPurchaseProductMast* pack = PurchaseProductInfo::getInstance()->getPackPurchaseProductMast(
        sale.getPackSaleId(), sale.getPurchaseId());
    if (!pack)
        return false;
    const EventData* event =
        EventInfo::getInstance()->getEventData(pack->eventId, EventData::EVENT_TYPE_REAL_GOODS);
    if (!event)
        return false;
    // The campaign's extra information lists its packs by purchase id with the value 1.
    const EventData::ExtInfo* listed = event->getExtInfo(sale.getPurchaseId());
    // Even a listed pack is announced in Japanese alone; other languages get false.
    return listed && listed->getValue() == 1 &&
           LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::JAPANESE;
}

const std::vector<int>& NoticeInfo::getPackNewsList()
{
    // The list is a member rebuilt by each call and returned by reference, so a caller that keeps
    // the reference sees its content change with the next call.
    _packNews.clear();
    // Taken once, so all sales of this pass are measured against the same moment.
    const int64_t current = now();
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    for (const auto& sale : products->getPackSaleDataList()) {
        const int purchaseId = sale->getPurchaseId();
        if (purchaseId == PACK_NEWS_EXCLUDED_PURCHASE_ID)
            continue;
        const PurchaseProductMast* product = products->GetPurchaseProductMast(purchaseId);
        // A sale needs a positive limit that isn't used up: with limit 3, two purchases still
        // announce it and three don't. The product is also tested for null here, before
        // getPackType receives it below.
        if (!product || sale->getLimitCount() <= 0 || sale->getBuyCount() >= sale->getLimitCount())
            continue;
        // Both ends are excluded: a sale is not yet news in its exact starting millisecond and no
        // longer in its ending one.
        if (!(sale->getStartDate() < current && current < sale->getEndDate()))
            continue;
        const EProductPackType type = products->getPackType(product);
        if (type == PACK_GARDENING_A)
            continue;
        // The campaign is looked up for this pack type alone; other types pass without it.
        if (type == PACK_REAL_GOODS_EVENT && !isRealGoodsPackAnnounced(*sale))
            continue;
        _packNews.push_back(purchaseId);
    }
    return _packNews;
}

void NoticeInfo::setOfferwallRewardListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(
        reply, "rewardList", {{"commodityId", Kind::INT, false}, {"amount", Kind::INT, false}});
    if (!list)
        return;
    // Reached only with a well-formed list, so rewards still held are not lost to a malformed
    // reply.
    clearOfferwallRewardList();
    for (const rapidjson::Value& row : list->GetArray())
        addOfferwallReward(JsonUtil::ExtractInt(row, "commodityId", 0),
                           JsonUtil::ExtractInt(row, "amount", 0));
}

// --- Maintenance ---

void NoticeInfo::clearMaintenanceNoticeTime()
{
    // Zero means that no maintenance is planned, and isMaintenance then returns false for any
    // number of minutes.
    _maintenanceNoticeTime = 0;
    _maintenanceNoticeDispMin = -1;
}

bool NoticeInfo::isMaintenance(int minutes) const
{
    if (_maintenanceNoticeTime == 0)
        return false;
    const int64_t ahead = _maintenanceNoticeTime - now();
    // For 15 minutes the window is 900,000 ms: a start 10 minutes ahead gives true, one 20 minutes
    // ahead false, and one already reached false too. The wider type keeps large minute values
    // from overflowing.
    return 0 < ahead && ahead <= int64_t(minutes) * 60000;
}

// Ties a commodity to its own warning window. With maintenance 20 minutes ahead, 109 gives false,
// as its window is 15 minutes, while 110 gives true with 30. A commodity not listed always gives
// false.
bool NoticeInfo::isMaintenanceWithCommodityId(int commodityId) const
{
    switch (commodityId) {
    case 109:
        return isMaintenance(15);
    case 110:
    case 6010:
        return isMaintenance(30);
    case 111:
    case 6011:
        return isMaintenance(60);
    default:
        return false;
    }
}

void NoticeInfo::setMaintenancePlanFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list =
        ReplyArray::rows(reply, "maintenancePlanList", {{"startDate", Kind::INT, false}});
    if (!list)
        return;
    // The first future plan of the list, not the earliest one.
    const int64_t current = now();
    // Reset first, so a list without any future plan cancels the one held before.
    _maintenanceNoticeTime = 0;
    for (const rapidjson::Value& row : list->GetArray()) {
        const int64_t start = JsonUtil::ExtractDate(row, "startDate", 0);
        // Zero still means nothing chosen. With the time at 100 and starts of 50, 300 and 200, 50
        // is past, 300 is taken and 200 is then ignored.
        if (_maintenanceNoticeTime == 0 && start > current)
            _maintenanceNoticeTime = start;
    }
}

// --- Ticker ---

void NoticeInfo::addAnnouncData(int type, const std::string& text)
{
    const bool english = LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH;
    const size_t limit = english ? TICKER_LENGTH_ENGLISH : TICKER_LENGTH_OTHER;
    // A text of exactly the limit stays whole; one character more and it is cut to the limit and
    // gets the ellipsis. Characters are counted rather than bytes, so texts with multi-byte
    // characters get the same room.
    const std::string message =
        countCharacters(text) > limit ? firstCharacters(text, limit) + ELLIPSIS : text;
    if (type == AnnounceData::TYPE_SALE) {
        // The full text is compared and remembered, not the shortened one, so two sales that
        // differ only after the cut are both announced.
        if (isExistAnnouncedSaleText(text))
            return;
        _announcedSaleTexts.push_back(text);
    }
    _announceQueue.push_back(std::make_unique<AnnounceData>(type, message, announceAnimationName(type)));
}

bool NoticeInfo::isExistAnnouncedSaleText(const std::string& text) const
{
    return std::find(_announcedSaleTexts.begin(), _announcedSaleTexts.end(), text) !=
           _announcedSaleTexts.end();
}

AnnounceData* NoticeInfo::getFrontAnnouncData() const
{
    // Just a look at the next message: the queue keeps it, and the pointer is good until the entry
    // is popped or the queue is cleared or replaced.
    return _announceQueue.empty() ? nullptr : _announceQueue.front().get();
}

std::unique_ptr<AnnounceData> NoticeInfo::popAnnouncData()
{
    if (_announceQueue.empty())
        return nullptr;
    // Moved out before pop_front, which would otherwise destroy the record. The caller owns it
    // from here on, and null means that the queue was empty.
    std::unique_ptr<AnnounceData> front = std::move(_announceQueue.front());
    _announceQueue.pop_front();
    return front;
}

void NoticeInfo::addAnnouncement(std::unique_ptr<AnnounceData> record)
{
    // Null is dropped here, so the methods that copy the list can dereference its entries without
    // a check.
    if (record)
        _announcements.push_back(std::move(record));
}

void NoticeInfo::removeAnnouncement()
{
    // Takes away the oldest announcement. The test is needed because erasing from an empty vector
    // is undefined.
    if (!_announcements.empty())
        _announcements.erase(_announcements.begin());
}

void NoticeInfo::clearAnnouncementDataList()
{
    _announcements.clear();
}

void NoticeInfo::clearAnnounceDataList()
{
    // The remembered sale texts stay, so a sale that was queued before isn't queued again after
    // this.
    _announceQueue.clear();
}

std::vector<AnnounceData> NoticeInfo::getAnnouncementDataList() const
{
    // Returns copies, so the caller can keep them while the list changes and hand them back
    // through setAnnouncementDataList.
    std::vector<AnnounceData> copies;
    for (const auto& record : _announcements)
        copies.push_back(*record);
    return copies;
}

void NoticeInfo::setAnnouncementDataList(const std::vector<AnnounceData>& records)
{
    // Replaces the list with copies of the given records; the caller's vector stays its own.
    _announcements.clear();
    for (const AnnounceData& record : records)
        _announcements.push_back(std::make_unique<AnnounceData>(record));
}

std::vector<AnnounceData> NoticeInfo::getAnnounceDataList() const
{
    // Copies in queue order, next message first. Nothing is taken out of the queue.
    std::vector<AnnounceData> copies;
    for (const auto& record : _announceQueue)
        copies.push_back(*record);
    return copies;
}

void NoticeInfo::setAnnounceDataList(const std::vector<AnnounceData>& records)
{
    // Puts the records in as they are, without the shortening and the check for repeated sales
    // that addAnnouncData makes.
    _announceQueue.clear();
    for (const AnnounceData& record : records)
        _announceQueue.push_back(std::make_unique<AnnounceData>(record));
}

std::string NoticeInfo::getAnnounceSaleText(int saleType, int kind, int value)
{
    // Stays null for a combination without a text. The kind matters for sale types 1 to 3 alone:
    // type 3 has texts for kinds 0, 1 and 2, while types 4 to 10 ignore it.
    const char* key = nullptr;
    switch (saleType) {
    case 1:
        key = kind == 1 ? "LS_TEXT_ANNOUNCE_SALE_RUBY" : nullptr;
        break;
    case 2:
        key = kind == 1 ? "LS_TEXT_ANNOUNCE_SALE_COIN" : nullptr;
        break;
    case 3:
        key = kind == 0   ? "LS_TEXT_ANNOUNCE_SALE_CLOVERSHOP"
              : kind == 1 ? "LS_TEXT_ANNOUNCE_SALE_CLOVER5"
              : kind == 2 ? "LS_TEXT_ANNOUNCE_SALE_CLOVER1h"
                          : nullptr;
        break;
    case 4:
        key = "LS_TEXT_ANNOUNCE_SALE_CONTINUE";
        break;
    case 5:
        key = "LS_TEXT_ANNOUNCE_SALE_START_ITEM";
        break;
    case 6:
        key = "LS_TEXT_ANNOUNCE_SALE_PUZZLE_ITEM";
        break;
    case 7:
        key = "LS_TEXT_ANNOUNCE_SALE_TAPIOKA_GACHA";
        break;
    case 8:
        key = "LS_TEXT_ANNOUNCE_SALE_POMUGAMI_GAChA";
        break;
    case 9:
        key = "LS_TEXT_ANNOUNCE_SALE_OMAKE_GACHA";
        break;
    case 10:
        key = "LS_TEXT_ANNOUNCE_SALE_POMUPOMU_KUJI";
        break;
    default:
        break;
    }
    // Without a key the result is an empty text, which tells the caller that there is nothing to
    // announce.
    return key ? localizedWithValue(key, value) : std::string();
}

std::string NoticeInfo::getAnnouncePackSaleText(const std::string& packSaleId, int value)
{
    static const std::pair<const char*, const char*> RULES[] = {
        {"EventPack", "LS_TEXT_ANNOUNCE_PACK_SALE_EVENT"},
        {"StagePack", "LS_TEXT_ANNOUNCE_PACK_SALE_STAGE"},
        {"ScorePack", "LS_TEXT_ANNOUNCE_PACK_SALE_SCORE"},
        {"CoinPack", "LS_TEXT_ANNOUNCE_PACK_SALE_COIN"},
    };
    for (const auto& [name, key] : RULES) {
        // The name may stand anywhere in the sale id and must match in case; the first rule that
        // fits wins. An id holding "StagePack" gets the stage text, and one that fits no rule
        // gives an empty text.
        if (packSaleId.find(name) != std::string::npos)
            return localizedWithValue(key, value);
    }
    return {};
}

std::string NoticeInfo::getAnnounceLimitSaleText(int count)
{
    return localizedWithValue("LS_TEXT_ANNOUNCE_LIMIT_SALE_POMU", count);
}
