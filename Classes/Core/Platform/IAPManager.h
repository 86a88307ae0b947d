#pragma once
// What the store reported: owned purchases not yet consumed, and the lines of
// the server's purchase-recovery answer. Main thread only.

#include "Core/Platform/AndroidRecoveryTransactionInfo.h"
#include "Core/Platform/AndroidUnConsumedItemInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IAPManager {
public:
    using UnConsumedItemMap = std::map<std::string, std::unique_ptr<AndroidUnConsumedItemInfo>>;

    /// The singleton, created on first use and never destroyed.
    static IAPManager* getInstance();
    virtual ~IAPManager() = default;

    /// Nothing to prepare on this platform; true.
    bool init() { return true; }

    /// Puts a purchase under its product id, replacing an entry of that id.
    void addAndroidUnConsumedItemMap(const std::string& productId, const std::string& receipt,
                                     const std::string& signature);
    /// Deletes the entry of a product id.
    void eraseAndroidUnConsumedItemMap(const std::string& productId);
    /// Deletes every entry.
    void clearAndroidUnConsumedItemMap();
    /// The unconsumed purchases by product id (entries owned by the manager).
    [[nodiscard]] const UnConsumedItemMap& getAndroidUnConsumedItemMap() const { return _unConsumedItems; }
    /// The entry of a product id, or null (owned by the manager).
    [[nodiscard]] AndroidUnConsumedItemInfo* getAndroidUnConsumedItem(const std::string& productId) const;

    /// Appends a recovery line (status 0 not recovered, 1 recovered).
    void addAndroidRecoveryTransactionInfo(const std::string& productId, int status);
    /// Deletes every recovery line.
    void clearAndroidRecoveryTransactionInfo();
    /// The recovery lines in arrival order; they stay owned by the manager.
    [[nodiscard]] std::vector<AndroidRecoveryTransactionInfo*> getAndroidRecoveryTransactionInfoes() const;
    /// Replaces the recovery lines with copies of the given ones.
    void setAndroidRecoveryTransactionInfoes(const std::vector<AndroidRecoveryTransactionInfo*>& infoes);

    /// The store's formatted price of a product.
    [[nodiscard]] std::string getPriceStr(const std::string& productId) const;
    /// The store's price of a product as a number.
    [[nodiscard]] int64_t getOriginalPrice(const std::string& productId) const;

private:
    IAPManager() = default;

    UnConsumedItemMap _unConsumedItems;
    std::vector<std::unique_ptr<AndroidRecoveryTransactionInfo>> _recoveryInfoes;
};
