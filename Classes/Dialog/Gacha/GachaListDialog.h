#pragma once
// The list of the banners of every gacha open now, so the player can jump to a
// gacha page without paging. Tapping the banner of a gacha still open hands its
// id to the callback and closes the dialog with 0.

#include "UI/UiListBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class GachaBannerData;

class GachaListDialog : public UiListBaseDialog
{
  public:
    using Callback = std::function<void(int gachaId)>;

    /// Row size of the banner list, pixels.
    static constexpr float ROW_WIDTH = 600.0f;
    static constexpr float ROW_HEIGHT = 150.0f;

    /// A dialog listing the banners open now; null when its build fails.
    static GachaListDialog* createWithCallback(const Callback& callback);
    bool initWithCallback(const Callback& callback);
    ~GachaListDialog() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The banners listed, in list order (owned by the notice holder).
    [[nodiscard]] const std::vector<GachaBannerData*>& getBannerList() const { return _banners; }

    /// The open banners worth listing, in the list's order: gacha types 6, 4, 5, 3, 1, 11, 2, then any
    /// other, each by gacha id, greatest first; beginner banners only while a beginner gacha is open and
    /// spotlight banners only while something is left to win.
    [[nodiscard]] static std::vector<GachaBannerData*> makeBannerList();

  protected:
    GachaListDialog() = default;
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_gachalist"; }
    std::string getMotionName() override { return "dlg_gachalist"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    Callback _callback;
    std::vector<GachaBannerData*> _banners;
};
