/*
 * Keeps three independent stores: downloadable resource rows, title rows and sale events. Resource
 * rows arrive from JSON or from text lines, pass one filter and end in one sorted list, which is
 * then compared with what is installed. Sale events are keyed by seq and tested against the game
 * manager's clock each time they are asked for. The kotobuki notice adds a mark in the user
 * settings that ties "already shown" to the end date of one particular sale. The server URL is
 * shared by the whole process, not held per object.
 */
#include "Data/GameInfo.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/UserDefaultKey.h"
#include "Master/ResourceMast.h"
#include "Master/TitleMast.h"
#include "engine/UserDefault.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

const std::string GameInfo::SERVER_URL = "";
// The trailing slash matters: a file name can be appended directly to getResourceDirectory().
const std::string GameInfo::RESOURCE_DIRECTORY = "r/";
const std::string GameInfo::RESOURCE_VERSION_LIST_FILE = "vv";

namespace {

// Defined after the constants above, so the copy sees them built.
std::string s_serverUrl = GameInfo::SERVER_URL;

// Every sale check here reads this one clock, in milliseconds like the sale dates, so the values
// compare directly.
int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

bool keepsResource(const ResourceMast& row)
{
    // clientRev is the lowest revision that may use the row: a row with 12 is dropped by revision
    // 11 and kept by 12 and later.
    return (row.osCode == 0 || row.osCode == 2) && row.clientRev <= GameManager::getRevisionNo();
}

// Empty fields are kept, so the field count is the comma count plus one: "7,x," gives "7", "x" and
// "", and an empty line gives one empty field.
std::vector<std::string> splitAtCommas(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

} // namespace

GameInfo* GameInfo::getInstance()
{
    return GameManager::getInstance()->getGameInfo();
}

GameInfo::GameInfo() = default;
// Defined here, where the row types are complete; the header only forward declares them, and
// unique_ptr needs the full type to delete a row.
GameInfo::~GameInfo() = default;

void GameInfo::changeServerUrl(const std::string& url)
{
    s_serverUrl = url;
}

const std::string& GameInfo::getServerUrl()
{
    return s_serverUrl;
}

std::string GameInfo::getResourceDirectory()
{
    return CommonPlatform::getLibraryDirectoryPath() + RESOURCE_DIRECTORY;
}

// Sale events and the server URL survive this. Row pointers handed out earlier dangle afterwards.
void GameInfo::clearAllMaster()
{
    clearResourceMast();
    _titles.clear();
}

// Takes ownership of the rows; the ones not kept are freed on return. Kept rows are appended to
// those already listed, without a check for duplicates, so call clearResourceMast() first to
// replace the list.
void GameInfo::keepAndSortResources(std::vector<std::unique_ptr<ResourceMast>> rows)
{
    for (auto& row : rows) {
        if (keepsResource(*row))
            _resources.push_back(std::move(row));
    }
    // Versions and languages (3,0), (2,1), (2,0) become (2,0), (2,1), (3,0). The order of rows
    // equal in both is unspecified.
    std::sort(_resources.begin(), _resources.end(), [](const auto& a, const auto& b) {
        if (a->version != b->version)
            return a->version < b->version;
        return a->langId < b->langId;
    });
}

void GameInfo::addResourceMastFromJson(const rapidjson::Value& masterData)
{
    std::vector<std::unique_ptr<ResourceMast>> rows;
    // The callback receives a raw pointer and wraps it at once, so the vector owns the row.
    ResourceMast::make(masterData, [&rows](ResourceMast* row) { rows.emplace_back(row); });
    keepAndSortResources(std::move(rows));
}

void GameInfo::addResourceMastFromList(const std::vector<std::string>& lines)
{
    std::vector<std::unique_ptr<ResourceMast>> rows;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = splitAtCommas(line);
        // A line without exactly five commas is skipped, and the remaining lines still load.
        if (fields.size() != 6)
            continue;
        ResourceMast::make(fields, [&rows](ResourceMast* row) { rows.emplace_back(row); });
    }
    keepAndSortResources(std::move(rows));
}

void GameInfo::clearResourceMast()
{
    _resources.clear();
}

std::vector<const ResourceMast*> GameInfo::getNeedsResouceMastList(
    const std::vector<const ResourceMast*>& installed) const
{
    std::vector<const ResourceMast*> needed;
    const int langId = LocalizedManager::getInstance()->getLangId();
    for (const auto& row : _resources) {
        // Language 0 marks a row for every language; with current language 1, rows of 0 and 1 pass
        // and rows of 2 are left out.
        if (row->langId != 0 && row->langId != langId)
            continue;
        const bool present = std::any_of(installed.begin(), installed.end(),
                                         [&row](const ResourceMast* local) { return local && *local == *row; });
        if (!present)
            needed.push_back(row.get());
    }
    return needed;
}

bool GameInfo::isResourceMastExist(const ResourceMast& row) const
{
    return std::any_of(_resources.begin(), _resources.end(), [&row](const auto& listed) { return *listed == row; });
}

void GameInfo::AddTitleMastFromJson(const rapidjson::Value& masterData)
{
    TitleMast::make(masterData, [this](TitleMast* row) { _titles.add(row->titleId, row); });
}

const TitleMast* GameInfo::GetTitleMast(int id) const
{
    return _titles.find(id);
}

const TitleMast* GameInfo::getTitleMast(int titleId) const
{
    for (const auto& entry : _titles) {
        if (entry.second->titleId == titleId)
            return entry.second.get();
    }
    return nullptr;
}

