#include "Dialog/Map/BeginnerMapUnlockDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/DinnerInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Map/CompUnlockDialog.h"
#include "Dialog/Map/DinnerCompUnlockDialog.h"
#include "Dialog/Map/MovieUnlockDialog.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Value.h"

namespace {

constexpr float VIDEO_DELAY_SECONDS = 0.5f;
constexpr int MOVIE_GRANT = 0;
constexpr int MOVIE_OPENED = 1;
constexpr int MOVIE_NO_REWARD = 2;

bool onDinnerMap()
{
    return GameManager::getInstance()->getGameData()->getLastMapType() == MapInfo::DINNER;
}

} // namespace

BeginnerMapUnlockDialog* BeginnerMapUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new BeginnerMapUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BeginnerMapUnlockDialog::initWithMapId(int mapId)
{
    if (!MapUnlockDialog::initWithMapId(mapId))
        return false;
    AnimationPlayer* motion = getMotionPlayer();
    makeButton(motion, "button_unlock_video", [this](AnimationPartSprite*) {
        if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
            openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
            return;
        }
        openDialogToFront(MovieUnlockDialog::createWithMapId(_mapId), [this](EResultCode code) {
            if (code != E_RESULT_OK)
                return;
            engine::RefPtr<BeginnerMapUnlockDialog> self(this);
            CommonUtil::openTrackingCheckDialog(this, [self] { self->playVideo(self->getMapId()); });
        });
    });
    motion->setPartVisible("ui_txt_unlock_11", false);
    motion->setPartVisible("video_disable", false);
    motion->enabledButton("button_unlock_video", IronSourceManager::getInstance()->isRewardVideoMapUnlock(onDinnerMap()));
    return true;
}

void BeginnerMapUnlockDialog::closed()
{
    MapUnlockDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}

void BeginnerMapUnlockDialog::playVideo(int mapId)
{
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("BeginnerMapUnlockDialog");
    EventManager& events = getEventManager();
    events.addOneTimeListener(IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this, mapId](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
        afterPlayVideo(value && value->asInt() != 0, mapId);
    });
    events.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [mapId](engine::EventCustom*) {
        HttpInfo::getInstance()->reqMapUnlockKeyMovieBonus(MOVIE_OPENED, nullptr, mapId);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    CommonUtil::Delay(
        this, [] { IronSourceManager::getInstance()->rewardVideoMMapUnlock(onDinnerMap()); }, VIDEO_DELAY_SECONDS);
}

void BeginnerMapUnlockDialog::afterPlayVideo(bool ok, int mapId)
{
    CommonUtil::Delay(
        this,
        [this, ok, mapId] {
            LoadModalWnd::close();
            if (ok && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                grantVideoKey(mapId);
            } else if (ok) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                HttpInfo::getInstance()->reqMapUnlockKeyMovieBonus(MOVIE_NO_REWARD, nullptr, mapId);
            } else {
                // The server decides the grant: a video that failed to open still asks for the key.
                engine::RefPtr<BeginnerMapUnlockDialog> self(this);
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [self, mapId](EResultCode) { self->grantVideoKey(mapId); });
            }
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

void BeginnerMapUnlockDialog::grantVideoKey(int mapId)
{
    engine::RefPtr<BeginnerMapUnlockDialog> self(this);
    const auto onReply = [self, mapId](HttpData*) {
        AnimationPlayer* motion = self->getMotionPlayer();
        motion->setPartVisible("ui_txt_unlock_11", false);
        motion->setPartVisible("video_disable", false);
        motion->enabledButton("button_unlock_video", false);
        self->displayMapUnlockKeyInfo();
        const auto closeWith = [self](EResultCode code) { self->close(code); };
        if (onDinnerMap()) {
            if (DinnerInfo::getInstance()->isMapUnlockMaterialCompleted(mapId))
                BaseDialog::openDialog(DinnerCompUnlockDialog::createWithMapId(mapId), closeWith, 0);
            return;
        }
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (!me || !me->isMapUnlockKeyCompleted(mapId))
            return;
        BaseDialog::openDialog(CompUnlockDialog::createWithMapId(mapId), closeWith, 0);
    };
    if (onDinnerMap())
        HttpInfo::getInstance()->reqDinnerMapUnlockKeyMovieBonus(MOVIE_GRANT, onReply, mapId);
    else
        HttpInfo::getInstance()->reqMapUnlockKeyMovieBonus(MOVIE_GRANT, onReply, mapId);
}
