/*
 * Turns touches into button presses for a list of part sprites. A touch that begins on a
 * qualifying button puts the menu into TRACKING, and moves shift the selection to whatever button
 * is under the finger. Lifting activates the selected button, while cancelling or leaving the
 * scene only drops the pressed look. Handlers may rebuild or clear the list at any point, so
 * _selected and _touched are read through listedOrNull again after each callback.
 */
#include "UI/Player/SS5Menu.h"

#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cstdio>

SS5Menu* SS5Menu::create()
{
    auto* menu = new SS5Menu();
    if (!menu->initMenu()) {
        // Not autoreleased yet, so a failed menu is deleted directly.
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// The listener's callbacks capture a raw this, so it must be gone from the dispatcher before the
// menu is.
SS5Menu::~SS5Menu()
{
    if (_listener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
}

bool SS5Menu::initMenu()
{
    engine::Director* director = engine::Director::getInstance();
    engine::Size win = director->getWinSize();
    setContentSize(win);
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Vec2{0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    _listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    _listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    _listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}

std::string SS5Menu::getDescription() const
{
    char text[64];
    std::snprintf(text, sizeof text, "<SS5Menu | Tag = %d>", getTag());
    return text;
}

// Only lists the button; it does not become a child node of the menu. The order matters, as
// getItemForTouch searches from the end.
void SS5Menu::addChild(AnimationPartSprite* sprite)
{
    if (!sprite)
        return;
    const auto listed = std::find(_items.begin(), _items.end(), sprite);
    if (listed != _items.end())
        _items.erase(listed);
    _items.emplace_back(sprite);
}

void SS5Menu::clearChild()
{
    // Holds the sprite while the list is emptied. If a touch began on A and slid to B, B stays
    // listed and A hears nothing more unless it is added again.
    engine::RefPtr<AnimationPartSprite> kept(getSelectedItem());
    _items.clear();
    if (kept)
        _items.push_back(kept);
}

void SS5Menu::clearChildForce()
{
    // _selected, _touched and _state are left alone, so adding the same sprite again lets it go on
    // with the touch.
    _items.clear();
}

// The membership test is what silences a cleared button: the pointer is still held, but callers
// get null until the sprite is listed again.
AnimationPartSprite* SS5Menu::listedOrNull(const engine::RefPtr<AnimationPartSprite>& item) const
{
    if (!item || std::find(_items.begin(), _items.end(), item) == _items.end())
        return nullptr;
    return item.get();
}

void SS5Menu::forgetTouch()
{
    _selected.reset();
    _touched.reset();
    // Without the return to WAITING, onTouchBegan would refuse every later touch.
    _state = State::WAITING;
}

void SS5Menu::removeChild(engine::Node* node, bool cleanup)
{
    // Only the selection is dropped; the item list and _touched keep their entries.
    if (node && node == _selected.get())
        _selected.reset();
    engine::Layer::removeChild(node, cleanup);
}

bool SS5Menu::qualifies(AnimationPartSprite* item, engine::Touch* touch) const
{
    // A part sprite dropped from its player (the player moved to another pack) is still listed but no
    // longer on screen; it must not take touches at the place it used to be.
    if (!item->isVisible() || !item->buttonEnabled || !item->isRunning())
        return false;
    AnimationPlayer* player = item->getPlayer();
    if (!player)
        return false;
    ss::PartState area;
    // The touch area comes from the part "_hit_area" of the button's own player; a button without
    // that part never qualifies.
    if (!player->getPartState(area, "_hit_area"))
        return false;
    ss::CustomSprite* hit = player->getPartSprite("_hit_area");
    if (!hit)
        return false;
    engine::Vec2 location = touch->getLocation();
    // A positive radius makes the area a circle, measured in world space. With radius 30 around
    // (100, 100), a touch at (118, 124) is exactly 30 away and still counts.
    if (area.boundingRadius > 0) {
        engine::Vec2 origin = hit->convertToWorldSpaceAR(engine::Vec2{0, 0});
        return location.distance(origin) <= area.boundingRadius;
    }
    // Otherwise the area is a rectangle in the part's own space, edges included: with width 80,
    // local x 80 hits and 81 misses.
    engine::Vec2 local = hit->convertToNodeSpace(location);
    return local.x >= 0 && local.y >= 0 && local.x <= area.width && local.y <= area.height;
}

AnimationPartSprite* SS5Menu::getItemForTouch(engine::Touch* touch)
{
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (qualifies(it->get(), touch))
            return it->get();
    return nullptr;
}

bool SS5Menu::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // One touch at a time: a second finger is refused while the first is tracked.
    if (_state == State::TRACKING || !isVisible() || !_enabled || !isRunning())
        return false;
    // isVisible tells only of the node itself, so a hidden ancestor has to be looked for up the
    // tree.
    for (engine::Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    // An origin of (50, 100) and a size of 200 by 300 accept x from 50 to 250 and y from 100 to
    // 400. The pointer is not held, so it must be cleared before its node is destroyed.
    if (clipNode) {
        engine::Vec2 origin = clipNode->convertToWorldSpace(engine::Vec2{0, 0});
        engine::Size size = clipNode->getContentSize();
        engine::Vec2 p = touch->getLocation();
        if (p.x < origin.x || p.y < origin.y || p.x > origin.x + size.width || p.y > origin.y + size.height)
            return false;
    }
    AnimationPartSprite* item = getItemForTouch(touch);
    if (!item)
        return false;
    // State and selection are set before the handler runs, so a clearChild inside it keeps this
    // button.
    _state = State::TRACKING;
    _selected = item;
    _touched = item;
    // A handler may release the last outside hold on the menu; this one lasts until the method
    // returns.
    engine::RefPtr<SS5Menu> keep(this);
    // Copied: the handler may rebuild the button, which replaces it.
    if (auto began = item->onTouchBegan)
        began(touch, event);
    // Asked again because the handler may have cleared the button, which then gets no pressed
    // look.
    if (engine::RefPtr<AnimationPartSprite> selected = getSelectedItem())
        selected->selectedButton();
    return true;
}

// The selection follows the finger, but the move callback still goes to the button the touch began
// on. After a slide from A to B, B looks pressed and A's onTouchMoved is called. Off all buttons,
// current is null and nothing is selected.
void SS5Menu::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    engine::RefPtr<SS5Menu> keep(this);
    engine::RefPtr<AnimationPartSprite> current(getItemForTouch(touch));
    if (current != _selected) {
        // One cleared and not made again is left without a word: it is no button now.
        if (engine::RefPtr<AnimationPartSprite> old = getSelectedItem()) {
            old->unselectedButton(current.get());
            old->endUnselectedButton();
        }
        _selected = current;
        if (_selected)
            _selected->selectedButton();
    }
    if (engine::RefPtr<AnimationPartSprite> touched = getTouchedItem())
        if (auto moved = touched->onTouchMoved)
            moved(touch, event);
}

// The end callback goes to the button the touch began on, the activation to the one under the
// finger at the last move. The pressed look is taken off before activateButton, whose handler may
// change the list.
void SS5Menu::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    engine::RefPtr<SS5Menu> keep(this);
    if (engine::RefPtr<AnimationPartSprite> touched = getTouchedItem())
        if (auto ended = touched->onTouchEnded)
            ended(touch, event);
    _touched.reset();
    if (engine::RefPtr<AnimationPartSprite> item = getSelectedItem()) {
        item->unselectedButton(nullptr);
        item->activateButton();
        // Null if the activation cleared the list by force; the closing step is then skipped.
        if (engine::RefPtr<AnimationPartSprite> still = getSelectedItem())
            still->endUnselectedButton();
    }
    // No finger, no selection: a later clearButton must not keep the button lifted from.
    forgetTouch();
}

// No activation and no touch callback: the button only loses its pressed look.
void SS5Menu::onTouchCancelled(engine::Touch*, engine::Event*)
{
    engine::RefPtr<SS5Menu> keep(this);
    if (engine::RefPtr<AnimationPartSprite> item = getSelectedItem())
        item->unselectedButton(nullptr);
    forgetTouch();
}

void SS5Menu::onExit()
{
    // Leaving the scene in mid-touch is handled like a cancel, so that the menu can take touches
    // when it is entered again.
    if (_state == State::TRACKING) {
        if (engine::RefPtr<AnimationPartSprite> item = getSelectedItem())
            item->unselectedButton(nullptr);
        forgetTouch();
    }
    engine::Layer::onExit();
}
