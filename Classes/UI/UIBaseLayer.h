#pragma once
// The layer every window, dialog and tab page derives from: the names of the
// screen's animation file, its main player, the layer's own event-bus
// listeners, and a touch listener that makes the screen opaque to touches (the
// topmost window claims every touch, so nothing drawn below it sees one). It
// also builds the scrolling lists a screen shows inside a part of its animation.
// Main thread only.

#include "Core/EventManager.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <functional>
#include <string>
#include <vector>

class AnimationPlayer;
class ListDataSource;
class ListLayer;

class UIBaseLayer : public engine::Layer
{
  public:
    /// View size of a list whose size part is missing, in pixels.
    static constexpr float DEFAULT_LIST_SIZE = 500.0f;

    ~UIBaseLayer() override;

    /// Claims every touch, so windows below never see it.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    /// How far the visible area reaches beyond the 750 x 1334 design size (pixels).
    [[nodiscard]] engine::Size getTopPartGap() const;
    /// Moves a part of the main player by the top gap, or by the visible area's origin.
    void adjustPositionTop(const std::string& part);
    void adjustPositionBottom(const std::string& part);

    /// The size of the player's part "scroll_area" (pixels); 500 x 500 without that part.
    virtual engine::Size getListWndSize(AnimationPlayer* player);
    /// The same for a named part.
    [[nodiscard]] engine::Size getListWndSize(AnimationPlayer* player, const std::string& sizePart);

    /// A list hung below the part "anc_list_item" of the player (the main player when null); null when
    /// the anchor part is missing. A data source other than this layer is owned by the layer from now on.
    ListLayer* createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                               engine::ui::ScrollView::Direction direction, AnimationPlayer* player);
    ListLayer* createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                               engine::ui::ScrollView::Direction direction, AnimationPlayer* player,
                               float cellGap);
    /// The same below a named anchor part, sized by a named size part.
    ListLayer* createListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                               engine::ui::ScrollView::Direction direction, const std::string& anchorPart,
                               const std::string& sizePart, AnimationPlayer* player, float cellGap);
    /// Stretches a list downwards over the extra height of a tall screen; its top edge stays.
    void adjustListLayer(ListLayer* list);

    /// Runs the function after a delay (seconds) as an action of this layer: it never runs once the
    /// layer's actions have stopped (the layer was removed).
    void callFuncAfterDelay(float seconds, std::function<void()> function);

    [[nodiscard]] const std::string& getSsbpPathName() const { return _ssbpPath; }
    [[nodiscard]] const std::string& getDataKeyName() const { return _dataKey; }
    [[nodiscard]] const std::string& getSsaeNameValue() const { return _ssaeName; }
    [[nodiscard]] const std::string& getMotionNameValue() const { return _motionName; }
    /// The ssae name, "/" and the motion name: what the main player plays.
    [[nodiscard]] const std::string& getAnimationName() const { return _animationName; }
    /// The screen's main player (a child of the layer), or null until one is built.
    [[nodiscard]] AnimationPlayer* getMainPlayer() const { return _mainPlayer; }
    /// The layer's own event-bus listeners; they go with the layer.
    [[nodiscard]] EventManager& getEventManager() { return _eventManager; }
    [[nodiscard]] engine::EventListenerTouchOneByOne* getTouchListener() const
    {
        return _touchListener.get();
    }
    /// The data source of the last list made with an outside source, or null (owned by the layer).
    [[nodiscard]] ListDataSource* getListDataSource() const
    {
        return _listDataSources.empty() ? nullptr : _listDataSources.back();
    }

  protected:
    UIBaseLayer() = default;
    bool init() override;

    std::string _ssbpPath;
    std::string _dataKey;
    std::string _ssaeName;
    std::string _motionName;
    std::string _animationName;
    AnimationPlayer* _mainPlayer = nullptr;
    EventManager _eventManager;
    /// The list data sources given to createListLayer, owned by the layer.
    std::vector<ListDataSource*> _listDataSources;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;

  private:
    ListLayer* hangListLayer(engine::ui::TableViewDelegate* delegate, ListDataSource* dataSource,
                             engine::ui::ScrollView::Direction direction, const std::string& anchorPart,
                             const engine::Size& viewSize, AnimationPlayer* player, float cellGap);
};
