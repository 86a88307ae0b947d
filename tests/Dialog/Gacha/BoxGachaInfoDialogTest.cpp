// The box gacha's information dialog: its panel scrolls in the area with a bar
// only when it is taller than the area; without an area it shows no list.

#include "Dialog/Gacha/BoxGachaInfoDialog.h"

#include "UI/ScrollBarView.h"
#include "UI/WndFixture.h"

#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Runs the information dialog against projects that differ only in the size of the scroll area,
// and reads back the scroll view and the bar it built. SetUp puts the bar's two pictures in the
// shared frame cache before a dialog is created, and TearDown empties that cache. Each test calls
// writeProject before create().
class BoxGachaInfoDialogTest : public uitest::WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        // The bar's pictures.
        std::vector<unsigned char> rgba(32 * 32 * 4, 255);
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithData(rgba.data(), rgba.size(), 32, 32));
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 14, 20)),
                              "ui_scroll_bar.png");
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 15)),
                              "ui_scroll_base.png");
        // Gives up the reference that came with new; the frames in the cache keep the texture
        // alive from here on.
        texture->release();
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        WndFixture::TearDown();
    }

    /// The dialog's file with a scroll area of the size (none for a zero height); panels are 750 x 1334.
    static void writeProject(float width, float height)
    {
        // The list's anchor is in the layout in every case, so a missing list can only come from
        // the missing area.
        std::vector<UiPart> layout = {{"anc_list_item", "null", 0, 1000}};
        if (height > 0)
            layout.emplace_back("scroll_area", "null", 0, 0, width, height);
        pomutest::writeUiProject(
            "ui/ui_pmlist.ssbp",
            {pomutest::windowPack(
                 "anm_dlg_pmlist_info_box", "dlg_pmlist_info_box",
                 {{"button_common_close2_1", "button", 680, 100},
                  {"dlg_pmlist_info_box", "instance", 0, 0, 0, 0, "info_box_layout/layout"}}),
             pomutest::windowPack("info_box_layout", "layout", layout),
             UiPack("set_pmlist_info_box", {UiPart("text", "null")}, {UiAnime("set_info_box")})});
    }
};

TEST_F(BoxGachaInfoDialogTest, APanelTallerThanItsAreaScrollsFromItsTopWithABar)
{
    writeProject(500, 400);
    engine::RefPtr<BoxGachaInfoDialog> dialog(BoxGachaInfoDialog::create());
    ASSERT_NE(dialog, nullptr);
    engine::ui::ScrollView* view = dialog->getScrollView();
    ASSERT_NE(view, nullptr);
    // The area is 500 wide and the panel 750, so the view takes 500.
    EXPECT_FLOAT_EQ(view->getViewSize().width, 500) << "the narrower of area and panel";
    EXPECT_FLOAT_EQ(view->getViewSize().height, 400);
    // Offset 0 would show the panel's bottom edge. The panel is 934 taller than the area, so its
    // top shows at -934.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -(1334 - 400)) << "scrolled to the panel's top";
    EXPECT_NE(dialog->getScrollBar(), nullptr);
}

TEST_F(BoxGachaInfoDialogTest, APanelShorterThanItsAreaGetsNoBarAndNoAreaNoList)
{
    writeProject(800, 1400);
    engine::RefPtr<BoxGachaInfoDialog> shorter(BoxGachaInfoDialog::create());
    ASSERT_NE(shorter, nullptr);
    ASSERT_NE(shorter->getScrollView(), nullptr);
    // Here the panel is the smaller one both ways: 750 against 800 in width, and 1334 against 1400
    // in height, which leaves nothing to scroll.
    EXPECT_FLOAT_EQ(shorter->getScrollView()->getViewSize().width, 750) << "no wider than the panel";
    EXPECT_EQ(shorter->getScrollBar(), nullptr);

    // Both projects have the same path, so the loaded one is dropped first; otherwise the next
    // dialog could still be built from the old data.
    ss::ResourceManager::getInstance()->removeAllData();
    writeProject(0, 0);
    engine::RefPtr<BoxGachaInfoDialog> bare(BoxGachaInfoDialog::create());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getScrollView(), nullptr);
}

} // namespace
