/*
 * Runs the ruby-lack flow from the fixture's map window: doRubyLack puts a shop on the opener,
 * getShopDialog finds it, and answer closes it with a result code. Counters captured by the two
 * callbacks show which of them ran.
 */
#include "StageDialogFixture.h"

#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"

#include "engine/RefPtr.h"

namespace stagetest {
namespace {

using RubyLackDialogTest = StageDialogTest;

TEST_F(RubyLackDialogTest, TheShopsCloseCodeChoosesWhatFollowsAndTenOpensItAgain)
{
    int bought = 0;
    int other = 0;
    RubyLackDialog::doRubyLack(opener, [&bought] { ++bought; }, [&other] { ++other; });
    auto* shop = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(shop, nullptr);
    // Held, so a shop made where it was is not taken for it.
    const engine::RefPtr<RubyShopDialog> held(shop);

    answer(shop, E_RESULT_REOPEN);
    auto* again = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(again, nullptr) << "a fresh shop for fresh data";
    EXPECT_NE(again, shop);
    EXPECT_EQ(bought + other, 0);

    // OK runs the first callback and leaves no shop behind; the counters are never reset, so the
    // cancelled run below must leave bought at 1.
    answer(again, E_RESULT_OK);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(opener->getShopDialog(), nullptr);

    RubyLackDialog::doRubyLack(opener, [&bought] { ++bought; }, [&other] { ++other; });
    answer(opener->getShopDialog(), E_RESULT_CANCEL);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(RubyLackDialogTest, NothingOpensAboveARubyShopAndEmptyActionsAreAllowed)
{
    RubyLackDialog::doRubyLack(opener, nullptr, nullptr);
    BaseDialog* shop = opener->getShopDialog();
    ASSERT_NE(shop, nullptr);
    // The second call must keep the first shop, so the same pointer is still expected.
    RubyLackDialog::doRubyLack(opener, nullptr, nullptr);
    EXPECT_EQ(opener->getShopDialog(), shop);
    // Closing with OK reaches the null first callback, which has to be skipped.
    answer(shop, E_RESULT_OK);
    EXPECT_EQ(opener->getShopDialog(), nullptr);
}

} // namespace
} // namespace stagetest
