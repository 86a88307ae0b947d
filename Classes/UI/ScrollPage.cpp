/*
 * Puts a tall content into a vertical scroll view on a part of a page. pageOf finds the page's
 * player, makePictureContainer can supply the content, and hang joins the two. The content must
 * have its size before hang, which works out width and start position from it.
 */
#include "UI/ScrollPage.h"

#include "UI/Player/AnimationPlayer.h"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

AnimationPlayer* ScrollPage::pageOf(AnimationPlayer* dialog, const std::string& part)
{
    // The part's sprite is checked before its player is asked for.
    AnimationPlayer* page = dialog && dialog->spriteOfPart(part) ? dialog->playerOfPart(part) : nullptr;
    if (page)
        page->setCascadeOpacityEnabled(true);
    return page;
}

engine::Node* ScrollPage::makePictureContainer(const std::string& frame)
{
    engine::Node* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        return container;
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(picture);
        container->setContentSize(picture->getContentSize());
    }
    return container;
}

engine::ui::ScrollView* ScrollPage::hang(AnimationPlayer* page, const std::string& part, engine::Node* content,
                                         engine::Size view, engine::ui::ScrollViewDelegate* delegate)
{
    if (!page || !content || !page->spriteOfPart(part))
        return nullptr;
    // The size also fixes the start position below: a content 900 high in a view of 400 starts at
    // y -500, one of 300 at +100, so both tops meet the view's.
    const engine::Size size = content->getContentSize();
    if (size.width < view.width)
        view.width = size.width;
    engine::ui::ScrollView* scroll = engine::ui::ScrollView::create(view, content);
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(false);
    scroll->setDelegate(delegate);
    // Lowered by its own height, the view has its top edge at the part's origin.
    scroll->setPosition(engine::Vec2(0, -view.height));
    scroll->setCascadeOpacityEnabled(true);
    page->addChildNode(part, scroll, 0);
    // The top first, also for a content shorter than the view.
    content->setPosition(engine::Vec2(0, -(size.height - view.height)));
    return scroll;
}
