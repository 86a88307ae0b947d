/*
 * Builds a help page by loading a sprite sheet, stacking its pictures in one node and putting that
 * node into a vertical scroll view. initWithPage runs these steps in a fixed order, since the
 * pictures are looked up by frame name and the view's size and start position depend on the
 * finished stack. The destructor takes the sheet out of the shared caches again.
 */
#include "Dialog/Craft/CraftTutorialPageDialog.h"

#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace {

constexpr const char* PAGE_PART = "dlg_option_tutorial_dlg_tutori_2";
constexpr int PAGE_GENERAL = 0;
constexpr int PAGE_CHEER_BONUS = 1;
constexpr int GENERAL_PICTURES = 2;

} // namespace

CraftTutorialPageDialog* CraftTutorialPageDialog::createWithPage(int page)
{
    auto* dialog = new CraftTutorialPageDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CraftTutorialPageDialog::~CraftTutorialPageDialog()
{
    // The name is empty for an unknown page, or when the base init failed before it was chosen;
    // nothing was loaded then.
    if (_sheetName.empty())
        return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_sheetName + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(_sheetName + ".png");
}

void CraftTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool CraftTutorialPageDialog::initWithPage(int page)
{
    if (!BaseDialog::init())
        return false;
    _page = page;
    // Any other page leaves the name empty, so no sheet is loaded and makePictures returns an
    // empty node.
    if (page == PAGE_GENERAL)
        _sheetName = "ui/texture/ui_tuto_craft";
    else if (page == PAGE_CHEER_BONUS)
        _sheetName = "ui/texture/ui_craft_bonus_tuto";
    // Has to come before makePictures, which finds its pictures in this cache.
    if (!_sheetName.empty())
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_sheetName + ".plist");

    AnimationPlayer* panel =
        _mainPlayer && _mainPlayer->spriteOfPart(PAGE_PART) ? _mainPlayer->playerOfPart(PAGE_PART) : nullptr;
    // Without the scroll area the page shows no pictures.
    if (!panel || panel->indexOfPart("scroll_area") < 0)
        return true;
    panel->setCascadeOpacityEnabled(true);
    engine::Size view = getListWndSize(panel, "scroll_area");
    engine::Node* pictures = makePictures();
    // The stacked height also gives the start position below: pictures 1500 high in a view of 600
    // start at 600 - 1500 = -900, which puts their top at the view's top.
    const engine::Size size = pictures->getContentSize();
    // The view is never wider than the pictures; a narrower area keeps its own width.
    view.width = std::min(view.width, size.width);

    _scrollView = engine::ui::ScrollView::create(view, pictures);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    // Lowered by its own height, so that the view hangs down from the anchor part instead of
    // rising above it.
    _scrollView->setPosition(engine::Vec2(0, -view.height));
    _scrollView->setCascadeOpacityEnabled(true);
    if (AnimationPartSprite* anchor = panel->spriteOfPart("anc_list_item"))
        anchor->setCascadeOpacityEnabled(true);
    panel->addChildNode("anc_list_item", _scrollView, 0);
    // The top of the first picture shows first.
    pictures->setPosition(engine::Vec2(0, view.height - size.height));
    _scrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

// Stacks from the bottom up: each new picture goes to y 0 and pushes the earlier ones up. With
// heights 800 and 700 the first is placed at 0, then moves to 700, and the node ends 1500 high.
engine::Node* CraftTutorialPageDialog::makePictures() const
{
    engine::Node* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<std::string> names;
    if (_page == PAGE_CHEER_BONUS)
        names.emplace_back("ui_craft_bonus_tuto.png");
    if (_page == PAGE_GENERAL)
        for (int n = 1; n <= GENERAL_PICTURES; ++n)
            names.push_back(commonutil::partName("ui_craft_tuto_%d.png", n));
    engine::Size size;
    for (const std::string& name : names) {
        // The pictures that exist, up to the first missing one.
        engine::Sprite* picture = frames->getSpriteFrameByName(name) ? engine::Sprite::createWithSpriteFrameName(name)
                                                                     : nullptr;
        // A gap ends the page: if the first picture is missing, the second is not tried.
        if (!picture)
            break;
        const engine::Size own = picture->getContentSize();
        picture->setAnchorPoint(engine::Vec2(0, 0));
        picture->setPosition(engine::Vec2(0, 0));
        // Every picture above moves up by the new one's height: the first ends on top.
        for (engine::Node* above : container->getChildren())
            above->setPositionY(above->getPositionY() + own.height);
        // Added only after the loop, so the new picture is not moved by its own height.
        container->addChild(picture);
        // Heights add up, but the width is that of the last picture added.
        size = engine::Size(own.width, size.height + own.height);
    }
    container->setContentSize(size);
    return container;
}

void CraftTutorialPageDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    // The delegate is set before the bar is created, so a scroll reported in between finds none.
    if (_scrollBar)
        _scrollBar->refresh();
}
