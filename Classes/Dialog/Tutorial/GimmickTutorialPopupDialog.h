#pragma once
// The help page of one gimmick: one tall picture in a vertical scroll view, its top shown first, with a scroll
// bar when it is taller than the view. On an event map the event's own sheet is preferred, on the dinner map
// the dinner one. The sheet stays loaded as long as the page.

#include "Dialog/Tutorial/GimmickTutorialBaseDialog.h"
#include "Game/Pomu/PomuBase.h"

#include <string>

namespace engine {
class Sprite;
}

class GimmickTutorialPopupDialog : public GimmickTutorialBaseDialog
{
  public:
    /// The page of a gimmick; null when init fails.
    static GimmickTutorialPopupDialog* createWithGimmickId(const GimmickId& gimmickId);
    bool initWithGimmickId(const GimmickId& gimmickId);
    ~GimmickTutorialPopupDialog() override;

    std::string getLayoutName() override { return "dlg_tuto_gi_dlg_tuto_gi_page_1"; }
    /// Loads the page's sheet and builds the scrolled picture.
    void onEnter() override;

    [[nodiscard]] GimmickId getGimmickId() const { return _gimmickId; }
    /// The sheet in use ("ui_tuto_gi_%05d" with its "_<event id>" or "_di" when one of those loaded); empty
    /// before the page entered the scene.
    [[nodiscard]] const std::string& getSheetName() const { return _sheetName; }

  protected:
    GimmickTutorialPopupDialog() = default;
    std::string getMotionName() override { return "tuto_gi_page"; }

  private:
    /// Loads "ui/texture/<sheet>.plist"; true when it loaded.
    static bool loadSheet(const std::string& sheet);
    void initScrollView(engine::Sprite* picture);

    GimmickId _gimmickId = 0;
    std::string _sheetName;
};
