/*
 * Shows my score as a world or monthly record and offers it as a picture to share or save.
 * initWithData fills the dialog, makes the share buttons and then has makeImage draw a separate
 * player into IMAGE_FILE. The button callbacks go through saveImage, which copies that file to the
 * gallery, so the picture has to be written before a copy can work. _monthly selects the parts,
 * motions and texts throughout.
 */
#include "Dialog/Map/OvertakeWorldRecordDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Data/EventInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "Master/EventMast.h"
#include "Master/StageMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/RefPtr.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr AudioManager::SE SE_RECORD = 52;
constexpr int STAGE_NUMBER_COLOUR_TYPE = 5;
constexpr int SCORE_COLOUR_TYPE = 4;
constexpr float NAME_SIZE = 30.0f;
constexpr float DATE_SIZE = 24.0f;
constexpr float EVENT_NAME_MAX_SIZE = 20.0f;
constexpr float EVENT_NAME_MIN_SIZE = 10.0f;
const engine::Color3B PICTURE_TEXT_COLOUR(110, 60, 23);
/// Server-clock dates are shown in UTC+9.
constexpr int64_t SHOWN_ZONE_SECONDS = 9 * 3600;
/// Label alignment: left / centre, middle.
constexpr int ALIGN_LEFT = 0;
constexpr int ALIGN_CENTER = 1;

const ShareImage::Buttons BUTTONS = {"button_share_twitter", "button_share_instagram", "button_share_other",
                                     "button_rendition_save_img_1"};

} // namespace

