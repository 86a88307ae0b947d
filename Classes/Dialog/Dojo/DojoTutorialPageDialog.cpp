/*
 * Shows one tall help picture in a scroll view with a vertical bar. init loads the sprite sheet,
 * hangs the picture in the page's scroll area and adds the bar; scrolling then calls back into the
 * dialog, which refreshes the bar.
 */
#include "Dialog/Dojo/DojoTutorialPageDialog.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/ScrollPage.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace {

constexpr const char* PAGE_PART = "dlg_option_tutorial_dlg_tutori_2";

} // namespace

DojoTutorialPageDialog* DojoTutorialPageDialog::create()
{
    auto* dialog = new DojoTutorialPageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Frames and texture sit in two app-wide caches, so the sheet is taken out of both. This also runs
// when create drops a dialog whose init failed.
DojoTutorialPageDialog::~DojoTutorialPageDialog()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_sheetName + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(_sheetName + ".png");
}

void DojoTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool DojoTutorialPageDialog::init()
{
    if (!BaseDialog::init())
        return false;
    // Must come before the picture is made, as PICTURE_FRAME is a frame of this sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_sheetName + ".plist");

    // A missing page part is no failure: the dialog still opens, without a picture.
    AnimationPlayer* page = ScrollPage::pageOf(_mainPlayer, PAGE_PART);
    if (!page)
        return true;
    // A page without its area stays empty.
    if (page->indexOfPart("scroll_area") < 0)
        return true;
    engine::Size view = getListWndSize(page, "scroll_area");

    _scrollView = ScrollPage::hang(page, "anc_list_item", ScrollPage::makePictureContainer(PICTURE_FRAME), view, this);
    if (!_scrollView)
        return true;
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void DojoTutorialPageDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // The bar is made after the view, so it can still be null here.
    if (_scrollBar)
        _scrollBar->refresh();
}
