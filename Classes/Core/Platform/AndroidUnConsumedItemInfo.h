#pragma once
// One owned store purchase not yet consumed, as the store reported it.

#include <string>

class AndroidUnConsumedItemInfo {
public:
    AndroidUnConsumedItemInfo(std::string productId, std::string receipt, std::string signature)
        : _productId(std::move(productId)), _receipt(std::move(receipt)), _signature(std::move(signature))
    {
    }
    virtual ~AndroidUnConsumedItemInfo() = default;

    /// Store product id; the key of the unconsumed map.
    [[nodiscard]] const std::string& getProductId() const { return _productId; }
    /// The store's purchase record: JSON text with at least "productId" and "purchaseToken".
    [[nodiscard]] const std::string& getReceipt() const { return _receipt; }
    /// The store's signature of the purchase record.
    [[nodiscard]] const std::string& getSignature() const { return _signature; }

private:
    std::string _productId;
    std::string _receipt;
    std::string _signature;
};
