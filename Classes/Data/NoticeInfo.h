#pragma once
// Everything the game announces to the player: news banners and administrator messages of the notice
// board (fetched once per UTC+9 day, pictures downloaded), recommend and gacha banners with the gacha
// banner strip, login bonuses, overtake notices, special ruby shops, badge counts, pack news, offerwall
// rewards, the planned maintenance and the scrolling ticker.

#include "Core/RapidJsonConfig.h"
#include "Data/AdminMessageData.h"
#include "Data/AnnounceData.h"
#include "Data/BannerData.h"
#include "Data/GachaBannerData.h"
#include "Data/GachaBannerLoopData.h"
#include "Data/GroupedMastMap.h"
#include "Data/LoginBonusData.h"
#include "Data/ScoreOvertakeData.h"
#include "Data/StageOvertakeData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LoginBonusRewardMast;
class PackSaleData;

class NoticeInfo
{
  public:
    using LoginBonusRewardList = GroupedMastMap<int, LoginBonusRewardMast>::List;
    using BannerDataList = std::vector<std::unique_ptr<BannerData>>;
    using BannerView = std::vector<BannerData*>;
    using GachaBannerDataList = std::vector<std::unique_ptr<GachaBannerData>>;
    using GachaBannerLoopDataList = std::vector<std::unique_ptr<GachaBannerLoopData>>;
    using LoginBonusDataList = std::vector<std::unique_ptr<LoginBonusData>>;
    using StageOvertakeDataList = std::vector<std::unique_ptr<StageOvertakeData>>;
    using OfferwallReward = std::pair<int, int>;

    /// Badges of the map and friend buttons.
    enum BADGE_ID : int {
        /// The gift box ("badge_new_gift").
        BADGE_ID_GIFT = 1,
        /// New friend requests.
        BADGE_ID_FRIEND_REQUEST = 2,
    };

    /// A special ruby shop on offer.
    class KotobukiShopData
    {
      public:
        KotobukiShopData() = default;
        virtual ~KotobukiShopData();
        virtual int getShopType() const { return _shopType; }
        virtual void setShopType(int value) { _shopType = value; }
        virtual int getOpenCondition() const { return _openCondition; }
        virtual void setOpenCondition(int value) { _openCondition = value; }

      private:
        int _shopType = 0;
        int _openCondition = 0;
    };

    /// The two default pictures of the gacha news banner.
    static constexpr const char* DEFAULT_GACHA_BANNER_SMALL = "bn_other_gachaget_news_s.png";
    static constexpr const char* DEFAULT_GACHA_BANNER_LARGE = "bn_other_gachaget_news_l.png";
    /// Where the default banner pictures live below the resource base URL.
    static constexpr const char* DEFAULT_BANNER_DIRECTORY = "/pm2/notice/ev_banner/other/";

    /// The holder the game manager owns.
    static NoticeInfo* getInstance();
    NoticeInfo();
    virtual ~NoticeInfo();

    /// Forgets the session's replies (see the list in the definition); badge counts, the gacha banner
    /// strip, pack lists, offerwall rewards, announced sale texts, the default banner and the master stay.
    void clearAllData();
    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastLoginBonusReward" to their key's list, in arrival order.
    void AddLoginBonusRewardMastFromJson(const rapidjson::Value& masterData);

    /// The daily notice fetch: at most once per UTC+9 day, the login bonus, then the banner list, then
    /// the banner pictures (under the loading overlay); the callback gets false when today's fetch was
    /// done already, else the download result.
    void reqNoticeData(const std::function<void(bool)>& callback);
    /// Unix ms of the last daily fetch; 0 when none.
    [[nodiscard]] int64_t getNoticeFetchTime() const { return _noticeFetchTime; }

    // --- News banners and administrator messages ---

