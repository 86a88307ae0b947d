/*
 * Fills a fixed ten-slot animation layout from the serial results held by GachaInfo, so the draw
 * must be stored there before the dialog is created. The init sets figures, badges and tap areas
 * slot by slot, hides the slots left over and then chooses the buttons by gacha kind. Once the
 * dialog is open, the ruby refund is taken from the player's data, cleared there and shown in a
 * message on top.
 */
#include "Dialog/Gacha/GachaSerialResultDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Data/CommodityInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GachaSerialData.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Master/CommodityMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <cstdio>

namespace {

constexpr int START_GACHA_KIND = 6;
constexpr int BEGINNER_GACHA_KIND = 4;

// The pattern must take exactly one int. A text longer than 63 characters is cut, not written past
// the buffer.
std::string numbered(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Gives null for a null player or a part without a sprite, so callers can pass the result on and
// test it once.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

void putPomu(AnimationPlayer* holder, int pomuId, bool isNew)
{
    if (!holder)
        return;
    holder->changeCellMapTexture("ch_dummy", ResourcesManager::getInstance()->getPomuTexture(pomuId, false));
    holder->setPartVisible("badge_icon_new_2", isNew);
}

// The boosted character's level badge: no number below level 2.
void showLevel(AnimationPlayer* badge, int level)
{
    if (!badge)
        return;
    badge->setPartVisible("num_lv", level >= 2);
    if (level >= 2)
        badge->setPartCell("num_lv", "ui_num_lv", numbered("num_lv_%d", level));
}

} // namespace

GachaSerialResultDialog* GachaSerialResultDialog::createWithGachaType(int kind)
{
    auto* dialog = new GachaSerialResultDialog();
    if (!dialog->initWithGachaType(kind)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaSerialResultDialog::initWithGachaType(int kind)
{
    // getMotionName chooses the motion by this value, so it is stored before the base init runs.
    _kind = kind;
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    const auto& rows = GachaInfo::getInstance()->getGachaSerialDataList();
    int b = 0;
    for (const auto& row : rows) {
        // Slot numbers in the part names count from 1, and after the loop b is the number of
        // results.
        ++b;
        const bool isNew = row->getSkillLevel() == 1;
        putPomu(nested(_mainPlayer, numbered("ch_gacha_10_%d", b)), row->getPomuId(), isNew);
        // The start gacha's second result has a further holder for its fade-in, which needs the
        // same figure and badge.
        if (kind == START_GACHA_KIND && b == 2)
            putPomu(nested(_mainPlayer, "ch_gacha_10_2_fadein"), row->getPomuId(), isNew);
        const std::string badge = numbered("set_lv_special_s_%d", b);
        const bool level = row->getBoostTargetFlag() && kind != START_GACHA_KIND;
        _mainPlayer->setPartVisible(badge, level);
        if (level)
            showLevel(nested(_mainPlayer, badge), row->getLevel());
        // The button's callback runs long after this loop, so it keeps its own copy of the id
        // instead of the row.
        const int pomuId = row->getPomuId();
        makeButton(_mainPlayer, numbered("button_dummy_chara_%d", b), [this, pomuId](AnimationPartSprite*) {
            if (isTapable())
                openDialogToFront(PmlistGachaAfterDetailDialog::createWithPomuId(pomuId), nullptr);
        });
    }
    // With 2 results this hides slots 3 to 10; with 10 it does nothing.
    for (int rest = b + 1; rest <= RESULT_SLOTS; ++rest) {
        _mainPlayer->setPartVisible(numbered("ch_gacha_10_%d", rest), false);
        _mainPlayer->setPartVisible(numbered("set_lv_special_s_%d", rest), false);
    }
    if (kind == START_GACHA_KIND) {
        // Slot 11 lies beyond RESULT_SLOTS, so the loop above does not reach this badge.
        _mainPlayer->setPartVisible("set_lv_special_s_11", false);
        initGachaPoint();
        _mainPlayer->setPartVisible("button_common_close2_2", true);
    } else if (kind == BEGINNER_GACHA_KIND) {
        initGachaPoint();
        _mainPlayer->setPartVisible("button_pmlist_gacha_again_1", false);
        _mainPlayer->setPartVisible("button_common_close2_1", false);
        _mainPlayer->setPartVisible("button_common_close2_2", true);
    } else {
        initGachaPoint();
        _mainPlayer->setPartVisible("button_common_close2_2", false);
    }
    return true;
}

// All three buttons are registered whatever the kind; the init decides by visibility which of them
// the player sees.
void GachaSerialResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_pmlist_gacha_again_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_common_close2_2", E_RESULT_CANCEL});
}

std::string GachaSerialResultDialog::returnRubyMessage(int unit, int total)
{
    const std::string pattern = getLocalizedString("LS_MSG_NOT_GACHA_RETURN_RUBY");
    if (unit <= 0)
        return CommonUtil::formatText(pattern, {total, 1, total});
    // A unit price of 50 and a total of 150 give 50, 3 and 150.
    return CommonUtil::formatText(pattern, {unit, total / unit, total});
}

void GachaSerialResultDialog::opened()
{
    GachaBaseDialog::opened();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me || me->getReturnRuby() < 1)
        return;
    const CommodityMast* row =
        CommodityInfo::getInstance()->getGachaCommodityMast(me->getReturnRubyGachaId(), false);
    // Without a commodity row the unit is 0, which returnRubyMessage turns into one unit of the
    // whole total.
    const int unit = !row ? 0 : me->getReturnRubyDiscount() ? row->discountPrice : row->price;
    // The text is made before the refund is cleared, since it reads the amount from the player's
    // data.
    const std::string message = returnRubyMessage(unit, me->getReturnRuby());
    // Told once: a second opening has nothing left to tell.
    me->setReturnRuby(0);
    openDialogToFront(CommonDialog::createWithMessage(message, getLocalizedString("LS_TEXT_MAINTENANCE"),
                                                      CommonDialog::TYPE_CLOSE),
                      nullptr);
}
