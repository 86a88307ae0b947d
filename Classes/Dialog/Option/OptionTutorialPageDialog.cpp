/*
 * Shows one help page as a picture in a scroll view. initWithPage() loads the page's own sprite
 * sheet, makePageContainer() builds the content from its frames, and the result is placed in the
 * layout part that getLayoutName() names, which a subclass may replace. The destructor unloads the
 * sheet again, so its pictures take up memory only while a page is in use.
 */
#include "Dialog/Option/OptionTutorialPageDialog.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cstdio>

namespace {

// Formats with a single number are fine too, since printf ignores surplus arguments. Names are cut
// at 63 characters.
std::string formatted(const char* format, int page, int piece = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, format, page, piece);
    return name;
}

/// The frame of the first name the cache knows, or null.
engine::SpriteFrame* frameOf(const std::string& name, const std::string& fallback)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = frames->getSpriteFrameByName(name);
    return frame ? frame : frames->getSpriteFrameByName(fallback);
}

} // namespace

OptionTutorialPageDialog* OptionTutorialPageDialog::createWithPage(int page)
{
    auto* dialog = new OptionTutorialPageDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

OptionTutorialPageDialog::~OptionTutorialPageDialog()
{
    // Only a sheet that was loaded is removed. The frames and the texture sit in two separate
    // caches, so both need clearing.
    if (!_sheetLoaded)
        return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_sheetName + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(_sheetName + ".png");
}

// Prefers one whole picture and otherwise stacks numbered pieces until the first gap. Returns null
// when neither is found. It relies on _page being set and the sheet being loaded.
engine::Node* OptionTutorialPageDialog::makePageContainer() const
{
    engine::Node* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    // The padded name is tried first: for page 7 "ui_tuto_007.png", then "ui_tuto_7.png".
    if (engine::SpriteFrame* whole = frameOf(formatted("ui_tuto_%03d.png", _page), formatted("ui_tuto_%d.png", _page))) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(whole);
        picture->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(picture);
        container->setContentSize(picture->getContentSize());
        return container;
    }
    engine::Size size;
    for (int piece = 1; piece <= MAX_PIECES; ++piece) {
        engine::SpriteFrame* frame =
            frameOf(formatted("ui_tuto_%03d-%d.png", _page, piece), formatted("ui_tuto_%d-%d.png", _page, piece));
        if (!frame)
            break;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        const float height = sprite->getContentSize().height;
        // Each new piece goes below the ones before it.
        for (engine::Node* above : container->getChildren())
            above->setPositionY(above->getPositionY() + height);
        container->addChild(sprite);
        // The heights add up, while the width is that of the last piece.
        size = engine::Size(sprite->getContentSize().width, size.height + height);
    }
    if (container->getChildren().empty())
        return nullptr;
    container->setContentSize(size);
    return container;
}

bool OptionTutorialPageDialog::initWithPage(int page)
{
    if (!BaseDialog::init())
        return false;
    _page = page;
    _sheetName = formatted("ui/texture/ui_tuto_%03d", page);
    // Must come before makePageContainer(), which finds its frames only through the cache.
    _sheetLoaded = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_sheetName + ".plist");
    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(layoutName) ? _mainPlayer->playerOfPart(layoutName) : nullptr;
    ss::PartState area;
    if (!layout || !layout->getPartState(area, "scroll_area"))
        return true;
    _container = makePageContainer();
    // Without a picture the dialog still opens, showing its layout with no scroll view.
    if (!_container)
        return true;
    const engine::Size content = _container->getContentSize();
    // The view is never wider than the picture: a content width of 500 in an area of 600 gives
    // 500.
    const engine::Size viewSize(content.width < area.width ? content.width : area.width, area.height);
    _scrollView = engine::ui::ScrollView::create(viewSize, _container);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    _scrollView->setPosition(engine::Vec2(0, -area.height));
    // The top of the page shows first.
    _container->setPosition(engine::Vec2(0, -(content.height - area.height)));
    layout->setCascadeOpacityEnabled(true);
    layout->addChildNode("anc_list_item", _scrollView, 0);
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void OptionTutorialPageDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    if (_scrollBar)
        _scrollBar->refresh();
}

void OptionTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Closing a page reports cancel, unlike the index, whose close button reports OK.
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