    /// Appends a news banner (dates in Unix ms); its local picture paths come from the URLs.
    void addBannerData(int bannerNo, int langId, const std::string& bannerUrl, const std::string& bannerText,
                       const std::string& popUpUrl, const std::string& linkUrl, int64_t indexStartDate,
                       int64_t indexEndDate, int64_t popUpStartDate, int64_t popUpEndDate, int bannerType);
    /// Deletes the news banners and empties both views.
    void clearBannerData();
    [[nodiscard]] const BannerDataList& getBannerDataList() const { return _banners; }
    /// Rebuilds the views of the banners whose index and pop-up periods hold now, in banner order.
    void makeBannerDataList();
    /// The banners the notice board shows (views into the news banners, valid until the next rebuild).
    [[nodiscard]] const BannerView& getIndexBannerDataList() const { return _indexBanners; }
    [[nodiscard]] const BannerView& getPopupBannerDataList() const { return _popupBanners; }
    /// Appends the message and puts a banner of it (number minus its group, pop-up "csmsg<group>") in
    /// front of the news banners.
    void addAdminMessageData(int messageGroupSeq, int langId, const std::string& bannerText,
                             const std::string& messageText, int64_t startDate, int64_t endDate);
    /// Deletes the messages (their banners stay until clearBannerData).
    void clearAdminMessageData();
    /// A copy of the message list (the records stay the holder's).
    [[nodiscard]] std::vector<AdminMessageData*> getAdminMessageDataList() const;
    [[nodiscard]] AdminMessageData* getAdminMessageData(int messageGroupSeq) const;
    [[nodiscard]] BannerData* getBannerDataFromBannerPath(const std::string& path) const;
    /// The first news banner whose banner path contains the text.
    [[nodiscard]] BannerData* getBannerDataFromBannerKeyward(const std::string& text) const;
    /// The first news banner whose pop-up URL contains the text.
    [[nodiscard]] BannerData* getBannerDataFromKeyward(const std::string& text) const;
    /// Downloads the pictures of the news banners and the two default pictures that are not on disk yet;
    /// one failed picture does not stop the others.
    void downloadBannerPng(const std::function<void(bool)>& callback);
    /// Asks for the banner list; the callback runs when the reply has been read.
    void reqGetInfoBannerList(const std::function<void()>& callback);
    [[nodiscard]] bool checkGetInfoBannerList() const { return true; }
    void checkGetInfoBannerListOrDie() const {}
    /// Reader of the banner list: "infoBannerList" replaces the news banners, then "adminMessageList" the
    /// administrator messages and their banners, each only when its array is there. Both are looked over
    /// first: when either is malformed nothing changes (false).
    bool setInfoBannerListFromJson(const rapidjson::Value& reply);

    // --- Recommend banners ---

    /// Inserts a recommend banner before the first one with a smaller number.
    void addRecommendBannerData(int recommendBannerNo, int langId, const std::string& bannerUrl,
                                const std::string& linkUrl, int64_t indexStartDate, int64_t indexEndDate);
    void clearRecommendBannerData();
    /// The recommend banners whose period holds now, in list order.
    [[nodiscard]] BannerView getValidRecommendBannerList() const;
    /// Reader: "recommendBannerList" replaces the recommend banners when present.
    void setRecommendBannerListFromJson(const rapidjson::Value& reply);

    // --- Gacha banners ---

