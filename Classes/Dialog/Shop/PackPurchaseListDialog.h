#pragma once
// The pack shop: the value packs on sale now, each row its contents, value, price, purchase limit and time
// left; a price asks for confirmation and runs the store purchase, a real-goods prize picture shows its
// information. Opened from the map, from a pack news (scrolled to its sale) and from the board-game items
// (scrolled to a pack type). Closes with 1, or with 0 after a real-goods purchase. Main thread only.

#include "Data/PurchaseProductInfo.h"
#include "UI/UiListBaseDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PackPurchaseTimer;
class PurchaseProductMast;

class PackPurchaseListDialog : public UiListBaseDialog
{
  public:
    /// The tutorial that keeps the shop's buttons and list still.
    static constexpr int TUTORIAL_PACK = 180001;
    /// The tutorial step that points at the close button.
    static constexpr int TUTORIAL_FOCUS_CLOSE = 1001;
    static constexpr const char* LAYOUT = "dlg_otokushop_dlg_otokushop_1";

    /// The row animation and size of a pack type.
    struct RowLook
    {
        const char* animation;
        float width;
        float height;
    };
    [[nodiscard]] static RowLook getRowLook(EProductPackType type);

    /// The shop at its start; null when init fails.
    static PackPurchaseListDialog* create();
    /// The shop scrolled to the row of a pack sale (at its start without one); null when init fails.
    static PackPurchaseListDialog* createWithPackSaleId(const std::string& packSaleId);
    /// The shop scrolled to the first row of a pack type; null when init fails.
    static PackPurchaseListDialog* createWithProductPackType(EProductPackType type);
    bool init() override;
    bool initWithPackSaleId(const std::string& packSaleId);
    bool initWithProductPackType(EProductPackType type);

    /// Rebuilds the listed purchase ids and their timers from the holder's pack sales and reloads the list.
    void updateListData();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// The notes of a real-goods pack, then its confirmation and purchase, while its campaign sells it.
    void openRealGoodsBeforeBuyingDialog(int purchaseId);
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    void onEnter() override;
    void onExit() override;

    /// Whether the pack of a product row would sort before another's: beginner packs first, rows without a
    /// sale after those with one, limited before unlimited, the later end first.
    [[nodiscard]] static bool isSortedBefore(const PurchaseProductMast* a, const PurchaseProductMast* b);
    /// Whether a real-goods pack of the purchase id is on sale: its campaign event (kind 23) lists it.
    [[nodiscard]] static bool isRealGoodsPackSold(int purchaseId);
    /// The store's price of a product in the part "ui_systemfont_money" of a player, its leading full-width
    /// yen sign drawn small.
    static void setPriceLabel(AnimationPlayer* player, const std::string& productId);

    /// The purchase ids of the rows, in display order (shared with the list's source).
    [[nodiscard]] static const std::vector<int>& getListedPurchaseIds();
    /// The running timers by purchase id (shared with the list's source).
    [[nodiscard]] static const std::map<int, std::unique_ptr<PackPurchaseTimer>>& getTimers();
    /// The pack rows in their sorted order.
    [[nodiscard]] const std::vector<const PurchaseProductMast*>& getPackRows() const { return _packRows; }

  protected:
    PackPurchaseListDialog() = default;
    ~PackPurchaseListDialog() override;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otokushop"; }
    std::string getMotionName() override { return "dlg_otokushop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// Scrolls so that the row of the index stands at the top of the view.
    void scrollToIndex(size_t index);
    /// Confirmation, then the store purchase; after a bought pack the done action.
    void confirmAndBuy(int purchaseId, const std::function<void()>& bought);

    std::vector<const PurchaseProductMast*> _packRows;
};
