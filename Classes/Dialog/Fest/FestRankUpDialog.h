#pragma once
// The festival rank-up: after a festival stage raised my place, my card moves up the current term's
// ranking. The ranking shows with a blank row at my new place; a rise into the top three moves the card
// over the first rows, a rise near the bottom of the hundred over the last rows, any other rise scrolls
// the list from my old place to the blank row. Every move is eased over 60 frames; half a second later the
// close button (0) takes taps. Without my new place in the term's ranking (the term's result gone, or no
// entry at that place) the list shows no blank row and stays at its start.

#include "Data/FestRankingData.h"
#include "UI/UiListBaseDialog.h"
#include "UI/_ListDataSource.h"

#include <memory>
#include <string>
#include <vector>

class FestRankUpDialog : public UiListBaseDialog
{
  public:
    /// The rows of the animated ranking: copies of the term's entries, the blank row at my new place.
    class FestRankUpDataSource : public _ListDataSource
    {
      public:
        ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
        engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
        {
            return engine::Size(580, CELL_HEIGHT);
        }
        std::string getDataKey() override { return "ui_menu_fes"; }
        std::string getAnmName(ssize_t idx) override;
        void playerSetting(AnimationPlayer* player, ssize_t idx) override;
    };

    static constexpr float CELL_HEIGHT = 120.0f;
    /// Frames of each move, and the ease rate.
    static constexpr int MOVE_FRAMES = 60;
    static constexpr float EASE_RATE = 5.0f;
    /// Seconds after a move before the close button takes taps.
    static constexpr float END_DELAY = 0.5f;
    /// The card's y at places 1 to 5 and at places 95 to 99.
    static constexpr float TOP_CARD_Y[5] = {263, 145, 27, -91, -209};
    static constexpr float BOTTOM_CARD_Y[5] = {209, 91, -27, -151, -323};

    /// A new dialog from the previous to the new rank; null when init fails.
    static FestRankUpDialog* createWithRank(int previousRank, int newRank);
    ~FestRankUpDialog() override;
    virtual bool initWithRank(int previousRank, int newRank);

    engine::ui::TableView* makeListLayer() override;
    /// Rebuilds the rows and runs the animation, then refreshes the scroll bar.
    virtual void updateData();
    /// Rebuilds the animated rows; true reloads the table, false redraws its rows; then animates.
    virtual void updateList(bool reload);
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void opened() override;
    /// Whether the rank-up is still moving.
    [[nodiscard]] bool isAnimating() const { return _animating; }

    [[nodiscard]] int getPreviousRank() const { return _previousRank; }
    [[nodiscard]] int getNewRank() const { return _newRank; }
    [[nodiscard]] int getTerm() const { return _term; }
    /// My card, or null.
    [[nodiscard]] AnimationPlayer* getCard() const { return _card; }
    /// The row shown blank, -1 when none.
    [[nodiscard]] ssize_t getBlankRow() const { return _blankRow; }
    /// The animated rows (a null entry is the blank row).
    [[nodiscard]] static const std::vector<std::unique_ptr<FestRankingData>>& getRows() { return s_rows; }

  protected:
    FestRankUpDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_fes_rankup"; }
    std::string getMotionName() override { return "dlg_fes_rankup"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void drawCard();
    /// The content offset that puts a row in the middle of the list.
    [[nodiscard]] engine::Vec2 centreOf(ssize_t idx) const;
    /// The eased move of a node to a place, then the end of the animation.
    void moveThenEnd(engine::Node* node, const engine::Vec2& to);
    void endAnimation();

    std::string _eventId;
    int _term = 0;
    int _previousRank = 0;
    int _newRank = 0;
    AnimationPlayer* _card = nullptr;
    ssize_t _blankRow = -1;
    bool _animating = false;
    static std::vector<std::unique_ptr<FestRankingData>> s_rows;
};