    /// Inserts a gacha banner before the first one with a smaller number.
    void addGachaBannerData(int gachaBannerNo, int gachaId, int gachaType, int langId,
                            const std::string& bannerUrl, int64_t startDate, int64_t endDate);
    void clearGachaBannerData();
    /// The first gacha banner open now, or null.
    [[nodiscard]] GachaBannerData* getGachaBannerData() const;
    [[nodiscard]] GachaBannerData* getGachaBannerDataFromGachaId(int gachaId) const;
    [[nodiscard]] GachaBannerData* getGachaBannerDataFromBannerPath(const std::string& path) const;
    /// Every gacha banner open now, in list order.
    [[nodiscard]] std::vector<GachaBannerData*> getGachaBannerDataList() const;
    /// Fills the default gacha banner of the current language (called when master data is set).
    void setDefaultGachaBannerData();
    [[nodiscard]] const GachaBannerData& getDefaultGachaBannerData() const { return _defaultGachaBanner; }
    /// Rebuilds the banner strip of a gacha type: its open banners (one per picture) and, for type 1 or 3
    /// with a coin-gacha sale or type 2 with a ruby-gacha sale, the open sale's banner in front.
    void makeGachaBannerLoopData(int gachaType, bool coinSaleOpen, bool rubySaleOpen);
    void addGachaBannerLoopData(int gachaBannerNo, const std::string& bannerUrl,
                                const std::string& bannerPath);
    void sortGachaBannerLoopData();
    void clearGachaBannerLoopData();
    [[nodiscard]] GachaBannerLoopData* getGachaBannerLoopData() const;
    /// The strip entry at an index, or null outside the strip.
    [[nodiscard]] GachaBannerLoopData* getGachaBannerLoopData(int index) const;
    [[nodiscard]] const GachaBannerLoopDataList& getGachaBannerLoopDataList() const
    {
        return _gachaBannerLoop;
    }
    /// Reader of the line-up reply: "gachaBannerList" replaces the gacha banners when present.
    void setGachaBannerListFromJson(const rapidjson::Value& reply);
    /// Whether the reply's "gachaBannerList" is absent or well formed; changes nothing.
    [[nodiscard]] bool canSetGachaBannerListFromJson(const rapidjson::Value& reply) const;

    // --- Login bonuses ---

    /// Deletes the login bonuses and sets the get flag to 0.
    void clearLoginBonusDataList();
    void addLoginBonusData(int loginBonusId, int loginBonusType, int loginCount, uint64_t beginDate,
                           uint64_t endDate, int resourceId);
    [[nodiscard]] LoginBonusData* getLoginBonusData(int loginBonusId) const;
    [[nodiscard]] const LoginBonusDataList& getLoginBonusDataList() const { return _loginBonuses; }
    [[nodiscard]] int getLoginBonusGetFlag() const { return _loginBonusGetFlag; }
    void setLoginBonusGetFlag(int flag) { _loginBonusGetFlag = flag; }
    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const LoginBonusRewardList* GetLoginBonusRewardMast(int loginBonusId) const;
    /// The first reward row of the bonus for that day, or null.
    [[nodiscard]] const LoginBonusRewardMast* getLoginBonusRewardMast(int loginBonusId, int day) const;
    /// The reward row of the bonus with the smallest day after the given one (the first of equals), or null.
    [[nodiscard]] const LoginBonusRewardMast* getNextLoginBonusRewardMast(int loginBonusId, int day) const;
    /// Reader of "/player/loginBonus": replaces the bonuses, orders them (kinds 1, 2, then the others by
    /// end, kind 3 last; stable) and adds a login day to my player data when the get flag is set. A reply
    /// without "loginBonus" changes nothing.
    void setLoginBonusFromJson(const rapidjson::Value& reply);

    // --- Stage result ---

    /// Whether the last stage result reply said my high score rose ("hiScoreUpdateFlg").
    [[nodiscard]] bool getHiScoreUpdateFlag() const { return _hiScoreUpdateFlag; }
    void setHiScoreUpdateFlag(bool flag) { _hiScoreUpdateFlag = flag; }
    /// Whether the last stage result reply said the stage's world record ("worldRecordUpdateFlg") or its
    /// monthly best ("monthlyBestScoreUpdateFlg"; on the dinner map their "dinner" forms) rose.
    [[nodiscard]] bool getWorldRecordUpdateFlag() const { return _worldRecordUpdateFlag; }
    [[nodiscard]] bool getMonthlyBestUpdateFlag() const { return _monthlyBestUpdateFlag; }
    void setRecordUpdateFlags(bool worldRecord, bool monthlyBest)
    {
        _worldRecordUpdateFlag = worldRecord;
        _monthlyBestUpdateFlag = monthlyBest;
    }

    // --- Overtakes ---

