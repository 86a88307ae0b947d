#pragma once
// Game-wide data: the resource list and base URL, the title table and the sale events.

#include "Core/RapidJsonConfig.h"
#include "Data/SaleEventData.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ResourceMast;
class TitleMast;

class GameInfo {
public:
    static const std::string SERVER_URL;
    static const std::string RESOURCE_DIRECTORY;
    static const std::string RESOURCE_VERSION_LIST_FILE;

    using ResourceList = std::vector<std::unique_ptr<ResourceMast>>;
    using SaleEventList = std::vector<std::unique_ptr<SaleEventData>>;

    /// The holder the game manager owns.
    static GameInfo* getInstance();
    GameInfo();
    virtual ~GameInfo();

    /// Sets the resource base URL in use.
    static void changeServerUrl(const std::string& url);
    [[nodiscard]] static const std::string& getServerUrl();
    /// Where downloaded resources live: the library directory followed by `RESOURCE_DIRECTORY`.
    [[nodiscard]] static std::string getResourceDirectory();

    /// Deletes the resource rows and the title rows.
    void clearAllMaster();
    /// Adds the "MastResource" rows this client can use, then sorts the list by version and language.
    void addResourceMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of the local version list's lines (6 comma-separated fields each), then sorts.
    void addResourceMastFromList(const std::vector<std::string>& lines);
    void clearResourceMast();
    [[nodiscard]] const ResourceList& getResouceMastList() const { return _resources; }
    /// The rows still to download for the current language, in list order (borrowed from the list).
    [[nodiscard]] std::vector<const ResourceMast*> getNeedsResouceMastList(
        const std::vector<const ResourceMast*>& installed) const;
    /// True when an equal row is in the list.
    [[nodiscard]] bool isResourceMastExist(const ResourceMast& row) const;

    /// Adds the rows of "MastTitle" of a "masterData" object; the first row of an id stays.
    void AddTitleMastFromJson(const rapidjson::Value& masterData);
    /// The title row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const TitleMast* GetTitleMast(int id) const;
    /// The first title row, in key order, with that title id, or null.
    [[nodiscard]] const TitleMast* getTitleMast(int titleId) const;
    /// The largest title id of the table, 0 when empty.
    [[nodiscard]] int getMaxTitleId() const;

    /// Sets the sale event of that seq, or appends a new one; dates in Unix ms.
    void addSaleEventData(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType,
                          int campaignType, const std::string& bannerUrl, int paramId);
    /// The sale event of a seq, or null (owned by the holder).
    [[nodiscard]] const SaleEventData* getSaleEventData(int seq) const;
    void clearSaleEventDataList();
    [[nodiscard]] const SaleEventList& getSaleEventDataList() const { return _saleEvents; }
    /// The first running sale (start included, end excluded) of a target that is no kotobuki sale, or null.
    [[nodiscard]] const SaleEventData* getOpenSaleEventData(int saleTarget) const;
    /// As getOpenSaleEventData, for one gacha.
    [[nodiscard]] const SaleEventData* getOpenGachaSaleEventData(int saleTarget, int gachaId) const;
    /// The running kotobuki sale (seq 0, shop type 2), or null.
    [[nodiscard]] const SaleEventData* getKotobukiEventData() const;
    /// Removes every sale that ended before now, sending a sale-close event for each.
    void closeSaleEventData();
    /// Marks the kotobuki notice as shown (stores the sale's end) or forgets the mark.
    void setKotobukiEventDisplay(bool shown);
    /// The stored mark: the shown sale's end in Unix ms, 0 when none.
    [[nodiscard]] int64_t getKotobukiEventDisplay() const;
    /// True when a kotobuki sale is open and its notice has not been shown.
    [[nodiscard]] bool isKotobukiEventDisplay();
    /// Forgets a mark that does not belong to the open kotobuki sale.
    void checkKotobukiEventDisplay();

private:
    void keepAndSortResources(std::vector<std::unique_ptr<ResourceMast>> rows);

    ResourceList _resources;
    SaleEventList _saleEvents;
    UniqueMastMap<int, TitleMast> _titles;
};
