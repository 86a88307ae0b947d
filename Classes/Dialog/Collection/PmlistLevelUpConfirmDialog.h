#pragma once
// The confirmation of a character's level-up: score and level before and after,
// the price (halved during the level-up sale), a coin check that leads to the
// coin shop when coins are short, and the level-up request. It closes with 0
// once the server has taken the level-up, 2 when the sale had ended (the price
// changed), 1 on cancel.

#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

#include <vector>

class HttpData;

class PmlistLevelUpConfirmDialog : public PmlistBaseDialogWithPomuName
{
  public:
    /// The sale target of the half-price level-up sale.
    static constexpr int SALE_TARGET_LEVEL_UP = 14;
    /// The server's answer that the half-price sale has ended.
    static constexpr int RESULT_SALE_ENDED = 10017;
    /// The confirmation's close when the price changed under it.
    static constexpr EResultCode RESULT_PRICE_CHANGED = static_cast<EResultCode>(2);

    /// Null when I do not own the character or it has no master row.
    static PmlistLevelUpConfirmDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId) override;

    /// Coins the next level-up of the character costs: 0 while none of my characters is above level 1 (the
    /// first level-up is free), else its cost, halved with the remainder dropped when half.
    [[nodiscard]] static int levelUpPrice(int pomuId, bool half);
    /// Whether the half-price level-up sale is open now.
    [[nodiscard]] static bool isHalfPriceSale();
    /// A character's score at a level: base + (level - 1) x growth + my bonus.
    [[nodiscard]] static int scoreAtLevel(int pomuId, int level);
    /// The level cap: the row's maxLv plus my extra cap.
    [[nodiscard]] static int levelCap(int pomuId);

    /// While tappable: the coin shop when coins are short, else the level-up request.
    void doCoinCheck(int pomuId);
    [[nodiscard]] bool isHalfPrice() const { return _halfPrice; }

    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

  protected:
    PmlistLevelUpConfirmDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_pmlist_levelup"; }
    std::string getMotionName() override { return "dlg_pmlist_levelup"; }
    std::string getLayoutName() override { return "dlg_pmlist_levelup_dlg_pmli_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void requestLevelUp(int pomuId);
    void onLevelUpReply(int pomuId, int price, HttpData* reply);

    bool _halfPrice = false;
};
