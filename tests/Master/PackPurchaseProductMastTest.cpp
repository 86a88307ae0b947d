/*
 * Reads four packs through makeCustom, which passes on only rows whose osType is the number 2.
 */
#include "Master/PackPurchaseProductMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PackPurchaseProductMastTest, OnlyProductsOfThisPlatformAreBuilt)
{
    const auto rows = readRows<PackPurchaseProductMast>(R"({"MastPackPurchaseProduct":[
        {"packSaleId":"p1","purchaseId":11,"eventId":"ev1","osType":2},
        {"packSaleId":"p2","purchaseId":12},
        {"packSaleId":"p3","purchaseId":13,"osType":1},
        {"packSaleId":"p4","purchaseId":14,"osType":"2"}
    ]})",
                                                        &PackPurchaseProductMast::makeCustom);
    // p2 has no osType, p3 names platform 1 and p4 gives the 2 as text.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->toString(), "p1,11,ev1,2");
}

} // namespace