OvertakeWorldRecordDialog* OvertakeWorldRecordDialog::createWithData(bool monthly)
{
    auto* dialog = new OvertakeWorldRecordDialog();
    if (!dialog->initWithData(monthly)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeWorldRecordDialog::initWithData(bool monthly)
{
    // Must be set before init, because getSsaeName and getMotionName depend on it.
    _monthly = monthly;
    if (!init())
        return false;
    AudioManager::getInstance()->playSE(SE_RECORD);
    if (!_mainPlayer)
        return true;
    GameManager* manager = GameManager::getInstance();
    const StageMast* stage = manager->getStageMast(manager->getGameData()->getLastStageId());
    CommonUtil::SetNumberCellCenter(_mainPlayer->playerOfPart("num_set_center_num_world_score_1"),
                                    stage ? stage->stageNumber : 0, STAGE_NUMBER_COLOUR_TYPE);
    // The outer part and the owner part inside it both change with _monthly, so they have to be
    // chosen as a pair.
    if (AnimationPlayer* record = _mainPlayer->playerOfPart(_monthly ? "worldrecord_monthly" : "worldrecord"))
        setRecordOwner(record->playerOfPart(_monthly ? "set_user_monthly" : "set_user_world"));

    const char* text = _monthly ? "LS_MSG_SHARE_FANTASTIC_SCORE" : "LS_MSG_SHARE_WORLD_RECORD";
    // The first callback saves and passes on a completion; the second reports the record share to
    // both trackers and then saves without one.
    ShareImage::makeButtons(
        this, _mainPlayer, BUTTONS, getLocalizedString(text), IMAGE_FILE,
        [this](const std::function<void()>& done) { saveImage(done); },
        [this] {
            AppsFlyerUtil::measureShareByRecordEvent();
            FirebaseManager::getInstance()->shareByRecordEvent();
            saveImage(nullptr);
        });
    makeImage();
    ShareImage::listenToPostResult(this);
    return true;
}

std::string OvertakeWorldRecordDialog::getSsaeName()
{
    return _monthly ? "anm_overtake_world_monthly" : "anm_overtake_world";
}

std::string OvertakeWorldRecordDialog::getMotionName()
{
    return _monthly ? "overtake_world_montyly" : "overtake_world";
}

// Serves both the dialog and the picture, so the two show the same owner and score. Without a
// friend record of my own the name and picture are left alone, but the score is still set.
void OvertakeWorldRecordDialog::setRecordOwner(AnimationPlayer* player) const
{
    if (!player)
        return;
    const SimplePlayerData* mine = getMySummary();
    if (mine) {
        CommonUtil::setUserName(player, mine->getUserName(), engine::Vec2(0.5f, 0.5f), NAME_SIZE);
        CommonUtil::setPicture(player, mine, "set_usericon_usericon_1", nullptr, -1);
    }
    CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_world_score_1"),
                                   GameManager::getInstance()->getGameData()->getScore(), SCORE_COLOUR_TYPE);
}

std::string OvertakeWorldRecordDialog::getPictureAnimation() const
{
    // Monthly is tested first, so a monthly record made on an event map still gets the monthly
    // layout.
    if (_monthly)
        return "layout_record_save/record_save_monthly";
    if (GameManager::getInstance()->getGameData()->isEventMap())
        return "layout_record_save/record_save_event";
    return "layout_record_save/record_save";
}

// The nine hours are added before gmtime_r, which applies no zone of its own, so the device's time
// zone has no effect. For example, 20:00 UTC on 31 January becomes 05:00 on 1 February and gives a
// text ending in /02/01.
std::string OvertakeWorldRecordDialog::getDateText()
{
    const int64_t seconds = GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000 + SHOWN_ZONE_SECONDS;
    const std::time_t shifted = static_cast<std::time_t>(seconds);
    std::tm day{};
    gmtime_r(&shifted, &day);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions; month and day are
    // padded to two digits.
    std::snprintf(text, sizeof text, "%d/%02d/%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return text;
}

void OvertakeWorldRecordDialog::makeImage()
{
    // This player is never added to the scene, so the RefPtr is what holds it while the picture is
    // made.
    engine::RefPtr<AnimationPlayer> picture(AnimationPlayer::create(_dataKey));
    if (!picture)
        return;
    picture->ss::Player::play(getPictureAnimation(), 1, 0);
    // The anchor goes to the middle of a square picture, so the same half size serves for x and y.
    picture->setPosition(ShareImage::IMAGE_SIZE / 2.0f, ShareImage::IMAGE_SIZE / 2.0f);

    GameManager* manager = GameManager::getInstance();
    GameData* play = manager->getGameData();
    const StageMast* stage = manager->getStageMast(play->getLastStageId());
    CommonUtil::SetNumberCellCenter(picture->playerOfPart("num_set_center_num_world_score_1"),
                                    stage ? stage->stageNumber : 0, STAGE_NUMBER_COLOUR_TYPE);
    setRecordOwner(picture->playerOfPart(_monthly ? "set_user_monthly" : "set_user_world"));
    const std::string font = AnimationPlayer::getLanguageFont();
    picture->setTTFText("systemfont_date", getDateText(), font, DATE_SIZE, PICTURE_TEXT_COLOUR, ALIGN_LEFT,
                        ALIGN_CENTER);
    // Null on an ordinary map or when the event is not found; the name's background part is then
    // hidden.
    const EventMast* event = play->isEventMap() ? EventInfo::getInstance()->GetEventMast(play->getLastEventId()) : nullptr;
    if (event) {
        // The font size is fitted to the event name, with 20 as the upper limit and 10 as the
        // lower one.
        const float size = CommonUtil::checkFontSize(picture.get(), event->eventName, EVENT_NAME_MAX_SIZE,
                                                     "ui_dummy_systemfont_1", EVENT_NAME_MIN_SIZE);
        picture->setTTFText("systemfont_eventname", event->eventName, font, size, PICTURE_TEXT_COLOUR, ALIGN_CENTER,
                            ALIGN_CENTER);
    } else {
        picture->setPartVisible("ui_world_eventbase", false);
    }
    // The player must have drawn its frame once before it is drawn into the picture.
    picture->update(0);
    ShareImage::writePicture(this, picture.get(), IMAGE_FILE);
}

// Result 0 means the copy worked, and only then is the completion handed on, through showSaved. On
// any other result an error message for the record type appears and the completion is not called,
// so callers must not count on it.
void OvertakeWorldRecordDialog::saveImage(const std::function<void()>& completion)
{
    ShareImage::copyToGallery(this, IMAGE_FILE, [this, completion](int result) {
        if (result == 0) {
            ShareImage::showSaved(this, completion);
            return;
        }
        const char* message =
            _monthly ? "LS_MSG_FANTASTIC_SCORE_SAVE_IMAGE_ERROR" : "LS_MSG_WORLD_RECORD_SAVE_IMAGE_ERROR";
        CommonDialog::showMessageDialog(getLocalizedString(message), getLocalizedString("LS_TEXT_SAVE_IMAGE_ERROR"),
                                        CommonDialog::TYPE_CLOSE, nullptr);
    });
}
