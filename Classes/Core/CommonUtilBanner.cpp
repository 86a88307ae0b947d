// Shop banners of CommonUtil: the banner image with its end date and expiry mark, the fading banner of
// a cycle, and the downloaded banner of a running sale.

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "Data/BannerData.h"
#include "Data/GachaBannerData.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/SaleEventData.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

#include <optional>

namespace {

// The part whose sprite holds the banner. bannerHolder looks it up, and setSaleShopBanner hides it
// when there is no sale to show.
const char BANNER_PART[] = "ui_banner_shop_dummy";
const char BANNER_NODE[] = "banner";
const char DATE_PART[] = "ui_systemfont_date";
const char DATE_LABEL[] = "ttflabel";
const char EXPIRE_PART[] = "ui_txt_news_expire";
// Fallback pivot for a notice's date text when the caller passes no pivotPart. Lottery dates don't
// use it: they go to setEndDateToGachaBanner with GACHA_PIVOT, whatever pivotPart says.
const char NOTICE_PIVOT[] = "ui_dummy_systemfont_1";
const char GACHA_PIVOT[] = "ui_dummy_systemfont_3";

constexpr float FADE_SECONDS = 0.5f;
// Counted from the start of the fade, because both actions start together: 5.5 seconds in all, of
// which the first 0.5 are the fade-in and 5.0 show the banner at full opacity.
constexpr float SHOW_SECONDS = 5.5f;

// Lottery banners of these types show no end date.
bool isDatelessGachaType(int type)
{
    // A banner of type 2, for instance, fails the second test in setShopBanner and lands in its
    // last branch, so it loses the expiry mark as well as the date.
    return type == 1 || type == 2 || type == 6;
}

// The mark shows while less than a whole day is left.
void showExpiry(AnimationPlayer* player, int64_t endMs)
{
    // Starts at 0 and is read right after TimeDecode, so the callback has to run before that call
    // returns. With 23 hours left the days are 0 and the mark shows; with 25 hours they are 1 and
    // it is hidden.
    int daysLeft = 0;
    CommonUtil::TimeDecode(endMs - GameManager::getInstance()->getRealCurrentTimeInMillisec(),
                           [&daysLeft](int days, int, int, int) { daysLeft = days; });
    player->setPartVisible(EXPIRE_PART, daysLeft < 1);
}

void writeNoticeDate(AnimationPlayer* player, const std::string& text, const char* pivotPart)
{
    SSFontData writer;
    writer.initPivotX(player, pivotPart ? pivotPart : NOTICE_PIVOT);
    writer.fontSize = 20;
    writer.fontColor = engine::Color3B(255, 255, 255);
    writer.setTTFText(player, DATE_PART, text);
}

// Steps 1 to 3 of a banner: the former banner and date go, the image's sprite (or null) comes.
engine::Sprite* replaceBannerImage(AnimationPlayer* player, engine::Node* holder,
                                   const std::string& imagePath, bool dim)
{
    // This has to come first: setShopBannerWithFade leaves a delayed sequence on the holder.
    // Stopping it keeps the old cycle from firing later, which also means that the completion of
    // an interrupted banner is not called.
    holder->stopAllActions();
    holder->removeChildByName(BANNER_NODE, true);
    // The date label hangs on another part than the image, so removing the banner node doesn't
    // take it along. It goes here, before the callers write the new date.
    player->removeChildNodeByName(DATE_PART, DATE_LABEL);
    engine::Sprite* sprite = imagePath.empty() ? nullptr : engine::Sprite::create(imagePath);
    holder->setCascadeOpacityEnabled(true);
    if (!sprite)
        return nullptr;
    holder->addChild(sprite, 0, BANNER_NODE);
    // The dimming is a black layer of the image's size at opacity 128 of 255, about half. As a
    // child of the sprite it is removed together with it on the next replacement.
    if (dim) {
        engine::Layer* cover = engine::Layer::create();
        cover->setColor(engine::Color3B(0, 0, 0));
        cover->setOpacity(128);
        cover->setContentSize(sprite->getContentSize());
        sprite->addChild(cover);
    }
    return sprite;
}

// Covers a null player too. A holder that isn't null therefore proves that the player isn't
// either, which is why the callers test only the holder.
engine::Node* bannerHolder(AnimationPlayer* player)
{
    return player ? player->spriteOfPart(BANNER_PART) : nullptr;
}

} // namespace

