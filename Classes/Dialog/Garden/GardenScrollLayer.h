#pragma once
// The flowerbeds of one character's garden, in a view that scrolls both ways:
// the road between the cells, each cell grown, open or locked in its material's
// colour with the mark of its reward, and a button on every cell still to grow
// that asks the garden to confirm it ("event_ConfirmGarden").

#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

class AnimationPlayer;
class GardeningTreeMast;

class GardenScrollLayer : public engine::Layer, public engine::ui::ScrollViewDelegate
{
  public:
    /// The view and its content, pixels.
    static constexpr float VIEW_WIDTH = 750;
    static constexpr float VIEW_HEIGHT = 836;
    static constexpr float CONTENT_WIDTH = 1242;
    static constexpr float CONTENT_HEIGHT = 1670;
    /// Distances between cells, pixels.
    static constexpr float STEP_WIDTH = 246;
    static constexpr float LINE_HEIGHT = 150;

    /// Null when init fails.
    static GardenScrollLayer* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId);

    /// Rebuilds every cell and the road.
    void setFlowerbed();
    void updateFlowerbed() { setFlowerbed(); }
    /// Hides the reward and badge marks of a cell.
    void hideFlowerbed(int lineNo, int stepNo);
    /// Plays the growth effect on the cell, then runs done once.
    void gardeningEffect(int pomuId, int lineNo, int stepNo, std::function<void()> done);

    /// The character's tree row of a cell, or null.
    [[nodiscard]] static const GardeningTreeMast* getGardeningTreeMast(int pomuId, int lineNo, int stepNo);
    /// The row of a cell in a list of rows, or null.
    [[nodiscard]] static const GardeningTreeMast*
    getGardeningTreeMast(const std::vector<const GardeningTreeMast*>& rows, int lineNo, int stepNo);

    /// Where a cell's centre sits in the flowerbed node.
    [[nodiscard]] static engine::Vec2 cellPosition(int lineNo, int stepNo);
    /// The player of a cell (its tag is line x 5 + step), or null.
    [[nodiscard]] AnimationPlayer* getFlowerbedPlayer(int lineNo, int stepNo) const;
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] engine::Node* getRoadNode() const { return _roadNode; }
    [[nodiscard]] engine::Node* getFlowerbedNode() const { return _flowerbedNode; }

    void scrollViewDidScroll(engine::ui::ScrollView* /*view*/) override {}

  protected:
    GardenScrollLayer() = default;

  private:
    void addRoad(int lineNo, int stepNo, bool reached);
    void addFlowerbed(const GardeningTreeMast& row, int lineNo, int stepNo);

    int _pomuId = 0;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _roadNode = nullptr;
    engine::Node* _flowerbedNode = nullptr;
};
