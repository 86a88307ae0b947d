/*
 * Sets up a scrolling help page and ties its sheet to the dialog's lifetime. init adds the sheet's
 * frames before it asks for the picture by frame name, and the destructor drops both the frames
 * and the texture. The end date is written whenever the page part exists and a campaign is active,
 * even if no picture follows.
 */
#include "Dialog/Event/ContinueCPTutorialDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/ScrollPage.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* PAGE_PART = "layout_continue_cp_tuto";

} // namespace

ContinueCPTutorialDialog* ContinueCPTutorialDialog::create()
{
    auto* dialog = new ContinueCPTutorialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ContinueCPTutorialDialog::~ContinueCPTutorialDialog()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_sheetName + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(_sheetName + ".png");
}

void ContinueCPTutorialDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}

bool ContinueCPTutorialDialog::init()
{
    if (!BaseDialog::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_sheetName + ".plist");
    AnimationPlayer* page = ScrollPage::pageOf(_mainPlayer, PAGE_PART);
    // Only a failed base init makes the dialog fail; a missing part just leaves the page emptier.
    if (!page)
        return true;
    if (const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CONTINUE_CAMPAIGN, true))
        CommonUtil::setEndDateToDialog(page, campaign->getEndDate(), "ui_dummy_systemfont", 28);
    // A page without its area stays without picture.
    if (page->indexOfPart("ui_dummy_area") < 0)
        return true;
    // The dummy area gives the size of the visible window; the picture scrolls inside it.
    _scrollView = ScrollPage::hang(page, "scroll_area", ScrollPage::makePictureContainer(PICTURE_FRAME),
                                   getListWndSize(page, "ui_dummy_area"), this);
    if (_scrollView)
        _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void ContinueCPTutorialDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // Stays null when the page has no scroll view.
    if (_scrollBar)
        _scrollBar->refresh();
}
