/*
 * Builds one small player per free item, hangs it in a numbered slot of the list and rewrites its
 * remaining time every frame. init fills _items and _entryPlayers side by side, and updateTime
 * walks both with one index, so they must stay equal in length and order.
 */
#include "Dialog/Stage/ItemFreeListDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/FreeItemInfo.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* LIST_PART = "dlg_item_free_list";
constexpr float COUNT_FONT_SIZE = 21.0f;
} // namespace

ItemFreeListDialog* ItemFreeListDialog::create()
{
    auto* dialog = new ItemFreeListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ItemFreeListDialog::init()
{
    if (!BaseDialog::init())
        return false;
    std::vector<FreeItemData> items = FreeItemInfo::getInstance()->getValidFreeItemDataAndDoubleBoostPomuList();
    // Cuts the tail: of 11 valid items the first 8 stay, in the order the info gave them.
    if (items.size() > static_cast<size_t>(MAX_ENTRIES))
        items.resize(MAX_ENTRIES);
    AnimationPlayer* list = _mainPlayer ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    for (size_t i = 0; i < items.size(); ++i) {
        // The slot parts count from 1, so item 0 goes to set_item_1.
        AnimationPartSprite* slot = list ? list->spriteOfPart("set_item_" + std::to_string(i + 1)) : nullptr;
        AnimationPlayer* entry = slot ? AnimationPlayer::create(_dataKey) : nullptr;
        // An item without a slot or player is left out of both vectors, since the two push_backs
        // come after this check. The entries behind it keep their own slot numbers.
        if (!entry)
            continue;
        entry->ss::Player::play("set_item_free/set_item", 1);
        slot->addChild(entry);
        const FreeItemData& item = items[i];
        // The entry animation holds both looks, so each branch hides one and shows the other.
        if (item.getCommodityId() == COMMODITY_OTOMO_BOOST) {
            entry->setPartVisible("ui_gifticon_dummy", false);
            entry->setPartVisible("layout_set_gift_otomo_boost_se_1", true);
            engine::Texture2D* picture =
                me ? ResourcesManager::getInstance()->getPomuTexture(me->getFirstMyPomuId(), false) : nullptr;
            // Without player data or a texture the boost entry keeps the picture of its animation.
            AnimationPlayer* boost = entry->playerOfPart("layout_set_gift_otomo_boost_se_1");
            if (boost && picture)
                boost->changeAllPlayerCellMapTexture("ch_dummy", picture);
        } else {
            entry->setPartVisible("layout_set_gift_otomo_boost_se_1", false);
            entry->setPartVisible("ui_gifticon_dummy", true);
            CommonUtil::changeItemIcon(entry, "ui_gifticon_dummy", item.getCommodityId(), 0, false, false, false);
        }
        _items.push_back(item);
        _entryPlayers.push_back(entry);
    }
    // Writes the times once now, so the first frame doesn't show the placeholder text.
    updateTime();
    scheduleUpdate();
    return true;
}

void ItemFreeListDialog::update(float /*dt*/)
{
    // The list's own countdown only: the maintenance banners are the screens' business.
    updateTime();
}

void ItemFreeListDialog::updateTime()
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    for (size_t i = 0; i < _items.size(); ++i) {
        // An end date already passed counts as 0, so the text never turns negative; the entry
        // itself stays in the list.
        const int64_t left = std::max<int64_t>(0, _items[i].getEndDate() - now);
        char text[32] = "";
        CommonUtil::TimeDecode(left, [&text](int days, int hours, int minutes, int seconds) {
            // Days are folded into the hours: 1 day, 2 hours, 3 minutes and 4 seconds give
            // "26:03:04".
            std::snprintf(text, sizeof text, "%d:%02d:%02d", days * 24 + hours, minutes, seconds);
        });
        _entryPlayers[i]->setSystemText("ui_systemfont_count", text, COUNT_FONT_SIZE, engine::Color3B(255, 255, 255));
    }
}

void ItemFreeListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