    void setScoreOvertakeData(int rank, const std::string& playerId, int score, int rewardCoin);
    /// The score overtake, or null.
    [[nodiscard]] const ScoreOvertakeData* getScoreOvertakeData() const { return _scoreOvertake.get(); }
    void addStageOvertakeData(int stageId, const std::string& playerId, int rewardCoin);
    void addStageOvertakeBragData(int stageId, const std::string& playerId, int rewardCoin);
    [[nodiscard]] const StageOvertakeDataList& getStageOvertakeDataList() const { return _stageOvertakes; }
    [[nodiscard]] const StageOvertakeDataList& getStageOvertakeBragDataList() const
    {
        return _stageOvertakeBrags;
    }
    void clearScoreOverTakeData();
    void clearStageOverTakeData();
    void clearStageOverTakeBragData();
    void clearOverTakeData();
    [[nodiscard]] const StageOvertakeData* getStageOvertakeData(const std::string& playerId) const;
    [[nodiscard]] bool isStageOvertakeData(const std::string& playerId) const;
    [[nodiscard]] bool isStageOvertakeBragData(int stageId) const;
    /// The coins of all stage overtakes together.
    [[nodiscard]] int getStageOvertakeTotalReward() const;
    /// Reader: adds the rows of "scoreOverTakeList", "stageOverTakeList" and "stageOverTakeBragList"
    /// (the caller clears first where a reply replaces them); when any is malformed, none (false).
    bool addOverTakeDataFromJson(const rapidjson::Value& reply);
    /// Whether addOverTakeDataFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canAddOverTakeDataFromJson(const rapidjson::Value& reply) const;

    // --- Special ruby shops ---

    void setKotobukiShopData(int shopType, int openCondition);
    [[nodiscard]] const KotobukiShopData* getKotobukiShopData(int shopType) const;
    void clearKotobukiShopData(int shopType);
    void clearKotobukiShopDataMap();
    /// Reader: "greatKotobukiShopList" replaces the shops when present.
    void setKotobukiShopDataFromJson(const rapidjson::Value& reply);

    // --- Badges ---

    [[nodiscard]] int getBadgeCount(int badgeId) const;
    /// Stores the count; true only when it differs from the stored one.
    bool setBadgeCount(int badgeId, int count);
    /// Clears the friend-request badge (no event) and tells the server the badges were seen.
    void reqCheckBadge();
    /// Reader: every "badgeCountList" row sets its count; a changed count dispatches
    /// "event_UpdateBadgeCount" with the badge id.
    void setBadgeCountFromJson(const rapidjson::Value& reply);

    // --- Pack news, pack sale ids, offerwall rewards ---

    /// Rebuilds and returns the purchase ids of the pack sales worth announcing now.
    const std::vector<int>& getPackNewsList();
    void clearPackSaleId() { _packSaleIds.clear(); }
    void addPackSaleId(const std::string& packSaleId) { _packSaleIds.push_back(packSaleId); }
    [[nodiscard]] const std::vector<std::string>& getPackSaleIdList() const { return _packSaleIds; }
    void clearOfferwallRewardList() { _offerwallRewards.clear(); }
    void addOfferwallReward(int commodityId, int amount)
    {
        _offerwallRewards.emplace_back(commodityId, amount);
    }
    [[nodiscard]] const std::vector<OfferwallReward>& getOfferwallRewardList() const
    {
        return _offerwallRewards;
    }
    /// Reader of the offerwall reward lists: "rewardList" replaces the rewards when present.
    void setOfferwallRewardListFromJson(const rapidjson::Value& reply);

    // --- Maintenance ---

    /// Unix ms of the next planned maintenance start; 0 when none.
    [[nodiscard]] int64_t getMaintenanceNoticeTime() const { return _maintenanceNoticeTime; }
    void setMaintenanceNoticeTime(int64_t time) { _maintenanceNoticeTime = time; }
    /// The smallest warning step (minutes) shown for it; -1 when none.
    [[nodiscard]] int getMaintenanceNoticeDispMin() const { return _maintenanceNoticeDispMin; }
    void setMaintenanceNoticeDispMin(int minutes) { _maintenanceNoticeDispMin = minutes; }
    void clearMaintenanceNoticeTime();
    /// True when a maintenance starts after now and at most `minutes` from now.
    [[nodiscard]] bool isMaintenance(int minutes) const;
    [[nodiscard]] bool isMaintenanceWithin3min() const { return isMaintenance(3); }
    /// Whether a maintenance would cut a timed item short (109: 15 min; 110, 6010: 30; 111, 6011: 60).
    [[nodiscard]] bool isMaintenanceWithCommodityId(int commodityId) const;
    /// Reader: "maintenancePlanList" sets the time to its first start after now (0 when none).
    void setMaintenancePlanFromJson(const rapidjson::Value& reply);