// Returns false only when no sprite could be made from imagePath, an empty path included. The date
// and the expiry mark are set even then.
bool CommonUtil::setShopBanner(AnimationPlayer* player, const std::string& /*url*/,
                               const std::string& imagePath, const char* pivotPart, bool dim)
{
    // A missing holder counts as success, because it says nothing about the image:
    // setSaleShopBanner deletes the downloaded file on false.
    engine::Node* holder = bannerHolder(player);
    if (!holder)
        return true;
    engine::Sprite* sprite = replaceBannerImage(player, holder, imagePath, dim);
    NoticeInfo* notices = NoticeInfo::getInstance();
    // A notice is looked up before a lottery banner, so a path known to both is treated as a
    // notice.
    if (const BannerData* notice = notices->getBannerDataFromBannerPath(imagePath)) {
        if (!notice->getBannerText().empty())
            writeNoticeDate(player, notice->getBannerText(), pivotPart);
        showExpiry(player, notice->getIndexEndDate());
    } else if (const GachaBannerData* gacha = notices->getGachaBannerDataFromBannerPath(imagePath);
               gacha && !isDatelessGachaType(gacha->getGachaType())) {
        setEndDateToGachaBanner(player, gacha->getEndDate(), GACHA_PIVOT);
        showExpiry(player, gacha->getEndDate());
    } else {
        player->setPartVisible(EXPIRE_PART, false);
    }
    return sprite != nullptr;
}

void CommonUtil::setShopBannerWithFade(AnimationPlayer* player, const std::string& imagePath,
                                       const std::function<void()>& completion, const char* pivotPart)
{
    engine::Node* holder = bannerHolder(player);
    if (!holder) {
        // Without a holder there is nothing to wait for, so the completion runs at once, within
        // this call, and the caller's cycle isn't left hanging.
        if (completion)
            completion();
        return;
    }
    engine::Sprite* sprite = replaceBannerImage(player, holder, imagePath, false);
    NoticeInfo* notices = NoticeInfo::getInstance();
    if (const BannerData* notice = notices->getBannerDataFromBannerPath(imagePath)) {
        if (!notice->getBannerText().empty())
            writeNoticeDate(player, notice->getBannerText(), pivotPart);
        else if (const GachaBannerData* gacha =
                     notices->getGachaBannerDataFromBannerPath(notice->getBannerPath()))
            setEndDateToGachaBanner(player, gacha->getEndDate(), GACHA_PIVOT);
        showExpiry(player, notice->getIndexEndDate());
    } else if (const GachaBannerData* gacha = notices->getGachaBannerDataFromBannerPath(imagePath)) {
        setEndDateToDialog(player, gacha->getEndDate(), nullptr, 28);
        showExpiry(player, gacha->getEndDate());
    } else {
        player->setPartVisible(EXPIRE_PART, false);
    }

    // The date is found by its name after all branches have run, whichever of them wrote it. It
    // stays null when there is no such label, and then the image fades in alone.
    AnimationPartSprite* datePart = player->spriteOfPart(DATE_PART);
    engine::Node* date = datePart ? datePart->getChildByName(DATE_LABEL) : nullptr;
    for (engine::Node* node : {static_cast<engine::Node*>(sprite), date}) {
        if (!node)
            continue;
        node->setOpacity(0);
        node->runAction(engine::FadeIn::create(FADE_SECONDS));
    }
    // Both go when the banner's time is over; the next banner of the cycle follows in the completion.
    engine::RefPtr<engine::Node> shownSprite(sprite);
    // The references keep both nodes alive until the callback has run, even if something else
    // detaches them from their parents before that.
    engine::RefPtr<engine::Node> shownDate(date);
    holder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(SHOW_SECONDS),
         engine::CallFunc::create([shownSprite, shownDate, completion] {
             for (const engine::RefPtr<engine::Node>& node : {shownSprite, shownDate})
                 if (node)
                     node->removeFromParentAndCleanup(true);
             if (completion)
                 completion();
         })}));
}

void CommonUtil::setSaleShopBanner(AnimationPlayer* player, int saleTargetType, bool hide,
                                   const char* pivotPart)
{
    if (!player)
        return;
    const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(saleTargetType);
    if (!sale || hide) {
        player->setPartVisible(BANNER_PART, false);
        return;
    }
    const std::string url = sale->getBannerUrl();
    const std::string path = urlToPath(url);
    // The callback runs after the download, when the caller's pointer may no longer be valid, so
    // the name is copied. A null pointer stays an empty optional and reaches writeNoticeDate as
    // null again, which selects the fallback pivot.
    const std::optional<std::string> pivot = pivotPart ? std::optional<std::string>(pivotPart) : std::nullopt;
    // The player is kept for the download's answer, even when its dialog has gone by then.
    engine::RefPtr<AnimationPlayer> keep(player);
    LoadModalWnd::open();
    downloadFile(url, [keep, url, path, pivot](bool ok) {
        // Closed before the result is looked at, so that a failed download also ends the loading
        // window opened above.
        LoadModalWnd::close();
        if (!ok)
            return;
        // A file that makes no picture is fetched again next time.
        if (!setShopBanner(keep.get(), url, path, pivot ? pivot->c_str() : nullptr, false) &&
            engine::FileUtils::getInstance()->isFileExist(path))
            engine::FileUtils::getInstance()->removeFile(path);
    });
}
