#pragma once
// The ruby shop: the ruby products of the sale campaign running now, bought
// with real money through the store, one purchase per tap. While the beginner
// ruby sale runs it shows its countdown and, when it ends, its end notice and
// the regular rows. Two legal-notice pages, the restore-purchases button and
// the web-store button sit beside the list. The purchase itself, its
// verification and messages are the purchase window's. Closes with 1 (close
// or back key) or with 10 when a sale began since it was built (the opener
// reopens it with the new prices). One ruby shop is open at a time.

#include "UI/EventNewlyInitiatedChecker.h"
#include "UI/UiListBaseDialog.h"

#include <cstdint>
#include <string>
#include <vector>

class PurchaseProductMast;
class SSFontData;

class RubyShopDialog : public UiListBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The sale target of the ruby shop, and that of the beginner ruby sale.
    static constexpr int SALE_TARGET = 1;
    static constexpr int BEGINNER_SALE_TARGET = 100;
    /// Shop type of the ruby products.
    static constexpr int SHOP_TYPE = 1;
    /// Commodity of the bonus rubies within a product.
    static constexpr int BONUS_RUBY = 512;
    /// The legal-notice pages of the support site: commercial transactions and fund settlement.
    static constexpr const char* TRANSACTIONS_PATH = "/inquiry/transaction/transactions.php";
    static constexpr const char* FUND_PATH = "/inquiry/fund/fund.php";
    /// Schedule key of the beginner countdown (on the layout player).
    static constexpr const char* BEGINNER_SCHEDULE = "beginner";

    /// A new shop; null when init fails.
    static RubyShopDialog* create();
    bool init() override;
    void onEnter() override;

    /// Rebuilds the product list and campaign from the sales open now, and the beginner-sale state.
    void updateList();
    /// The sale banner, the beginner-sale parts and their countdown.
    void updateUI();
    /// Reloads the rows.
    void updateListData();
    engine::ui::TableView* makeListLayer() override;
    /// A price button of a row: the row's purchase, through the sale check.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }
    [[nodiscard]] bool isBeginnerSale() const { return _beginnerSale; }
    [[nodiscard]] int64_t getBeginnerSaleEndTime() const { return _beginnerSaleEndTime; }
    /// The products listed, in row order (rows owned by the product holder).
    [[nodiscard]] static const std::vector<const PurchaseProductMast*>& getProductList();
    /// The campaign of the listed products (0: none).
    [[nodiscard]] static int getCampaignType();

    /// Opens a legal-notice page of the support site (a path above) in the in-app web view; nothing while
    /// the support host is not set.
    static void openNoticePage(const char* path);
    /// The store's price of a product into "ui_systemfont_money" of a price button, a leading full-width
    /// yen sign drawn small.
    static void writePriceText(AnimationPlayer* button, const std::string& productId, int fontSize);
    /// The bonus line "ui_systemfont_bonus" of a shop row: the amount with thousands separators in the
    /// event or the plain bonus format.
    static void writeBonusText(AnimationPlayer* row, int64_t bonus, bool eventBonus);

  protected:
    RubyShopDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_ruby"; }
    std::string getMotionName() override { return "dlg_ruby_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
    /// One step of the beginner countdown.
    void updateBeginnerTime();

    bool _beginnerSale = false;
    /// Unix ms of the server clock; 0 without a beginner sale.
    int64_t _beginnerSaleEndTime = 0;
};

/// A new ruby shop, as every ruby plus button and the ruby-lack dialog open it; null when init fails.
[[nodiscard]] RubyShopDialog* getRubyShopDialog();
