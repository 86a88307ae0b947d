#pragma once
// The touch menu of one AnimationPlayer: a layer over the window that finds the
// button under a touch (the last added first) and drives its looks and taps.
// Main thread only.

#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Event.h"

#include <string>
#include <vector>

class AnimationPartSprite;

class SS5Menu : public engine::Layer {
public:
    using engine::Layer::addChild;
    using engine::Layer::removeChild;

    static SS5Menu* create();
    ~SS5Menu() override;

    /// Appends a button (one listed already moves to the end). Items are held, so a part rebuilt away never
    /// leaves a dangling entry. A button the touch that is down began on, or is on, takes that touch back.
    void addChild(AnimationPartSprite* sprite);
    /// Drops every item except the selected one.
    void clearChild();
    /// Drops every item, the selected one too; until it is added again it hears nothing of the touch.
    void clearChildForce();
    /// The qualifying button under the touch, the last added first; null when none.
    [[nodiscard]] AnimationPartSprite* getItemForTouch(engine::Touch* touch);
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// Forgets the selection when the removed node is the selected item.
    void removeChild(engine::Node* node, bool cleanup = true) override;
    [[nodiscard]] const std::vector<engine::RefPtr<AnimationPartSprite>>& getItems() const { return _items; }
    [[nodiscard]] engine::EventListenerTouchOneByOne* getTouchListener() const { return _listener.get(); }
    /// The item under the finger, and the one the current touch began on; null when none or no longer listed.
    [[nodiscard]] AnimationPartSprite* getSelectedItem() const { return listedOrNull(_selected); }
    [[nodiscard]] AnimationPartSprite* getTouchedItem() const { return listedOrNull(_touched); }
    /// "<SS5Menu | Tag = %d>".
    [[nodiscard]] std::string getDescription() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onExit() override;

    /// When set, touches outside this node's on-screen rectangle are refused (lists set their view).
    engine::Node* clipNode = nullptr;

protected:
    SS5Menu() = default;
    bool initMenu();

private:
    enum class State { WAITING, TRACKING };
    [[nodiscard]] bool qualifies(AnimationPartSprite* item, engine::Touch* touch) const;
    [[nodiscard]] AnimationPartSprite* listedOrNull(const engine::RefPtr<AnimationPartSprite>& item) const;
    void forgetTouch();

    std::vector<engine::RefPtr<AnimationPartSprite>> _items;
    State _state = State::WAITING;
    // Held, so neither is ever a freed address that a new sprite could take. Both belong to the touch that is
    // down, not to the list: a button cleared and made again under the finger (a piece's new look) goes on
    // with the touch, while one cleared for good hears no more of it.
    engine::RefPtr<AnimationPartSprite> _selected;
    engine::RefPtr<AnimationPartSprite> _touched;
    bool _enabled = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};
