#pragma once
// One line of the game server's purchase-recovery answer.

#include <string>

class AndroidRecoveryTransactionInfo {
public:
    AndroidRecoveryTransactionInfo(std::string productId, int status)
        : _productId(std::move(productId)), _status(status)
    {
    }
    virtual ~AndroidRecoveryTransactionInfo() = default;

    /// Store product id.
    [[nodiscard]] const std::string& getProductId() const { return _productId; }
    /// 0 not recovered, 1 recovered.
    [[nodiscard]] int getStatus() const { return _status; }

private:
    std::string _productId;
    int _status = 0;
};
