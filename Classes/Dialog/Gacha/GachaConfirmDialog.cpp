/*
 * Builds the confirm dialog of a gacha draw. Both create methods store the gacha, the serial flag
 * and, for the start gacha, the character, then meet in build, which looks up the commodity and
 * lets namesFor choose motion and layout. That has to happen before the base init, since
 * getMotionName only returns the stored name. Afterwards build fills the price parts of the layout
 * and wires the buttons; the start gacha takes a branch of its own, which also shows the ruby
 * counts and redraws them on each ruby update.
 */
#include "Dialog/Gacha/GachaConfirmDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/CommodityInfo.h"
#include "Data/EGachaType.h"
#include "Data/GachaInfo.h"
#include "Data/GachaLineupData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Master/CommodityMast.h"
#include "Master/GachaMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr float RUBY_TEXT_SIZE = 30.0f;
const engine::Color3B TEXT_COLOR(124, 97, 74);

AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// The line-up's kind, else the master row's.
int lineupKindOf(int gachaId)
{
    GachaInfo* gacha = GachaInfo::getInstance();
    if (const GachaLineupData* lineup = gacha->getGachaLineupData(gachaId))
        return lineup->getGachaType();
    const GachaMast* master = gacha->GetGachaMast(gachaId);
    return master ? master->gachaType : 0;
}

// 'a', 'b', 'c' for event slots 1 to 3; a blank otherwise.
char eventLetter(int gachaId)
{
    const int slot = GachaInfo::getInstance()->getEventGachaType(gachaId);
    // Slot 2 gives 'a' + 2 - 1 = 'b'. The blank goes into the part name like any letter.
    return slot >= 1 ? static_cast<char>('a' + slot - 1) : ' ';
}

// Puts the letter in place of the first %c: "dlg_gacha_event_%c_ruby" with 'b' gives
// "dlg_gacha_event_b_ruby". A pattern without %c comes back unchanged.
std::string withLetter(const char* pattern, char letter)
{
    std::string text = pattern;
    const size_t at = text.find("%c");
    if (at != std::string::npos)
        text.replace(at, 2, 1, letter);
    return text;
}

} // namespace

// Both outputs are emptied first and stay empty for a price type that has no case. The start gacha
// wins over everything else; otherwise the price type picks the branch, and the line-up kind or
// the slot picks the variant. Only the ruby price type looks at serial. For example, price type 0
// with serial set, for a gacha that is not of the ruby kind and sits in event slot 2, gives
// "dlg_gacha_event_b_ruby_10" for both names.
void GachaConfirmDialog::namesFor(bool startGacha, int priceType, bool serial, int gachaId,
                                  std::string& motion, std::string& layout)
{
    motion.clear();
    layout.clear();
    if (startGacha) {
        motion = "dlg_gacha_beginner_ruby_1";
        layout = "dlg_gacha_dlg_beginner_ruby_1";
        return;
    }
    const bool ruby = lineupKindOf(gachaId) == GACHA_TYPE_RUBY;
    switch (priceType) {
    case PRICE_TYPE_RUBY:
        if (ruby) {
            motion = serial ? "dlg_gacha_ruby_10" : "dlg_gacha_ruby";
            layout = serial ? "dlg_gacha_dlg_gacha_ruby_10" : "dlg_gacha_dlg_gacha_ruby_1";
        } else {
            motion = layout = withLetter(serial ? "dlg_gacha_event_%c_ruby_10" : "dlg_gacha_event_%c_ruby",
                                         eventLetter(gachaId));
        }
        return;
    case PRICE_TYPE_SPOTLIGHT: {
        // Any spotlight slot other than the first falls to the b names.
        const bool first =
            GachaInfo::getInstance()->getSpotlightGachaType(gachaId) == GachaInfo::SPOTLIGHT_GACHA_FIRST;
        motion = first ? "dlg_gacha_spotlight_a_ruby" : "dlg_gacha_spotlight_b_ruby";
        layout = first ? "dlg_gacha_dlg_spotlight_a" : "dlg_gacha_dlg_spotlight_b";
        return;
    }
    case PRICE_TYPE_COIN:
        motion = "dlg_gacha_coin";
        layout = "dlg_gacha_dlg_gacha_coin_1";
        return;
    case PRICE_TYPE_GACHA_POINT:
        if (ruby) {
            motion = "dlg_gacha_gachapo";
            layout = "dlg_gacha_dlg_gacha_gachapo_1";
        } else {
            const char letter = eventLetter(gachaId);
            motion = withLetter("dlg_gacha_event_%c_gachapo", letter);
            // The layout's name is spelled so in the animation file.
            layout = withLetter("dlg_gacha_event_%c_gacahpo", letter);
        }
        return;
    default:
        return;
    }
}

