/*
 * Checks how a tab dialog switches between two pages: which page part is visible, which tab button
 * is enabled and how often a page is told it was chosen. The test dialog builds both pages on its
 * main player, ties each to a button part and a page part, and picks the first tab while it is
 * being created. The test then switches by tapping a button and by calling changeTab directly, and
 * reads the outcome from the player.
 */
#include "WndFixture.h"

#include "UI/BaseTabDialog.h"

namespace uitest {
namespace {

class CountingPage : public TabSubLayer
{
  public:
    static CountingPage* create(AnimationPlayer* player)
    {
        auto* page = new CountingPage();
        page->initWithPlayer(player);
        page->autorelease();
        return page;
    }
    void changeTab() override { ++chosen; }
    int chosen = 0;
};

/// Tabs "tab_a" and "tab_b" of "wnd/main" over the pages "page_a" and "page_b".
class TestTabDialog : public BaseTabDialog
{
  public:
    static TestTabDialog* create()
    {
        auto* dialog = new TestTabDialog();
        dialog->init();
        // Runs after init, since createTab hands getMainPlayer() to both pages.
        dialog->createTab();
        dialog->autorelease();
        return dialog;
    }
    std::string getDataKey() override { return "ui_test"; }
    std::string getSsaeName() override { return "wnd"; }
    std::string getMotionName() override { return "main"; }
    void createTab() override
    {
        a = CountingPage::create(getMainPlayer());
        b = CountingPage::create(getMainPlayer());
        makeTab("tab_a", "page_a", a);
        makeTab("tab_b", "page_b", b);
        // This call already counts as a choice: it is why a->chosen is 1 before anything is
        // tapped.
        changeTab("tab_a");
    }
    CountingPage* a = nullptr;
    CountingPage* b = nullptr;
};

using BaseTabDialogTest = WndFixture;

bool partVisible(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    // A part that cannot be looked up counts as not visible, so a misspelled name would also
    // satisfy EXPECT_FALSE.
    return player->getPartState(state, part) && state.visible;
}

TEST_F(BaseTabDialogTest, TheChosenTabShowsItsPageAndDisablesItsButton)
{
    TestTabDialog* dialog = TestTabDialog::create();
    sceneLayer->addChild(dialog);
    dialog->open(nullptr);
    settle(dialog);
    AnimationPlayer* player = dialog->getMainPlayer();
    EXPECT_EQ(dialog->a->chosen, 1);
    EXPECT_TRUE(partVisible(player, "page_a"));
    EXPECT_FALSE(partVisible(player, "page_b"));
    EXPECT_FALSE(player->getButton("tab_a")->isEnabledButton());
    EXPECT_TRUE(player->getButton("tab_b")->isEnabledButton());

    tap(player, "tab_b");
    EXPECT_EQ(dialog->b->chosen, 1);
    EXPECT_FALSE(partVisible(player, "page_a"));
    EXPECT_TRUE(partVisible(player, "page_b"));
    EXPECT_TRUE(player->getButton("tab_a")->isEnabledButton());

    dialog->changeTab("tab_b");
    EXPECT_EQ(dialog->b->chosen, 2) << "choosing the current tab again tells its page again";
    EXPECT_FALSE(player->getButton("tab_b")->isEnabledButton());

    // A name that matches neither tab still undoes the current choice: both buttons end enabled
    // and both pages hidden.
    dialog->changeTab("no_such_tab");
    EXPECT_TRUE(player->getButton("tab_a")->isEnabledButton());
    EXPECT_TRUE(player->getButton("tab_b")->isEnabledButton());
    EXPECT_FALSE(partVisible(player, "page_a"));
    EXPECT_FALSE(partVisible(player, "page_b"));
    EXPECT_FALSE(dialog->a->onTouchBegan(nullptr, nullptr)) << "pages never claim touches";
}

} // namespace
} // namespace uitest
