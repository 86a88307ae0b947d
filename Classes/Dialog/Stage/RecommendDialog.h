#pragma once
// The recommendation list of the title screen: the recommend banners valid now, one picture a row, each
// opening its link when tapped. Closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"
#include "UI/ListDataSource.h"

#include "engine/ui/TableView.h"

#include <map>
#include <string>
#include <vector>

class BannerData;
class ListLayer;

class RecommendDialog : public BannerBaseDialog
{
  public:
    /// Seconds a banner tap blocks the next one.
    static constexpr float TAP_BLOCK_SECONDS = 1.0f;

    /// A new list; null when init fails.
    static RecommendDialog* create();
    bool init() override;
    [[nodiscard]] std::string getLayoutName() override { return "dlg_recommend"; }
    /// Fetches the banner pictures, then lists the banners.
    void initIndexView() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The banners listed (the holder's records, not owned); one list in the process.
    [[nodiscard]] static std::vector<BannerData*>& getBannerList();
    /// The local file of a banner picture: made here from the picture's URL, inside the download
    /// directory; empty for an empty or unusable URL.
    [[nodiscard]] static std::string localPathOf(const std::string& url);
    /// The pictures to fetch: URL -> local file, banners without a picture URL left out.
    [[nodiscard]] static std::map<std::string, std::string> makeDownloadMap(const std::vector<BannerData*>& banners);

    [[nodiscard]] ListLayer* getList() const { return _list; }

  protected:
    RecommendDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_recommend.ssbp"; }
    std::string getDataKey() override { return "ui_recommend"; }
    std::string getSsaeName() override { return "anm_dlg_recommend"; }
    std::string getMotionName() override { return "dlg_recommend"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    ListLayer* _list = nullptr;
};

/// The rows of the recommendation list: 600 x 200 each.
class BannerListDataSource : public ListDataSource
{
  public:
    static constexpr float CELL_WIDTH = 600.0f;
    static constexpr float CELL_HEIGHT = 200.0f;

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
};
