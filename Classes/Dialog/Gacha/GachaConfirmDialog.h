#pragma once
// The confirm dialog of a gacha draw: what it costs (and the sale price), in
// the layout of the gacha and the currency paid. The start gacha's version also
// shows the chosen character and my rubies. OK closes with 0, cancel with 1.

#include "Dialog/Gacha/GachaBaseDialog.h"
#include "UI/GachaSaleEventChecker.h"

class CommodityMast;

class GachaConfirmDialog : public GachaBaseDialog, public GachaSaleEventChecker
{
  public:
    /// Price types of the paying row.
    static constexpr int PRICE_TYPE_RUBY = 0;
    static constexpr int PRICE_TYPE_SPOTLIGHT = 1;
    static constexpr int PRICE_TYPE_COIN = 10;
    static constexpr int PRICE_TYPE_GACHA_POINT = 20;

    /// A single draw or ten draws of the gacha paid by the commodity; null when the dialog cannot build.
    static GachaConfirmDialog* createWithCommodity(int commodityId, bool discount, bool serial, int gachaId);
    /// The start gacha's draw of the chosen character; null when the dialog cannot build.
    static GachaConfirmDialog* createWithStartGacha(int commodityId, bool discount, int gachaId, int pomuId);

    bool initWithCommodity(int commodityId, bool discount, bool serial, int gachaId);
    bool initWithStartGacha(int commodityId, bool discount, int gachaId, int pomuId);

    std::string getSsaeName() override { return "anm_dlg_gacha"; }
    std::string getMotionName() override { return _motionName; }
    /// The nested player that holds the prices and the buttons.
    [[nodiscard]] virtual std::string getLayoutName() { return _layoutName; }
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

    [[nodiscard]] int getGachaId() const { return _gachaId; }
    [[nodiscard]] bool isSerial() const { return _serial; }
    [[nodiscard]] bool isStartGacha() const { return _startGacha; }
    [[nodiscard]] const CommodityMast* getCommodity() const { return _commodity; }

    /// The motion and layout of a draw (start mode, price type, line-up kind and slot).
    static void namesFor(bool startGacha, int priceType, bool serial, int gachaId, std::string& motion,
                         std::string& layout);

  protected:
    GachaConfirmDialog() = default;
    bool build(int commodityId, bool discount);
    void showRubies(AnimationPlayer* layout);

    int _gachaId = -1;
    bool _serial = false;
    const CommodityMast* _commodity = nullptr;
    bool _startGacha = false;
    int _pomuId = 0;
    std::string _motionName;
    std::string _layoutName;
};