GachaConfirmDialog* GachaConfirmDialog::createWithCommodity(int commodityId, bool discount, bool serial,
                                                            int gachaId)
{
    auto* dialog = new GachaConfirmDialog();
    // A dialog that fails to build is deleted by hand, so autorelease must come only after
    // success; doing both would free it twice.
    if (!dialog->initWithCommodity(commodityId, discount, serial, gachaId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GachaConfirmDialog* GachaConfirmDialog::createWithStartGacha(int commodityId, bool discount, int gachaId,
                                                             int pomuId)
{
    auto* dialog = new GachaConfirmDialog();
    if (!dialog->initWithStartGacha(commodityId, discount, gachaId, pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaConfirmDialog::initWithCommodity(int commodityId, bool discount, bool serial, int gachaId)
{
    _gachaId = gachaId;
    _serial = serial;
    return build(commodityId, discount);
}

bool GachaConfirmDialog::initWithStartGacha(int commodityId, bool discount, int gachaId, int pomuId)
{
    _gachaId = gachaId;
    // The start gacha reports itself as serial, though neither its names nor its price depend on
    // the flag.
    _serial = true;
    // Has to be set before build, which picks the names and the branch by it.
    _startGacha = true;
    _pomuId = pomuId;
    return build(commodityId, discount);
}

bool GachaConfirmDialog::build(int commodityId, bool discount)
{
    _commodity = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    // An unknown commodity gets price type -1, which matches no case, so the names stay empty
    // unless this is the start gacha.
    const int priceType = _commodity ? _commodity->priceType : -1;
    namesFor(_startGacha, priceType, _serial, _gachaId, _motionName, _layoutName);
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    AnimationPlayer* layout = nested(_mainPlayer, getLayoutName());
    // The layout is required here: without it build fails and the create methods return null.
    if (!layout)
        return false;
    const int price = _commodity ? _commodity->price : 0;
    const int salePrice = _commodity ? _commodity->discountPrice : 0;

    if (_startGacha) {
        int bonus = 0;
        int maxLevel = 0;
        // Only the returned score is shown; bonus and maxLevel are there because the call takes
        // them.
        const int score = PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, _pomuId);
        CommonUtil::SetNumberCellCenter(nested(nested(layout, "badge_max_score"), "num_badge_max_score"),
                                        score, 6);
        const int pomuId = _pomuId;
        makeButton(layout, "button_pmlist_pomu_detail_1", [this, pomuId](AnimationPartSprite*) {
            if (!isTapable())
                return;
            // Ownership is looked up at each tap, so a character gained while the dialog is open
            // gets the detail dialog of an owned one.
            const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            BaseDialog* detail =
                me && me->getPlayerPomuData(pomuId)
                    ? static_cast<BaseDialog*>(PmlistGachaAfterDetailDialog::createWithPomuId(pomuId))
                    : PmlistGachaUnGainedDetailDialog::createWithPomuId(pomuId, 0);
            BaseDialog::openDialog(detail, nullptr, 0);
        });
        CommonUtil::changePomuCell(layout, _pomuId);
        CommonUtil::setPomuName(nested(layout, "gacha_name_gacha_name_1"), _pomuId);
        CommonUtil::SetNumberCellRight(nested(layout, "num_set_right_num_2digit_1"), price, 4);
        makeButtonWithResultCode(layout, "button_common_ok_1", E_RESULT_OK);
        makeButtonWithResultCode(layout, "button_common_cancel_1", E_RESULT_CANCEL);
        showRubies(layout);
        // Keeps the ruby counts current while the dialog is open. The callback holds this and the
        // raw layout pointer, so the registration must not outlive either.
        _eventManager.addListener(EventName::EVENT_UPDATE_RUBY,
                                  [this, layout](engine::EventCustom*) { showRubies(layout); });
        // Leaves before the switch, so the commodity's price type has no effect on the start
        // gacha's parts.
        return true;
    }

    switch (priceType) {
    case PRICE_TYPE_RUBY: {
        // The commodity holds the price of one draw: at 50 rubies a serial draw shows 500, and the
        // sale price is multiplied alike. The other price types show the price as stored.
        const int times = _serial ? 10 : 1;
        layout->setPartVisible("num_set_ruby_num_set_2_sale_1", discount);
        layout->setPartVisible("num_set_ruby_num_set_2", !discount);
        if (discount)
            CommonUtil::SetNumberCellSalePriceButton(nested(layout, "num_set_ruby_num_set_2_sale_1"),
                                                     price * times, salePrice * times);
        else
            CommonUtil::SetPriceCell(nested(layout, "num_set_ruby_num_set_2"), price * times,
                                     "num_set_right_num_%ddigit_1", 4);
        break;
    }
    case PRICE_TYPE_SPOTLIGHT:
        // The discount flag is not read for this price type or for gacha points; the stored full
        // price is shown.
        CommonUtil::SetNumberCellRight(nested(layout, "num_set_right_num_3digit_1"), price, 4);
        showRubies(layout);
        break;
    case PRICE_TYPE_COIN:
        layout->setPartVisible("num_set_coin_num_set_2_sale_1", discount);
        layout->setPartVisible("num_set_coin_num_set_2", !discount);
        if (discount)
            CommonUtil::SetNumberCellSalePriceButton(nested(layout, "num_set_coin_num_set_2_sale_1"), price,
                                                     salePrice);
        else
            CommonUtil::SetPriceCell(nested(layout, "num_set_coin_num_set_2"), price,
                                     "num_set_right_num_%ddigit_1", 4);
        break;
    case PRICE_TYPE_GACHA_POINT:
        CommonUtil::SetPriceCell(nested(layout, "num_set_gachapo_num_set_1"), price,
                                 "num_set_right_num_%ddigit_1", 4);
        break;
    default:
        // A price the dialog has no layout for offers no buttons.
        return true;
    }
    makeButtonWithResultCode(layout, "button_common_ok_1", E_RESULT_OK);
    makeButtonWithResultCode(layout, "button_common_cancel_1", E_RESULT_CANCEL);
    return true;
}

void GachaConfirmDialog::showRubies(AnimationPlayer* layout)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!layout || !me)
        return;
    layout->setSystemText("ui_systemfont_1", CommonUtil::separate(me->getFreeRuby()), RUBY_TEXT_SIZE,
                          TEXT_COLOR);
    // The total includes the free rubies, so this is the rest: 900 in all with 300 free shows 300
    // in the first text and 600 here.
    layout->setSystemText("ui_systemfont_2", CommonUtil::separate(me->getRuby() - me->getFreeRuby()),
                          RUBY_TEXT_SIZE, TEXT_COLOR);
}

// Points the tutorial at the OK button of the coin layout. With any other layout the result is
// null, though focusAnime is set all the same.
engine::Node* GachaConfirmDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_MIDDLE;
    AnimationPlayer* coin = nested(_mainPlayer, "dlg_gacha_dlg_gacha_coin_1");
    return coin ? coin->spriteOfPart("button_common_ok_1") : nullptr;
}
