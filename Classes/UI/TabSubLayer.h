#pragma once
// One page of a tabbed dialog: a layer working on the nested player of the
// page's part, so the page's content lives in the dialog's animation. A page
// never claims touches (its dialog does).

#include "UI/UIBaseLayer.h"

#include <string>

class TabSubLayer : public UIBaseLayer
{
  public:
    /// A page on the player (not owned: the dialog's); null when init fails.
    static TabSubLayer* createWithPlayer(AnimationPlayer* player);

    /// Base layer, then the player becomes the page's main player.
    virtual bool initWithPlayer(AnimationPlayer* player);
    /// Refreshes the page's content.
    virtual void updateData() {}
    /// The page's tab was chosen.
    virtual void changeTab() {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    [[nodiscard]] const std::string& getPagePart() const { return _pagePart; }
    void setPagePart(const std::string& part) { _pagePart = part; }

  protected:
    TabSubLayer() = default;

  private:
    std::string _pagePart;
};
