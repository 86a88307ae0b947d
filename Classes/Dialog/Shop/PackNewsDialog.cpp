/*
 * Shows the news of one pack sale with its end date, a picture and a banner leading to the pack
 * shop. initWithPackSaleId resolves the sale to its pack and product, and from these come the
 * event id or pack type that decides the picture. The check box only sets a flag; closed() turns
 * it into a stored time, which isNotDisplay later compares with the clock.
 */
#include "Dialog/Shop/PackNewsDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Master/PackPurchaseProductMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"

#include <cstdlib>

PackNewsDialog* PackNewsDialog::createWithPackSaleId(const std::string& packSaleId, bool hideCheckBox)
{
    if (!PurchaseProductInfo::getInstance()->getPackSaleData(packSaleId))
        return nullptr;
    auto* dialog = new PackNewsDialog();
    if (!dialog->initWithPackSaleId(packSaleId, hideCheckBox)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PackNewsDialog::setNotDisplay3DaysLeft(const std::string& packSaleId)
{
    if (packSaleId.empty())
        return;
    engine::UserDefault::getInstance()->setStringForKey(packSaleId.c_str(),
                                                        UserDefaultKey::getDaysLeftStringInSec(NOT_DISPLAY_DAYS));
}

bool PackNewsDialog::isNotDisplay(const std::string& packSaleId)
{
    if (packSaleId.empty())
        return false;
    // A sale that was never ticked reads as "0", which lies behind the clock, so its news is
    // shown.
    const std::string mark = engine::UserDefault::getInstance()->getStringForKey(packSaleId.c_str(), "0");
    const long long until = std::strtoll(mark.c_str(), nullptr, 10);
    // The clock is in milliseconds and the mark in seconds. With a mark of 1700000000, a clock of
    // 1699999999500 gives 1699999999 and still hides the news; from 1700000000000 on it shows
    // again.
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000 < until;
}

std::string PackNewsDialog::getPicturePath(EProductPackType type, int purchaseId)
{
    int number = 0;
    if (type == PACK_GARDENING_C) {
        int red = 0;
        int blue = 0;
        int yellow = 0;
        PurchaseProductInfo::getInstance()->getGardeningMaterialColorCountFromPurchaseId(purchaseId, red, blue, yellow);
        // The first colour present wins, in the order red, blue, yellow: counts of 0, 2 and 5 give
        // picture 6. With no colour at all the number stays 0 and the path is empty.
        number = red > 0 ? 7 : blue > 0 ? 6 : yellow > 0 ? 8 : 0;
    } else {
        switch (type) {
        case PACK_BEGINNER: number = 1; break;
        case PACK_COIN: number = 2; break;
        case PACK_SCORE: number = 3; break;
        case PACK_STAGE: number = 4; break;
        case PACK_GARDENING_B: number = 5; break;
        case PACK_GARDENING_D: number = 9; break;
        case PACK_POWDER: number = 10; break;
        default: break;
        }
    }
    if (number == 0)
        return "";
    char path[48];
    // Number 7 becomes "ui/texture/ui_otokunews_007.png", 31 characters, which fits the buffer.
    std::snprintf(path, sizeof path, "ui/texture/ui_otokunews_%03d.png", number);
    return path;
}

bool PackNewsDialog::initWithPackSaleId(const std::string& packSaleId, bool hideCheckBox)
{
    _packSaleId = packSaleId;
    _hideCheckBox = hideCheckBox;
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    // This lookup is stricter than the one in createWithPackSaleId: for a sale that has ended it
    // may give null, so every use below has a fallback, such as PACK_EVENT for the type and 0 for
    // the end date.
    const PackSaleData* sale = products->getPackSaleDataForValidPeriod(packSaleId);
    const PackPurchaseProductMast* pack =
        sale ? products->getPackPurchaseProductMast(sale->getPackSaleId(), sale->getPurchaseId()) : nullptr;
    const PurchaseProductMast* product = sale ? products->GetPurchaseProductMast(sale->getPurchaseId()) : nullptr;
    _packType = product ? products->getPackType(product) : PACK_EVENT;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* player =
        _mainPlayer && _mainPlayer->spriteOfPart(getMotionName()) ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    // Without the layout part the dialog still opens, but has no date, picture, banner or check
    // box.
    if (!player)
        return true;
    if (_packType != PACK_BEGINNER)
        CommonUtil::setEndDateToDialog(player, sale ? sale->getEndDate() : 0, nullptr, 28);
    showPicture(player, pack ? pack->eventId : std::string(), sale ? sale->getPurchaseId() : 0);

    const std::weak_ptr<bool> alive = getAliveHandle();
    makeButton(player, "button_dummy_news_news_l_1", [this, alive](AnimationPartSprite*) {
        if (alive.expired() || !isTapable())
            return;
        // The sale is looked up again at the tap, since it can end while the news is open; the
        // shop then opens without a sale to scroll to.
        const PackSaleData* open = PurchaseProductInfo::getInstance()->getPackSaleDataForValidPeriod(_packSaleId);
        // Switched off before the shop opens, so a second tap on the banner stops at the isTapable
        // test above.
        setTapable(false);
        openDialogToFront(open ? PackPurchaseListDialog::createWithPackSaleId(open->getPackSaleId())
                               : PackPurchaseListDialog::create(),
                          nullptr);
    });
    if (_hideCheckBox) {
        for (const char* part : {"button_common_check_1", "ui_check_base", "ui_txt_news_off"})
            player->setPartVisible(part, false);
    } else {
        // A tick is only remembered here. With the box hidden _notDisplay stays false, so closing
        // stores nothing.
        player->makeCheckButton("button_common_check_1", "button_common_check_empty_1", false,
                                [this](bool on) { _notDisplay = on; });
    }
    return true;
}

void PackNewsDialog::showPicture(AnimationPlayer* player, const std::string& eventId, int purchaseId)
{
    if (!player->spriteOfPart("ui_ev000_otokunews"))
        return;
    if (!eventId.empty()) {
        ResourcesManager* resources = ResourcesManager::getInstance();
        const std::string resourceId = resources->getMissionEventResourcesId(eventId);
        // The event's texture is loaded before its frame is looked up by name. A missing frame
        // leaves the place empty; the pack type's picture is not used instead.
        resources->loadMissionEventWndTexture(eventId);
        AnimationPartSprite* holder = player->getNullPartSprite("ui_ev000_otokunews");
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_" + resourceId + "_otokunews.png");
        if (holder && frame)
            holder->addChild(engine::Sprite::createWithSpriteFrame(frame));
        return;
    }
    AnimationPartSprite* holder = player->getNullPartSprite("ui_ev000_otokunews");
    const std::string path = getPicturePath(_packType, purchaseId);
    engine::Sprite* picture = path.empty() ? nullptr : engine::Sprite::create(path);
    if (holder && picture) {
        picture->setPosition(engine::Vec2(PICTURE_X, PICTURE_Y));
        holder->addChild(picture);
    }
}

void PackNewsDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void PackNewsDialog::closed()
{
    // Written on closing and not on the tick, so a box ticked and then cleared again leaves no
    // mark.
    if (_notDisplay)
        setNotDisplay3DaysLeft(_packSaleId);
    BaseDialog::closed();
}
