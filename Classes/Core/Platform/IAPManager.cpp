/*
 * Keeps two independent stores in memory: unconsumed purchases keyed by product id, and recovery
 * lines in arrival order. Both own their entries through unique_ptr while the getters hand out raw
 * pointers, so a pointer is valid only until its entry is replaced, erased or cleared. Price
 * queries keep nothing here and go to CommonPlatform on each call.
 */
#include "Core/Platform/IAPManager.h"

#include "Core/Platform/CommonPlatform.h"

IAPManager* IAPManager::getInstance()
{
    static IAPManager* instance = new IAPManager();
    return instance;
}

void IAPManager::addAndroidUnConsumedItemMap(const std::string& productId, const std::string& receipt,
                                             const std::string& signature)
{
    // Assigning over an existing id destroys the old entry, so pointers fetched earlier for that
    // product dangle even though the id is still present.
    _unConsumedItems[productId] = std::make_unique<AndroidUnConsumedItemInfo>(productId, receipt, signature);
}

void IAPManager::eraseAndroidUnConsumedItemMap(const std::string& productId)
{
    _unConsumedItems.erase(productId);
}

void IAPManager::clearAndroidUnConsumedItemMap()
{
    _unConsumedItems.clear();
}

AndroidUnConsumedItemInfo* IAPManager::getAndroidUnConsumedItem(const std::string& productId) const
{
    auto it = _unConsumedItems.find(productId);
    return it == _unConsumedItems.end() ? nullptr : it->second.get();
}

void IAPManager::addAndroidRecoveryTransactionInfo(const std::string& productId, int status)
{
    _recoveryInfoes.push_back(std::make_unique<AndroidRecoveryTransactionInfo>(productId, status));
}

void IAPManager::clearAndroidRecoveryTransactionInfo()
{
    _recoveryInfoes.clear();
}

// The vector is a snapshot: later additions do not appear in it, and clearing or replacing the
// lines leaves its pointers dangling.
std::vector<AndroidRecoveryTransactionInfo*> IAPManager::getAndroidRecoveryTransactionInfoes() const
{
    std::vector<AndroidRecoveryTransactionInfo*> infoes;
    infoes.reserve(_recoveryInfoes.size());
    for (const auto& info : _recoveryInfoes)
        infoes.push_back(info.get());
    return infoes;
}

void IAPManager::setAndroidRecoveryTransactionInfoes(const std::vector<AndroidRecoveryTransactionInfo*>& infoes)
{
    // Copies first: the given lines may be this manager's own.
    std::vector<std::unique_ptr<AndroidRecoveryTransactionInfo>> copies;
    for (const auto* info : infoes) {
        // Null entries are dropped, so three pointers with one null leave two lines; an empty list
        // clears the store.
        if (info)
            copies.push_back(std::make_unique<AndroidRecoveryTransactionInfo>(*info));
    }
    _recoveryInfoes = std::move(copies);
}

std::string IAPManager::getPriceStr(const std::string& productId) const
{
    return CommonPlatform::getPurchasePriceInfo(productId);
}

int64_t IAPManager::getOriginalPrice(const std::string& productId) const
{
    return CommonPlatform::getPurchaseOriginalPrice(productId);
}
