/*
 * Builds the page in init, in a fixed order: base dialog, sprite sheet, end date on the layout
 * part, then the picture in a scroll view with its bar. A missing part ends the set-up early but
 * still returns true, so the page opens with whatever was built by then. Scrolling calls back into
 * the dialog, which passes it on to the bar.
 */
#include "Dialog/Event/ClearCPTutorialPageDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/ScrollPage.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

ClearCPTutorialPageDialog* ClearCPTutorialPageDialog::create()
{
    auto* dialog = new ClearCPTutorialPageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ClearCPTutorialPageDialog::~ClearCPTutorialPageDialog()
{
    // The name is set only once BaseDialog::init has succeeded, so a page that failed there has no
    // sheet to release.
    if (_sheetBase.empty())
        return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_sheetBase + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(_sheetBase + ".png");
}

void ClearCPTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}

bool ClearCPTutorialPageDialog::init()
{
    if (!BaseDialog::init())
        return false;
    _sheetBase = "ui/texture/ui_tuto_clearcp";
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_sheetBase + ".plist");
    AnimationPlayer* layout = ScrollPage::pageOf(_mainPlayer, "layout_clearcp_menu");
    if (!layout)
        return true;
    if (const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_SERIAL_CLEAR, true))
        CommonUtil::setEndDateToDialog(layout, campaign->getEndDate(), "ui_dummy_systemfont", 28);
    AnimationPartSprite* area = layout->spriteOfPart("ui_dummy_area");
    if (!area)
        return true;
    _scrollView = ScrollPage::hang(layout, "scroll_area", ScrollPage::makePictureContainer("ui_tuto_clear_cp.png"),
                                   area->getContentSize(), this);
    if (!_scrollView)
        return true;
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void ClearCPTutorialPageDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // hang is given this dialog before the bar is made, so a scroll event in between finds it
    // null.
    if (_scrollBar)
        _scrollBar->refresh();
}
