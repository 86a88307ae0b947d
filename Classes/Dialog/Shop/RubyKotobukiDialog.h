#pragma once
// The special ruby offer outside the ruby shop: the product of the running
// kotobuki sale with the time left, or the super product without a time
// limit. It shows the product's rubies, its bonus and how much more bonus it
// gives than the regular product of its tier, and the store price. Closes with
// 0 after a completed purchase, with 1 from the close button (the super offer
// asks first) or the back key.

#include "UI/BaseDialog.h"

#include <cstdint>
#include <string>
#include <vector>

class NumberSpriteCell;
class PurchaseProductMast;

class RubyKotobukiDialog : public BaseDialog
{
  public:
    /// Shop types of the kotobuki and the super products.
    static constexpr int SHOP_TYPE_KOTOBUKI = 2;
    static constexpr int SHOP_TYPE_SUPER = 11;

    /// A new offer, the super offer when the flag is set; null when init fails.
    static RubyKotobukiDialog* createWithSuperFlg(bool superOffer);
    bool initWithSuperFlg(bool superOffer);
    [[nodiscard]] bool isSuperOffer() const { return _super; }
    /// The product offered (owned by the product holder), or null without one.
    [[nodiscard]] const PurchaseProductMast* getProduct() const;
    /// The sale's end, Unix ms; 0 for the super offer or without a sale.
    [[nodiscard]] int64_t getEndTime() const { return _endTime; }

    /// Writes the time left into the countdown (hours x 10000 + minutes x 100 + seconds).
    void setTime();
    /// Shows the value in the part of the format ("%d": digit count) that fits it; the 1- to 4-digit
    /// parts are hidden first, a value below 1 takes the 2-digit part.
    static void setValueCell(AnimationPlayer* player, const char* format, int value, int style);
    /// The countdown of the sale's offer, refreshed once a second.
    void update(float dt) override;

  protected:
    RubyKotobukiDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return _super ? "anm_dlg_specialshop_super" : "anm_dlg_specialshop"; }
    std::string getMotionName() override { return _super ? "dlg_specialshop_super" : "dlg_specialshop"; }

  private:
    void onClose();

    NumberSpriteCell* _timeCell = nullptr;
    float _elapsed = 0;
    int64_t _endTime = 0;
    std::vector<const PurchaseProductMast*> _products;
    bool _super = false;
};
