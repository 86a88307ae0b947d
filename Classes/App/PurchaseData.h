#pragma once

/// My purchased and free currency balances as "/purchase/getPlayerPurchaseData" reports them.
struct PurchaseData
{
    int paidRuby = 0;
    int freeRuby = 0;
    int paidCoin = 0;
    int freeCoin = 0;
};
