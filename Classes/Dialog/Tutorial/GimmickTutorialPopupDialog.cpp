/*
 * Picks one sprite sheet for a gimmick, takes a single frame out of it and shows that frame in a
 * vertical scroll view. Creation stores only the id; the sheet is chosen and loaded on entering
 * the scene, and its name is kept so that the destructor can drop the same sheet from the shared
 * caches. The scroll view also serves as the mark that the page is already built.
 */
#include "Dialog/Tutorial/GimmickTutorialPopupDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cstdio>

namespace {

// The id is padded to five digits: 301 gives "ui_tuto_gi_00301", and with the suffix "di"
// "ui_tuto_gi_00301_di".
std::string sheetOf(int gimmickId, const std::string& suffix)
{
    char name[96];
    if (suffix.empty())
        std::snprintf(name, sizeof name, "ui_tuto_gi_%05d", gimmickId);
    else
        std::snprintf(name, sizeof name, "ui_tuto_gi_%05d_%s", gimmickId, suffix.c_str());
    return name;
}

} // namespace

GimmickTutorialPopupDialog* GimmickTutorialPopupDialog::createWithGimmickId(const GimmickId& gimmickId)
{
    auto* dialog = new GimmickTutorialPopupDialog();
    if (!dialog->initWithGimmickId(gimmickId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GimmickTutorialPopupDialog::initWithGimmickId(const GimmickId& gimmickId)
{
    _gimmickId = gimmickId;
    return BaseDialog::init();
}

GimmickTutorialPopupDialog::~GimmickTutorialPopupDialog()
{
    if (_sheetName.empty())
        return;
    // The caches outlive the page, so the frames and the texture behind them are each dropped by
    // name.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/texture/" + _sheetName + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey("ui/texture/" + _sheetName + ".png");
}

bool GimmickTutorialPopupDialog::loadSheet(const std::string& sheet)
{
    return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/texture/" + sheet + ".plist");
}

void GimmickTutorialPopupDialog::onEnter()
{
    GimmickTutorialBaseDialog::onEnter();
    // Entering the scene again keeps the view built the first time.
    if (_scrollView)
        return;
    _sheetName.clear();
    const GameData* play = GameManager::getInstance()->getGameData();
    // An event map without an event id falls through to the dinner test and from there to the
    // plain sheet.
    if (play && play->isEventMap() && !play->getLastEventId().empty()) {
        const std::string sheet = sheetOf(_gimmickId, play->getLastEventId());
        if (loadSheet(sheet))
            _sheetName = sheet;
    } else if (play && play->isDinnerMap()) {
        const std::string sheet = sheetOf(_gimmickId, "di");
        if (loadSheet(sheet))
            _sheetName = sheet;
    }
    // Also reached when the event or dinner sheet did not load, as the name is set only after a
    // successful load.
    if (_sheetName.empty()) {
        _sheetName = sheetOf(_gimmickId, "");
        loadSheet(_sheetName);
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(_sheetName + ".png");
    if (frame)
        initScrollView(engine::Sprite::createWithSpriteFrame(frame));
}

// Offsets count from the lower left corner: a picture 1000 high in a view 700 high gets the offset
// -300, which brings its top edge to the top of the view.
void GimmickTutorialPopupDialog::initScrollView(engine::Sprite* picture)
{
    AnimationPlayer* layout = getLayout();
    AnimationPartSprite* area = layout ? layout->spriteOfPart("scroll_area") : nullptr;
    if (!area)
        return;
    engine::Size viewSize = area->getContentSize();
    const engine::Size contentSize = picture ? picture->getContentSize() : engine::Size(600, 700);
    // The view shrinks to a narrower picture but is never widened beyond the area.
    if (contentSize.width < viewSize.width)
        viewSize.width = contentSize.width;
    engine::Node* container = picture;
    if (!container) {
        container = engine::Node::create();
        container->setContentSize(contentSize);
    }
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->setCascadeOpacityEnabled(true);
    _scrollView = engine::ui::ScrollView::create(viewSize, container);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    _scrollView->setSwallowTouches(false);
    _scrollView->setCascadeOpacityEnabled(true);
    // The view is placed by its lower edge, so it is moved down by its own height to hang below
    // the part.
    _scrollView->setPosition(engine::Vec2(0, -viewSize.height));
    layout->addChildNode("anc_list_item", _scrollView, 0);
    // The top of the picture shows first.
    _scrollView->setContentOffset(engine::Vec2(0, -(contentSize.height - viewSize.height)));
    if (contentSize.height > area->getContentSize().height)
        _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
}
