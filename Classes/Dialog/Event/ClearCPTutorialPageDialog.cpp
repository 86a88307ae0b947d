#include "Dialog/Event/ClearCPTutorialPageDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Sprite.h"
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
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart("layout_clearcp_menu")
                                  ? _mainPlayer->playerOfPart("layout_clearcp_menu")
                                  : nullptr;
    if (!layout)
        return true;
    layout->setCascadeOpacityEnabled(true);
    if (const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_SERIAL_CLEAR, true))
        CommonUtil::setEndDateToDialog(layout, campaign->getEndDate(), "ui_dummy_systemfont", 28);
    AnimationPartSprite* area = layout->spriteOfPart("ui_dummy_area");
    AnimationPartSprite* holder = layout->spriteOfPart("scroll_area");
    if (!area || !holder)
        return true;
    engine::Size viewSize = area->getContentSize();
    auto* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tuto_clear_cp.png")) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame);
        picture->setCascadeOpacityEnabled(true);
        picture->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(picture);
        container->setContentSize(picture->getContentSize());
    }
    const engine::Size contentSize = container->getContentSize();
    if (contentSize.width < viewSize.width)
        viewSize.width = contentSize.width;
    _scrollView = engine::ui::ScrollView::create(viewSize, container);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    _scrollView->setCascadeOpacityEnabled(true);
    _scrollView->setPosition(engine::Vec2(0, -viewSize.height));
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(_scrollView);
    // The top of the picture shows first.
    _scrollView->setContentOffset(engine::Vec2(0, -(contentSize.height - viewSize.height)));
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void ClearCPTutorialPageDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    if (_scrollBar)
        _scrollBar->refresh();
}
