#pragma once
// The rows of the gift box: per gift its receive or send-back button, its icon, its sender, three lines of
// text and the time left. The rows read the box's sorted list as last built (PlayerInfo), which never holds
// a gift the box has let go.

#include "UI/_ListDataSource.h"

#include <cstdint>
#include <string>

class GiftboxData;

class GiftListDataSource : public _ListDataSource
{
  public:
    /// Gifts whose limit lies at or after 2100-01-01 00:00 UTC+9 (Unix ms) never expire.
    static constexpr int64_t LIMITLESS_DATE = 4102412400000;

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The gift of a row, or null.
    [[nodiscard]] static GiftboxData* giftAt(ssize_t idx);
    /// The first text line of a gift: its message, or the text of its type.
    [[nodiscard]] static std::string firstLine(const GiftboxData& gift);
    /// The second line: the sender's part of the types that have one; empty for the others.
    [[nodiscard]] static std::string secondLine(const GiftboxData& gift);
    /// The third line: the length of a timed item, "picture", or the amount.
    [[nodiscard]] static std::string thirdLine(const GiftboxData& gift);
    /// The time left until the gift's limit at a moment (Unix ms), in its largest whole unit.
    [[nodiscard]] static std::string timeLeftText(int64_t limitDate, int64_t now);

  private:
    static void showIcon(AnimationPlayer* row, const GiftboxData& gift);
    static void showSender(AnimationPlayer* row, const GiftboxData& gift);
    static void showTexts(AnimationPlayer* row, const GiftboxData& gift);
};