    // --- Ticker ---

    /// Queues a text, cut to the ticker's length; a sale text already queued once is dropped.
    void addAnnouncData(int type, const std::string& text);
    [[nodiscard]] bool isExistAnnouncedSaleText(const std::string& text) const;
    /// The front of the queue, or null (still owned by the queue).
    [[nodiscard]] AnnounceData* getFrontAnnouncData() const;
    /// Takes the front out of the queue and hands it over (null when empty).
    std::unique_ptr<AnnounceData> popAnnouncData();
    /// Keeps a text being shown.
    void addAnnouncement(std::unique_ptr<AnnounceData> record);
    /// Deletes the first text being shown.
    void removeAnnouncement();
    void clearAnnouncementDataList();
    void clearAnnounceDataList();
    [[nodiscard]] std::vector<AnnounceData> getAnnouncementDataList() const;
    void setAnnouncementDataList(const std::vector<AnnounceData>& records);
    [[nodiscard]] std::vector<AnnounceData> getAnnounceDataList() const;
    void setAnnounceDataList(const std::vector<AnnounceData>& records);
    [[nodiscard]] const std::vector<std::string>& getAnnouncedSaleTextList() const
    {
        return _announcedSaleTexts;
    }
    void setAnnouncedSaleTextList(const std::vector<std::string>& texts) { _announcedSaleTexts = texts; }
    /// The ticker text of a sale (sale type and kind), with the value; empty when no text applies.
    [[nodiscard]] static std::string getAnnounceSaleText(int saleType, int kind, int value);
    /// The ticker text of a pack sale by the pack name in its id, with the value; empty for other packs.
    [[nodiscard]] static std::string getAnnouncePackSaleText(const std::string& packSaleId, int value);
    [[nodiscard]] static std::string getAnnounceLimitSaleText(int count);

  private:
    // Whether a real-goods campaign pack may be announced: its campaign event lists the pack, and the
    // game runs in Japanese.
    [[nodiscard]] static bool isRealGoodsPackAnnounced(const PackSaleData& sale);
    // The folder of the current language below the default banner directory ("" for Japanese).
    [[nodiscard]] static std::string languageFolder();
    // Removes the banners the held administrator messages put in front of the news banners, and their views.
    void dropAdminMessageBanners();

    int64_t _noticeFetchTime = 0;
    GroupedMastMap<int, LoginBonusRewardMast> _loginBonusRewardRows;
    BannerDataList _banners;
    BannerView _indexBanners;
    BannerView _popupBanners;
    std::vector<std::unique_ptr<AdminMessageData>> _adminMessages;
    GachaBannerDataList _gachaBanners;
    GachaBannerData _defaultGachaBanner;
    GachaBannerLoopDataList _gachaBannerLoop;
    BannerDataList _recommendBanners;

    LoginBonusDataList _loginBonuses;
    int _loginBonusGetFlag = 0;
    bool _hiScoreUpdateFlag = false;
    bool _worldRecordUpdateFlag = false;
    bool _monthlyBestUpdateFlag = false;
    std::unique_ptr<ScoreOvertakeData> _scoreOvertake;
    StageOvertakeDataList _stageOvertakes;
    StageOvertakeDataList _stageOvertakeBrags;
    std::map<int, std::unique_ptr<KotobukiShopData>> _kotobukiShops;
    std::map<int, int> _badgeCounts;
    std::vector<int> _packNews;
    std::vector<std::string> _packSaleIds;
    std::vector<OfferwallReward> _offerwallRewards;

    int64_t _maintenanceNoticeTime = 0;
    int _maintenanceNoticeDispMin = -1;
    std::deque<std::unique_ptr<AnnounceData>> _announceQueue;
    std::vector<std::unique_ptr<AnnounceData>> _announcements;
    std::vector<std::string> _announcedSaleTexts;
};
