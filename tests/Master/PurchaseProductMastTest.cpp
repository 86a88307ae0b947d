/*
 * Reads seven products through makeCustom, which builds a row only for osType 2 with a nonzero
 * number in valid.
 */
#include "Master/PurchaseProductMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PurchaseProductMastTest, OnlyOfferedProductsOfThisPlatformAreBuilt)
{
    const auto rows = readRows<PurchaseProductMast>(R"({"MastPurchaseProduct":[
        {"purchaseId":1,"productId":"ruby_1","osType":2,"tier":3,"valid":1},
        {"purchaseId":2,"osType":2},
        {"purchaseId":3,"osType":2,"valid":0},
        {"purchaseId":4,"osType":1,"valid":1},
        {"purchaseId":5,"valid":1},
        {"purchaseId":6,"osType":2,"valid":"1"},
        {"purchaseId":7,"osType":2,"valid":-1,"originalYen":120}
    ]})",
                                                    &PurchaseProductMast::makeCustom);
    // Product 2 lacks valid, 3 has it at 0, 4 and 5 fail on osType, and 6 gives valid as text.
    // Product 7 passes because -1 is nonzero.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->purchaseId, 1);
    EXPECT_EQ(rows[0]->valid, 1);
    // The offer switch is not part of the text.
    EXPECT_EQ(rows[0]->toString(), "1,ruby_1,2,3,0,0,0,0");
    EXPECT_EQ(rows[1]->purchaseId, 7);
    EXPECT_EQ(rows[1]->toString(), "7,,2,0,0,0,0,120");
}

} // namespace