int GameInfo::getMaxTitleId() const
{
    // The empty test also keeps rbegin() from being dereferenced on an empty table.
    return _titles.empty() ? 0 : _titles.rbegin()->first;
}

void GameInfo::addSaleEventData(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType,
                                int campaignType, const std::string& bannerUrl, int paramId)
{
    for (auto& event : _saleEvents) {
        if (event->getSeq() == seq) {
            // Updating in place keeps the object's address, so pointers from getSaleEventData()
            // stay valid and show the new values.
            event->set(seq, startDate, endDate, saleTarget, shopType, campaignType, bannerUrl, paramId);
            return;
        }
    }
    auto event = std::make_unique<SaleEventData>();
    event->set(seq, startDate, endDate, saleTarget, shopType, campaignType, bannerUrl, paramId);
    _saleEvents.push_back(std::move(event));
}

const SaleEventData* GameInfo::getSaleEventData(int seq) const
{
    for (const auto& event : _saleEvents) {
        if (event->getSeq() == seq)
            return event.get();
    }
    return nullptr;
}

void GameInfo::clearSaleEventDataList()
{
    _saleEvents.clear();
}

const SaleEventData* GameInfo::getOpenSaleEventData(int saleTarget) const
{
    const int64_t time = now();
    for (const auto& event : _saleEvents) {
        // Shop type 2 is left to getKotobukiEventData(). A sale from 1000 to 2000 is open at 1000
        // and at 1999, but not at 2000.
        if (event->getSaleTarget() == saleTarget && event->getShopType() != 2 && event->getStartDate() <= time &&
            time < event->getEndDate())
            return event.get();
    }
    return nullptr;
}

const SaleEventData* GameInfo::getOpenGachaSaleEventData(int saleTarget, int gachaId) const
{
    const int64_t time = now();
    for (const auto& event : _saleEvents) {
        // For gacha sales paramId is compared as the gacha id.
        if (event->getSaleTarget() == saleTarget && event->getShopType() != 2 && event->getParamId() == gachaId &&
            event->getStartDate() <= time && time < event->getEndDate())
            return event.get();
    }
    return nullptr;
}

const SaleEventData* GameInfo::getKotobukiEventData() const
{
    const SaleEventData* event = getSaleEventData(0);
    if (!event || event->getShopType() != 2)
        return nullptr;
    const int64_t time = now();
    if (time < event->getStartDate() || time >= event->getEndDate())
        return nullptr;
    return event;
}

void GameInfo::closeSaleEventData()
{
    const int64_t time = now();
    // Detached first: a listener of the close event may look at the list.
    std::vector<std::unique_ptr<SaleEventData>> closed;
    // Compacts in place: with A, B, C where only B has ended, A stays, B moves to closed, C moves
    // into B's slot and the last slot is erased. Until the first ended sale a pointer is moved
    // onto itself, which unique_ptr allows.
    auto keep = _saleEvents.begin();
    for (auto& event : _saleEvents) {
        // A sale ending at 2000 is still listed at time 2000, though no longer open, and is
        // removed from 2001 on.
        if (event->getEndDate() < time)
            closed.push_back(std::move(event));
        else
            *keep++ = std::move(event);
    }
    _saleEvents.erase(keep, _saleEvents.end());
    for (const auto& event : closed) {
        EventManager::dispatchSaleEventCloseEvent(event->getSeq(), event->getStartDate(), event->getEndDate(),
                                                  event->getSaleTarget(), event->getShopType(),
                                                  event->getCampaignType());
    }
}

void GameInfo::setKotobukiEventDisplay(bool shown)
{
    auto* settings = engine::UserDefault::getInstance();
    if (!shown) {
        settings->deleteValueForKey(UserDefaultKey::KOTOBUKI_EVENT_DISPLAY);
        return;
    }
    const SaleEventData* event = getSaleEventData(0);
    // Without a sale of seq 0, or once it has ended, the stored mark stays as it was. The date is
    // saved as text because Unix milliseconds exceed 32 bits.
    if (event && now() < event->getEndDate())
        settings->setStringForKey(UserDefaultKey::KOTOBUKI_EVENT_DISPLAY, std::to_string(event->getEndDate()));
}

int64_t GameInfo::getKotobukiEventDisplay() const
{
    const std::string text =
        engine::UserDefault::getInstance()->getStringForKey(UserDefaultKey::KOTOBUKI_EVENT_DISPLAY, "");
    if (text.empty())
        return 0;
    // strtoll reports overflow through errno but does not reset it, so an older error would
    // otherwise reject a good value.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // A damaged value counts as no mark.
    if (errno != 0 || end == text.c_str())
        return 0;
    return value;
}

// Can delete the stored mark, hence not const. With a mark of 5000 and an open sale ending at
// 9000, the check drops the mark and the answer is true; after setKotobukiEventDisplay(true) the
// mark is 9000 and the answer is false.
bool GameInfo::isKotobukiEventDisplay()
{
    checkKotobukiEventDisplay();
    return getKotobukiEventDisplay() == 0 && getKotobukiEventData() != nullptr;
}

void GameInfo::checkKotobukiEventDisplay()
{
    const SaleEventData* open = getKotobukiEventData();
    const int64_t mark = getKotobukiEventDisplay();
    if (open && now() <= mark && mark == open->getEndDate())
        return;
    // Reached as well when no kotobuki sale is open, so a mark does not outlive its sale once this
    // has run.
    setKotobukiEventDisplay(false);
}
