/*
 * Sums up what a purchase contained, picks one of three layouts from the sums and shows the
 * amounts in it. initWithPurchaseId has to count the contents before the base init, because the
 * motion name and the button's layout both depend on them. At the end it dispatches the event that
 * matches the coins and rubies found.
 */
#include "Dialog/Shop/PackBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PurchaseProductInfo.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_MEDAL = 1501;
constexpr int NUMBER_TYPE = 4;

struct VariantNames
{
    const char* motion;
    const char* layout;
};
// Indexed directly by EVariant, so the order here must follow the enum's values 0, 1 and 2.
constexpr VariantNames VARIANTS[] = {{"dlg_otoku_bought_medal", "otoku_bought_medal"},
                                     {"dlg_otoku_bought_normal", "otoku_bought_normal"},
                                     {"dlg_otoku_bought_only_ruby", "otoku_bough_only_ruby"}};

} // namespace

PackBoughtDialog* PackBoughtDialog::createWithPurchaseId(const int& purchaseId)
{
    auto* dialog = new PackBoughtDialog();
    if (!dialog->initWithPurchaseId(purchaseId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PackBoughtDialog::EVariant PackBoughtDialog::getVariant() const
{
    if (_medal)
        return VARIANT_MEDAL;
    if (_coins > 0 || _rubies == 0)
        return VARIANT_NORMAL;
    return VARIANT_ONLY_RUBY;
}

std::string PackBoughtDialog::getMotionName()
{
    return VARIANTS[getVariant()].motion;
}

std::string PackBoughtDialog::getLayoutName() const
{
    return VARIANTS[getVariant()].layout;
}

void PackBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The entry keeps a bare pointer, so it must point into the member _layout; the temporary
    // string from getLayoutName would be gone after this statement.
    settings.push_back({_layout.c_str(), "button_common_ok_1", E_RESULT_OK});
}

bool PackBoughtDialog::initWithPurchaseId(const int& purchaseId)
{
    _purchaseId = purchaseId;
    if (const auto* contents = PurchaseProductInfo::getInstance()->GetPackPurchaseProductCommodityMast(purchaseId)) {
        // Amounts add up across rows: 1000 of commodity 501 and 200 of 511 give 1200 coins. Ids
        // not tested here change nothing.
        for (const auto& content : *contents) {
            if (content->commodityId == COMMODITY_MEDAL)
                _medal = true;
            else if (content->commodityId == 501 || content->commodityId == 511)
                _coins += content->amount;
            else if (content->commodityId == 502 || content->commodityId == 512)
                _rubies += content->amount;
        }
    }
    _layout = getLayoutName();
    if (!BaseDialog::init())
        return false;
    if (AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(_layout) ? _mainPlayer->playerOfPart(_layout)
                                                                                    : nullptr) {
        const auto show = [layout](const char* icon, const char* number, int amount) {
            // An amount of zero hides the icon together with its number, so a pack without rubies
            // shows no stray 0.
            if (amount < 1) {
                layout->setPartVisible(icon, false);
                layout->setPartVisible(number, false);
                return;
            }
            if (layout->spriteOfPart(number))
                CommonUtil::SetNumberCellRight(layout->playerOfPart(number), amount, NUMBER_TYPE);
        };
        show("ui_icon_coin", "num_set_right_num_6digit_1", _coins);
        show("ui_icon_ruby", "num_set_right_num_3digit_1", _rubies);
    }
    // At most one event goes out, with the combined case tested first; a pack with neither coins
    // nor rubies sends none.
    if (_rubies > 0 && _coins > 0)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_RUBY_AND_COIN);
    else if (_rubies > 0)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_RUBY);
    else if (_coins > 0)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_COIN);
    return true;
}
