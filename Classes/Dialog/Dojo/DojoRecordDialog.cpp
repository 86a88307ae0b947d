/*
 * Shows a season's certificate and makes a picture of it for sharing and saving. Both factories,
 * one for a stored record and one for a season result, end in build, which fills the visible
 * certificate, sets up the share buttons and has makeImage draw the same data on a second player.
 * setDojoRecord fills both players, so a change there reaches the screen and the picture alike.
 * The buttons later work with the file IMAGE_FILE, not with the dialog's own parts.
 */
#include "Dialog/Dojo/DojoRecordDialog.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/DojoRecordData.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Map/ShareImage.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/RefPtr.h"

namespace {

const ShareImage::Buttons BUTTONS = {"button_share_twitter", "button_share_instagram", "button_share_share_other",
                                     "button_rendition_save_img_1"};
constexpr AudioManager::SE SE_CERTIFICATE = 156;
constexpr int NUMBER_RANK = 7;
constexpr float ROUND_SIZE = 36.0f;
constexpr float NAME_SIZE = 33.0f;
constexpr engine::Color3B CERTIFICATE_COLOR(124, 97, 74);
// saveImage treats any other result of the copy as a failure.
constexpr int RESULT_SAVED = 0;

} // namespace

DojoRecordDialog* DojoRecordDialog::createWithData(const DojoRecordData* record)
{
    auto* dialog = new DojoRecordDialog();
    if (!dialog->initWithData(record)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

DojoRecordDialog* DojoRecordDialog::createWithData2(const DojoInfo::SeasonFinishResult& result)
{
    auto* dialog = new DojoRecordDialog();
    if (!dialog->initWithData2(result)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DojoRecordDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool DojoRecordDialog::initWithData(const DojoRecordData* record)
{
    // A null record fails the init, so createWithData returns null for it.
    if (!record)
        return false;
    return build(record->getDojoLevel(), record->getEventId(), record->getPictureId(), record->getPictureIdFlg(),
                 record->getTitleId(), record->getUserName());
}

bool DojoRecordDialog::initWithData2(const DojoInfo::SeasonFinishResult& result)
{
    // Only the season-end path plays the sound and keeps the result; a certificate built from a
    // record does neither.
    AudioManager::getInstance()->playSE(SE_CERTIFICATE);
    _result = result;
    return build(result.dojoLevel, result.eventId, result.pictureId, result.pictureIdFlg, result.titleId,
                 result.userName);
}

bool DojoRecordDialog::build(int rank, const std::string& eventId, int pictureId, int pictureIdFlg, int titleId,
                             const std::string& userName)
{
    if (!BaseDialog::init())
        return false;
    _rank = rank;
    _eventId = eventId;
    // getLayout may give null; setDojoRecord then draws nothing and the dialog is still built.
    setDojoRecord(getLayout(), rank, eventId, pictureId, pictureIdFlg, titleId, userName);
    // Both callbacks lead to saveImage: the first passes on a step to run after the copy, the
    // second has none. They hold this, so they must not be called once the dialog is gone.
    ShareImage::makeButtons(
        this, _mainPlayer, BUTTONS, getLocalizedString("LS_MSG_DOJO_SHARE_TEXT"), IMAGE_FILE,
        [this](const std::function<void()>& then) { saveImage(then); }, [this] { saveImage(nullptr); });
    ShareImage::listenToPostResult(this);
    // The picture is made once, while the dialog is built, and not at each press of a button.
    makeImage(rank, eventId, pictureId, pictureIdFlg, titleId, userName);
    return true;
}

AnimationPlayer* DojoRecordDialog::getLayout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart("dlg_dojo_certificate")
               ? _mainPlayer->playerOfPart("dlg_dojo_certificate")
               : nullptr;
}

void DojoRecordDialog::setDojoRecord(AnimationPlayer* player, int rank, const std::string& eventId, int pictureId,
                                     int pictureIdFlg, int titleId, const std::string& userName)
{
    if (!player)
        return;
    // A certificate has no entry rank: below the first rank its number shows.
    player->setPartVisible("ui_dojo_txt_rank-first-jp", rank == 1);
    // The text and the number exclude each other: rank 1 shows the text, rank 4 the number 4. The
    // unit stands beside either.
    player->setPartVisible("num_set_dojo_rank", rank != 1);
    player->setPartVisible("ui_dojo_txt_unit", true);
    if (rank != 1)
        CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_dojo_rank"), rank, NUMBER_RANK);
    CommonUtil::setDojoBelt(player, rank);
    DojoRankParts::setUserIcon(player, pictureId, pictureIdFlg, titleId);
    CommonUtil::setCertificateStamp(player, rank);
    CommonUtil::setCertificate(player, rank);
    // Both certificate labels keep one size in every language, unlike the season labels of the
    // list dialogs.
    DojoRankParts::putLabel(player, "systemfont_round", DojoRankParts::seasonText(CommonUtil::getDojoRoundStr(eventId)),
                            ROUND_SIZE, CERTIFICATE_COLOR);
    DojoRankParts::putLabel(player, "systemfont_name", userName, NAME_SIZE, CERTIFICATE_COLOR);
}

void DojoRecordDialog::makeImage(int rank, const std::string& eventId, int pictureId, int pictureIdFlg,
                                 int titleId, const std::string& userName)
{
    // This player is never added to a parent here, so the RefPtr is what holds it until the
    // function ends.
    engine::RefPtr<AnimationPlayer> picture(AnimationPlayer::create(_dataKey));
    if (!picture)
        return;
    // The qualified name calls the play of ss::Player itself, passing by any override in
    // AnimationPlayer.
    picture->ss::Player::play("dlg_dojo_certificate/dlg_dojo_certificate", 1, 0);
    picture->animePause(0);
    // The same half size on both axes puts the player's origin in the middle of a square picture.
    picture->setPosition(ShareImage::IMAGE_SIZE / 2.0f, ShareImage::IMAGE_SIZE / 2.0f);
    setDojoRecord(picture.get(), rank, eventId, pictureId, pictureIdFlg, titleId, userName);
    // The player is in no scene here, so it is updated by hand, with no time passing. This belongs
    // after setDojoRecord and before writePicture, so that the parts just set are applied when the
    // picture is drawn.
    picture->update(0);
    ShareImage::writePicture(this, picture.get(), IMAGE_FILE);
}

void DojoRecordDialog::saveImage(const std::function<void()>& then)
{
    // The callback holds its own copy of then, as it may run after saveImage has returned. It also
    // uses this, so the dialog has to live until the copy reports back.
    ShareImage::copyToGallery(this, IMAGE_FILE, [this, then](int result) {
        if (result == RESULT_SAVED) {
            // The follow-up step is handed on only after a successful copy. On a failure the
            // message is shown and then is dropped, so nothing goes on without the saved picture.
            ShareImage::showSaved(this, then);
            return;
        }
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_PROFILE_SAVE_IMAGE_ERROR"),
                                        getLocalizedString("LS_TEXT_PROFILE_SAVE_IMAGE_ERROR"),
                                        CommonDialog::TYPE_CLOSE, nullptr);
    });
}
