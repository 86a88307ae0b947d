/*
 * Fetches a picture chosen by language and event code and hangs it in a notice that may be gone by
 * the time it arrives. getUrl() composes the address; setBanner() derives the local path from it,
 * opens the loading overlay and leaves the rest to the download callback.
 */
#include "Dialog/Event/SpecialEventBanner.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "UI/BaseWnd.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* LOGO_PART = "ui_qr_logo";

} // namespace

std::string SpecialEventBanner::getUrl()
{
    const GameManager* manager = GameManager::getInstance();
    const std::string language =
        LocalizedManager::getLanguageCode(LocalizedManager::getInstance()->getCurrentLanguage());
    // The code comes with an outside link: it stays one segment of the banner's path.
    return manager->getSpecialEventBannerUrl() + "etc/spget/" + language + "/" +
           CommonUtil::urlEncode(manager->getSpecialEventCode()) + ".png";
}

void SpecialEventBanner::setBanner(BaseWnd* notice, AnimationPlayer* player)
{
    if (!notice || !player)
        return;
    const std::string url = getUrl();
    const std::string local = CommonUtil::urlToPath(url);
    LoadModalWnd::open();
    // The callback keeps a bare player pointer, so the notice's weak handle stands guard for it:
    // the player may be touched only while the handle has not expired.
    std::weak_ptr<bool> alive = notice->getAliveHandle();
    CommonUtil::downloadFile(url, [alive, player, local](bool succeeded) {
        // Comes before every check, so that no outcome leaves the overlay open.
        LoadModalWnd::close();
        // The order matters: the handle is tested before the player is dereferenced.
        if (!succeeded || alive.expired() || !player->spriteOfPart(LOGO_PART))
            return;
        engine::Sprite* banner = local.empty() ? nullptr : engine::Sprite::create(local);
        if (!banner) {
            engine::FileUtils* files = engine::FileUtils::getInstance();
            if (!local.empty() && files->isFileExist(local))
                files->removeFile(local);
            return;
        }
        player->setPartVisible(LOGO_PART, true);
        if (AnimationPartSprite* logo = player->getNullPartSprite(LOGO_PART))
            logo->addChild(banner);
    });
}
