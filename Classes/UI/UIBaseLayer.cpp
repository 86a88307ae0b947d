/*
 * Gives a screen layer its touch claiming, its placement relative to the main player, and its
 * scrolling lists. init registers one touch listener whose callbacks go to the virtual onTouch
 * methods; the destructor unregisters it. The createListLayer overloads settle the player, part
 * names and cell gap, then hand over to hangListLayer, which records the data source and attaches
 * the list to an animation part. Sources collect in _listDataSources until destruction, and
 * adjustListLayer can stretch a finished list for tall screens.
 */
#include "UI/UIBaseLayer.h"

#include "App/GameManager.h"
#include "UI/ListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>

UIBaseLayer::~UIBaseLayer()
{
    // hangListLayer stores a pointer at most once and leaves out the layer itself, so this loop
    // frees each source exactly once.
    for (ListDataSource* source : _listDataSources)
        delete source;
    // Null when the base init failed. Otherwise the listener must go, because its callbacks hold a
    // raw pointer to this layer.
    if (_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool UIBaseLayer::init()
{
    if (!engine::Layer::init())
        return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    // The four callbacks call virtual methods, so a subclass changes touch handling by overriding
    // them, without registering a listener of its own.
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _touchListener.get(), this);
    // Drawing state is rebuilt on the next draw after the app comes back from the background.
    _eventManager.addListener("event_EnterForeground", [this](engine::EventCustom*) {
        // The player is looked up when the event arrives, so one built after init is handled too.
        if (_mainPlayer)
            _mainPlayer->releaseAllShaderProgramState();
    });
    return true;
}

bool UIBaseLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void UIBaseLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void UIBaseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void UIBaseLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

engine::Size UIBaseLayer::getTopPartGap() const
{
    engine::Vec2 gap = UIManager::getInstance()->getTopPartGap();
    return engine::Size(gap.x, gap.y);
}

void UIBaseLayer::adjustPositionTop(const std::string& part)
{
    UIManager::getInstance()->adjustPositionTop(_mainPlayer, part);
}

void UIBaseLayer::adjustPositionBottom(const std::string& part)
{
    UIManager::getInstance()->adjustPositionBottom(_mainPlayer, part);
}

// The createListLayer overloads without a size part measure through this virtual method, so a
// subclass can change their list size here; the named-part overload is not virtual.
engine::Size UIBaseLayer::getListWndSize(AnimationPlayer* player)
{
    return getListWndSize(player, "scroll_area");
}

engine::Size UIBaseLayer::getListWndSize(AnimationPlayer* player, const std::string& sizePart)
{
    ss::PartState state;
    if (!player || !player->getPartState(state, sizePart))
        return engine::Size(DEFAULT_LIST_SIZE, DEFAULT_LIST_SIZE);
    return engine::Size(state.width, state.height);
}

ListLayer* UIBaseLayer::createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                                        engine::ui::ScrollView::Direction direction, AnimationPlayer* player)
{
    // Filled in before measuring: a null player would give the list the fallback size of 500 x
    // 500.
    if (!player)
        player = _mainPlayer;
    return hangListLayer(delegate, dataSource, direction, "anc_list_item", getListWndSize(player), player,
                         0.0f);
}

ListLayer* UIBaseLayer::createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                                        engine::ui::ScrollView::Direction direction, AnimationPlayer* player,
                                        float cellGap)
{
    if (!player)
        player = _mainPlayer;
    return hangListLayer(delegate, dataSource, direction, "anc_list_item", getListWndSize(player), player,
                         cellGap);
}

ListLayer* UIBaseLayer::createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                                        engine::ui::ScrollView::Direction direction,
                                        const std::string& anchorPart, const std::string& sizePart,
                                        AnimationPlayer* player, float cellGap)
{
    if (!player)
        player = _mainPlayer;
    return hangListLayer(delegate, dataSource, direction, anchorPart, getListWndSize(player, sizePart),
                         player, cellGap);
}

ListLayer* UIBaseLayer::hangListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                                      engine::ui::ScrollView::Direction direction,
                                      const std::string& anchorPart, const engine::Size& viewSize,
                                      AnimationPlayer* player, float cellGap)
{
    // The layer may be its own data source; it must never delete itself. Every source given is kept
    // until the layer goes, as an earlier list may still read its own.
    if (dataSource && dataSource != dynamic_cast<ListDataSource*>(this) &&
        std::find(_listDataSources.begin(), _listDataSources.end(), dataSource) == _listDataSources.end())
        _listDataSources.push_back(dataSource);
    // An outside source is already recorded by now, so the layer owns it even when null is
    // returned below; the caller must not delete it.
    AnimationPartSprite* anchor = player ? player->spriteOfPart(anchorPart) : nullptr;
    if (!anchor)
        return nullptr;
    anchor->setCascadeOpacityEnabled(true);
    ListLayer* list = ListLayer::create(dataSource, viewSize, direction, cellGap);
    if (!list)
        return nullptr;
    list->setAnchorPoint(engine::Vec2(0, 0));
    // With its anchor at the bottom left, lowering the list by its own height puts its top edge on
    // the anchor part: a height of 600 spans y -600 to 0.
    list->setPosition(0, -viewSize.height);
    list->setDelegate(delegate);
    list->setCascadeOpacityEnabled(true);
    anchor->addChild(list);
    return list;
}

void UIBaseLayer::adjustListLayer(ListLayer* list)
{
    if (!list)
        return;
    const engine::Size gap = getTopPartGap();
    const engine::Rect rect = GameManager::getInstance()->getDisplayRect();
    const engine::Size view = list->getViewSize();
    const engine::Vec2 pos = list->getPosition();
    // Adds the overhang at the top and at the bottom: a gap of 145 and an origin of -145 give 290.
    // A list at y -800 with height 800 then moves to -1090 and grows to 1090, so its top stays at
    // 0.
    const float grow = gap.height - rect.origin.y;
    list->setPosition(pos.x, pos.y - grow);
    list->setViewSize(engine::Size(view.width, view.height + grow));
    // Called after the resize so that it works with the new view height.
    list->adjustCellPositions();
}

void UIBaseLayer::callFuncAfterDelay(float seconds, std::function<void()> function)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(std::move(function)), nullptr));
}
