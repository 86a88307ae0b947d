#pragma once
// The base of the gacha's own dialogs: the collection animation file, and the
// counter of the gacha points a draw earned, which counts up from the points
// before the draw once the dialog has opened.

#include "UI/BaseDialog.h"

class NumberSpriteCell;

class GachaBaseDialog : public BaseDialog
{
  public:
    static constexpr const char* SSBP_PATH = "ui/ui_pmlist.ssbp";
    static constexpr const char* DATA_KEY = "ui_pmlist";
    /// The highest gacha-point count shown.
    static constexpr int GACHA_POINT_SHOWN_MAX = 999;

    std::string getSsbpPath() override { return SSBP_PATH; }
    std::string getDataKey() override { return DATA_KEY; }
    /// Tappable, then the points counter counts up to my points.
    void opened() override;

    /// The counter of the last draw's points (hidden when it earned none); null until made.
    [[nodiscard]] NumberSpriteCell* getGachaPointCell() const { return _gachaPointCell; }

  protected:
    GachaBaseDialog() = default;
    /// Shows the points before the draw and the point draw's price, or hides the panel when the draw
    /// earned no points.
    void initGachaPoint();

    NumberSpriteCell* _gachaPointCell = nullptr;
};
