#pragma once
// The line-up of one gacha: its characters two to a row, each with its rate, its
// new or event badge, whether I own it and whether its skill is at its maximum;
// kinds with an explanation get a header or a footer row. The ruby, coin and
// event gachas can be re-sorted. Tapping a character opens its detail dialog.

#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class GachaLineupMast;

class GachaInfoDialog : public UiListBaseDialog
{
  public:
    /// Row kinds of the list.
    enum RowKind : int {
        ROW_ONE = 4,
        ROW_TWO = 5,
        ROW_FOOTER = 6,
        ROW_BEGINNER_HEADER = 7,
        ROW_SPOTLIGHT_HEADER = 9,
        ROW_START_HEADER = 10,
    };
    /// One row: its kind and up to two characters (copies owned by the row).
    struct Row
    {
        int kind = ROW_ONE;
        std::unique_ptr<GachaLineupMast> left;
        std::unique_ptr<GachaLineupMast> right;
        bool leftOwned = false;
        bool rightOwned = false;
    };
    /// Width of every row and the height of a character row, pixels; the half a touch picks a slot by.
    static constexpr float ROW_WIDTH = 580.0f;
    static constexpr float CHARACTER_ROW_HEIGHT = 84.0f;
    static constexpr float SLOT_WIDTH = 290.0f;

    /// A dialog of the gacha of the kind; the featured character (0 none) is kept. Null when the build
    /// fails.
    static GachaInfoDialog* createWithGachaData(int gachaType, int gachaId, int featuredPomuId);
    bool initWithGachaData(int gachaType, int gachaId, int featuredPomuId);
    ~GachaInfoDialog() override;

    /// Rebuilds the rows from the line-ups of the kind for this gacha, in the current sort order.
    void updateList(int gachaType);
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The motion and layout name of the dialog.
    [[nodiscard]] virtual std::string getLayoutName();
    [[nodiscard]] int getGachaId() const { return _gachaId; }
    [[nodiscard]] int getGachaType() const { return _gachaType; }
    [[nodiscard]] int getSortId() const { return _sortId; }
    [[nodiscard]] const std::vector<std::unique_ptr<Row>>& getRows() const { return _rows; }

    /// Row height of a row kind, pixels.
    [[nodiscard]] static float rowHeight(int rowKind);
    /// The slot (0 left, 1 right) a point of a row lies in, -1 for none.
    [[nodiscard]] static int slotAt(const engine::Vec2& point);

  protected:
    GachaInfoDialog() = default;
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_pmlist_info"; }
    std::string getMotionName() override { return getLayoutName(); }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void initSortButton();
    void drawSortLabel();
    void openDetail(int pomuId);

    int _gachaId = 0;
    int _gachaType = 0;
    int _featuredPomuId = 0;
    int _sortId = 0;
    std::vector<std::unique_ptr<Row>> _rows;
};
