#include "Dialog/Map/ShareImage.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Dialog/Map/ShareSavePictureDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/RenderTexture.h"

#include <memory>

namespace {

constexpr float SHARE_SHEET_BLOCK_SECONDS = 1.0f;

} // namespace

std::string ShareImage::getImagePath(const char* fileName)
{
    return engine::FileUtils::getInstance()->getWritablePath() + fileName;
}

void ShareImage::makeButtons(BaseDialog* dialog, AnimationPlayer* player, const Buttons& buttons,
                             const std::string& text, const char* fileName,
                             const std::function<void(const std::function<void()>&)>& save,
                             const std::function<void()>& onSave)
{
    if (!dialog || !player)
        return;
    const std::string path = getImagePath(fileName);
    dialog->makeButton(player, buttons.twitter, [dialog, text, path](AnimationPartSprite*) {
        if (dialog->isTapable())
            CommonPlatform::openTwitter(text, path);
    });
    player->setPartVisible(buttons.twitter, false);
    dialog->makeButton(player, buttons.instagram, [dialog, text, path, save](AnimationPartSprite*) {
        if (dialog->isTapable())
            save([text, path] { CommonPlatform::openInstagram(text, path); });
    });
    dialog->makeButton(player, buttons.other, [dialog, path](AnimationPartSprite*) {
        if (!dialog->isTapable())
            return;
        CommonPlatform::showShareImage(path);
        dialog->setTapable(false);
        CommonUtil::Delay(dialog, [dialog] { dialog->setTapable(true); }, SHARE_SHEET_BLOCK_SECONDS);
    });
    dialog->makeButton(player, buttons.save, [dialog, onSave](AnimationPartSprite*) {
        if (dialog->isTapable() && onSave)
            onSave();
    });
}

void ShareImage::writePicture(BaseDialog* dialog, AnimationPlayer* picture, const char* fileName)
{
    if (!dialog || !picture)
        return;
    engine::RefPtr<AnimationPlayer> keep(picture);
    engine::RenderTexture* target = engine::RenderTexture::create(IMAGE_SIZE, IMAGE_SIZE);
    if (!target)
        return;
    target->beginWithClear(0, 0, 0, 1);
    picture->visit();
    target->end();
    dialog->setTapable(false);
    LoadModalWnd::open();
    std::weak_ptr<bool> alive = dialog->getAliveHandle();
    // A save that fails at once still answers on a later frame: the overlay this share opened closes once,
    // so an overlay another request holds stays.
    auto waiting = std::make_shared<bool>(true);
    const auto finish = [dialog, alive, waiting] {
        if (!*waiting)
            return;
        *waiting = false;
        LoadModalWnd::close();
        if (!alive.expired())
            dialog->setTapable(true);
    };
    if (!target->saveToFile(fileName, false, [finish](engine::RenderTexture*, const std::string&) { finish(); }))
        finish();
}

void ShareImage::copyToGallery(BaseDialog* dialog, const char* fileName, const std::function<void(int)>& result)
{
    if (!dialog)
        return;
    dialog->setTapable(false);
    LoadModalWnd::open();
    std::weak_ptr<bool> alive = dialog->getAliveHandle();
    const auto answer = [dialog, alive, result](int code) {
        LoadModalWnd::close();
        if (alive.expired())
            return;
        dialog->setTapable(true);
        if (result)
            result(code);
    };
    // Without a Java layer (or with a copy still pending) nothing would ever answer.
    if (!CommonPlatform::saveImage(getImagePath(fileName), answer))
        answer(1);
}

void ShareImage::showSaved(BaseDialog* dialog, const std::function<void()>& then)
{
    ShareSavePictureDialog* saved = dialog ? ShareSavePictureDialog::create() : nullptr;
    if (!saved) {
        if (then)
            then();
        return;
    }
    dialog->openDialogToFront(saved, [then](EResultCode) {
        if (then)
            then();
    });
}

void ShareImage::listenToPostResult(BaseDialog* dialog)
{
    if (!dialog)
        return;
    dialog->getEventManager().add_SNS_ResultEventListener([](bool succeeded) {
        if (succeeded)
            HttpInfo::getInstance()->reqBeginnerShareNameCard([](HttpData*) {});
    });
}
