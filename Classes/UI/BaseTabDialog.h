#pragma once
// A dialog that shows one page at a time behind a row of tab buttons; pages
// are kept by tab-button part name.

#include "UI/BaseDialog.h"
#include "UI/TabSubLayer.h"
#include "engine/RefPtr.h"

#include <map>
#include <string>

class BaseTabDialog : public BaseDialog
{
  public:
    bool init() override;

    /// Each tabbed dialog makes its tabs here.
    virtual void createTab() = 0;
    /// Shows the page of the tab button, disables its button and enables the others.
    virtual void changeTab(const std::string& tabButtonPart);

    /// Records the page under the tab button, makes the button switch to it and adds the page.
    void makeTab(const std::string& tabButtonPart, const std::string& pagePart, TabSubLayer* page);
    /// The player holding the tab buttons and page parts (null: the main player).
    void setTabPlayer(AnimationPlayer* player) { _tabPlayer = player; }
    [[nodiscard]] const std::map<std::string, TabSubLayer*>& getTabs() const { return _tabs; }

  protected:
    BaseTabDialog() = default;
    [[nodiscard]] AnimationPlayer* tabPlayer() const { return _tabPlayer ? _tabPlayer : _mainPlayer; }

    std::map<std::string, TabSubLayer*> _tabs;
    AnimationPlayer* _tabPlayer = nullptr;
};
