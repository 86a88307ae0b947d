/*
 * Carries a share picture from drawing to the gallery and the social apps. writePicture renders a
 * player into a file, and the buttons and copyToGallery later find that file through getImagePath,
 * so all must be given the same file name. Writing and copying both block the dialog's taps and
 * open the loading overlay, then undo both when the answer comes. answerSave turns the gallery's
 * result code into a notice or an offer of the settings.
 */
#include "Dialog/Map/ShareImage.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Map/ShareSavePictureDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/RenderTexture.h"

#include <memory>

namespace {

constexpr float SHARE_SHEET_BLOCK_SECONDS = 1.0f;
// Code 1, which copyToGallery gives when the copy cannot start, has no constant and lands in the
// default branch of answerSave.
constexpr int SAVE_RESULT_SAVED = 0;
constexpr int SAVE_RESULT_NO_PERMISSION = 2;
constexpr int SAVE_RESULT_PERMISSION_DENIED = 3;

// A two-button message whose settings button opens the app's permission settings.
void offerSettings(BaseDialog* dialog, const char* title, const char* message)
{
    // Any result other than OK just closes the message.
    const auto settings = [](EResultCode code) {
        if (code == E_RESULT_OK)
            CommonPlatform::permissionSetting();
    };
    if (!dialog) {
        CommonDialog::showMessageDialog(getLocalizedString(message), getLocalizedString(title),
                                        CommonDialog::TYPE_SETTING, settings);
        return;
    }
    CommonDialog* offer =
        CommonDialog::createWithMessage(getLocalizedString(message), getLocalizedString(title), CommonDialog::TYPE_SETTING);
    dialog->openDialogToFront(offer, settings);
}

} // namespace

std::string ShareImage::getImagePath(const char* fileName)
{
    // No separator is added, so the writable path has to end in one.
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
    // Hidden only after the button is made; its handler stays attached.
    player->setPartVisible(buttons.twitter, false);
    dialog->makeButton(player, buttons.instagram, [dialog, text, path, save](AnimationPartSprite*) {
        // Opening Instagram is handed to save as a continuation, so whether and when it runs is up
        // to the caller's save.
        if (dialog->isTapable())
            save([text, path] { CommonPlatform::openInstagram(text, path); });
    });
    dialog->makeButton(player, buttons.other, [dialog, path](AnimationPartSprite*) {
        if (!dialog->isTapable())
            return;
        CommonPlatform::showShareImage(path);
        dialog->setTapable(false);
        // The share sheet gives no answer here, so a timer gives the taps back.
        CommonUtil::Delay(dialog, [dialog] { dialog->setTapable(true); }, SHARE_SHEET_BLOCK_SECONDS);
    });
    dialog->makeButton(player, buttons.save, [dialog, onSave](AnimationPartSprite*) {
        if (dialog->isTapable() && onSave)
            onSave();
    });
}

void ShareImage::writePicture(BaseDialog* dialog, AnimationPlayer* picture, const char* fileName, int width,
                              int height)
{
    if (!dialog || !picture)
        return;
    engine::RefPtr<AnimationPlayer> keep(picture);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target)
        return;
    target->beginWithClear(0, 0, 0, 1);
    picture->visit();
    target->end();
    dialog->setTapable(false);
    LoadModalWnd::open();
    // Held weakly, so a pending write does not keep the dialog's handle alive and can tell when
    // the dialog has gone.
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
    // Both the callback and a false return lead to finish. If the save returns false, finish
    // clears the flag and closes the overlay; a callback arriving later finds the flag false and
    // does nothing.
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
    // The overlay closes even when the dialog has gone, since this call opened it. The dialog and
    // result are used only while the handle lives, so a result that captures the dialog is dropped
    // with it. Taps return before result runs, letting it open the next dialog.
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
    // A notice that cannot be made must not break the chain, so then still runs.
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

void ShareImage::answerSave(int result, BaseDialog* dialog, bool offersInDialog, const std::function<void()>& then)
{
    // Only the saved case passes then on. After codes 2, 3 or any error it never runs, so a step
    // waiting for the saved picture is dropped.
    switch (result) {
    case SAVE_RESULT_SAVED:
        if (dialog) {
            showSaved(dialog, then);
            return;
        }
        BaseDialog::openDialog(ShareSavePictureDialog::create(), [then](EResultCode) {
            if (then)
                then();
        }, 0);
        return;
    case SAVE_RESULT_NO_PERMISSION:
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_SAVE_IMAGE_PERMISSION"),
                                        getLocalizedString("LS_TEXT_SAVE_IMAGE"), CommonDialog::TYPE_CLOSE, nullptr);
        return;
    case SAVE_RESULT_PERMISSION_DENIED:
        offerSettings(offersInDialog ? dialog : nullptr, "LS_TEXT_SAVE_IMAGE", "LS_MSG_SAVE_IMAGE_PERMISSION_SETTING");
        return;
    default:
        offerSettings(offersInDialog ? dialog : nullptr, "LS_TEXT_PROFILE_SAVE_IMAGE_ERROR",
                      "LS_MSG_PROFILE_SAVE_IMAGE_ERROR");
        return;
    }
}

void ShareImage::listenToPostResult(BaseDialog* dialog)
{
    if (!dialog)
        return;
    // Failed posts send nothing, and the reply to the report is ignored.
    dialog->getEventManager().add_SNS_ResultEventListener([](bool succeeded) {
        if (succeeded)
            HttpInfo::getInstance()->reqBeginnerShareNameCard([](HttpData*) {});
    });
}
