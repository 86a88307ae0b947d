/*
 * Owns the commodity rows by id and answers which commodity a purchase or gacha draw uses and
 * whether the player can pay for it. Type lists are not stored: they are built from the id map on
 * each call, and positions refer to that order. The buy checks join a row's price type with the
 * matching balance in the player data and change nothing themselves.
 */
#include "Data/CommodityInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/GachaInfo.h"
#include "Master/CommodityMast.h"
#include "Master/GachaMast.h"

#include <cstdint>

namespace {

// Price types: the balance that pays.
constexpr int PRICE_TYPE_RUBY = 0;
// checkBuyGacha accepts this type and the ticket type; checkBuyCommodity answers false for both.
constexpr int PRICE_TYPE_PAID_RUBY = 1;
constexpr int PRICE_TYPE_COIN = 10;
constexpr int PRICE_TYPE_TICKET = 20;
// The ticket commodity that pays price type 20.
constexpr int TICKET_COMMODITY_ID = 503;

} // namespace

CommodityInfo* CommodityInfo::getInstance()
{
    return GameManager::getInstance()->getCommodityInfo();
}

// The header only forward-declares CommodityMast, so constructor and destructor are defined here,
// where the row type is complete and unique_ptr can delete it.
CommodityInfo::CommodityInfo() = default;
CommodityInfo::~CommodityInfo() = default;

void CommodityInfo::clearAllMaster()
{
    _commodities.clear();
}

void CommodityInfo::AddCommodityMastFromJson(const rapidjson::Value& masterData)
{
    CommodityMast::make(masterData, [this](CommodityMast* row) {
        // Ownership is taken before the insert. When the id is already present, emplace adds
        // nothing and the duplicate row is deleted instead of leaking.
        std::unique_ptr<CommodityMast> owned(row);
        _commodities.emplace(owned->commodityId, std::move(owned));
    });
}

const CommodityMast* CommodityInfo::GetCommodityMast(int commodityId) const
{
    const auto it = _commodities.find(commodityId);
    return it == _commodities.end() ? nullptr : it->second.get();
}

std::vector<const CommodityMast*> CommodityInfo::getCommodityMastVec(int type) const
{
    std::vector<const CommodityMast*> rows;
    // The map iterates by ascending id, which is what keeps the positions used by the two index
    // methods stable between calls while the table is unchanged.
    for (const auto& entry : _commodities) {
        if (entry.second->type == type)
            rows.push_back(entry.second.get());
    }
    return rows;
}

const CommodityMast* CommodityInfo::getCommodityMastByIndex(int type, int index) const
{
    const auto rows = getCommodityMastVec(type);
    // The negative test must come first, since the cast would turn -1 into a huge unsigned value.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(index)];
}

int CommodityInfo::getCommodityIndexInType(const CommodityMast* row) const
{
    if (!row)
        return 0;
    const auto rows = getCommodityMastVec(row->type);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are compared by address, so the argument has to be a pointer from this holder; a
        // copy with the same id is not found.
        if (rows[i] == row)
            return static_cast<int>(i);
    }
    return static_cast<int>(rows.size());
}

const CommodityMast* CommodityInfo::getGachaCommodityMast(int gachaId, bool gachapo) const
{
    const GachaMast* gacha = GachaInfo::getInstance()->GetGachaMast(gachaId);
    if (!gacha)
        return nullptr;
    if (gachapo)
        return GetCommodityMast(gacha->gachapoCommodityId);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data the count is 0, which selects the first-draw commodity.
    const int draws = me ? me->getPlayerGachaCount(gachaId) : 0;
    return GetCommodityMast(draws < 1 ? gacha->firstCommodityId : gacha->normalCommodityId);
}

bool CommodityInfo::checkBuyCommodity(int commodityId, bool discount) const
{
    const CommodityMast* row = GetCommodityMast(commodityId);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!row || !me)
        return false;
    const int amount = discount ? row->discountPrice : row->price;
    if (row->priceType == PRICE_TYPE_COIN)
        return me->getCoin() >= amount;
    if (row->priceType == PRICE_TYPE_RUBY)
        return me->getRuby() >= amount;
    return false;
}

bool CommodityInfo::checkBuyGacha(int commodityId, bool discount, bool tenDraws) const
{
    const CommodityMast* row = GetCommodityMast(commodityId);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!row || !me)
        return false;
    // 64-bit: ten draws of a large price must not wrap into an affordable one.
    const int64_t amount = int64_t(discount ? row->discountPrice : row->price) * (tenDraws ? 10 : 1);
    // The balance is compared with the 64-bit amount. A ticket price of 1 with ten draws needs 10
    // of commodity 503, and a price type not listed here can't be paid.
    switch (row->priceType) {
    case PRICE_TYPE_RUBY:
        return me->getRuby() >= amount;
    case PRICE_TYPE_PAID_RUBY:
        return me->getPaidRuby() >= amount;
    case PRICE_TYPE_COIN:
        return me->getCoin() >= amount;
    case PRICE_TYPE_TICKET:
        return me->getItemNum(TICKET_COMMODITY_ID) >= amount;
    default:
        return false;
    }
}
