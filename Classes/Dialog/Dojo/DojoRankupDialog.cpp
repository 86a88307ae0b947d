/*
 * Plays a rank-up by drawing the old rank first and swapping in the new one while the animation
 * runs. initWithDojoLevel starts the sound and draws the opening state, open schedules the frame
 * updates, and update calls switchRank a single time when the switch frame is reached. close then
 * brings DojoInfo up to date and sends the event before the base class closes the dialog.
 */
#include "Dialog/Dojo/DojoRankupDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/DojoInfo.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Master/EventDojoLevelRewardMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_RANK_UP = 155;
constexpr AudioManager::BGM BGM_DOJO = 6;
constexpr float MUSIC_DELAY_SECONDS = 3.0f;
constexpr int NUMBER_RANK = 7;
constexpr int NUMBER_AMOUNT = 4;

} // namespace

DojoRankupDialog* DojoRankupDialog::createWithDojoLevel(int preDojoLevel, int afterDojoLevel)
{
    auto* dialog = new DojoRankupDialog();
    if (!dialog->initWithDojoLevel(preDojoLevel, afterDojoLevel)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DojoRankupDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Unlike the dojo's list dialogs, the close button here reports E_RESULT_OK.
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool DojoRankupDialog::initWithDojoLevel(int preDojoLevel, int afterDojoLevel)
{
    if (!BaseDialog::init())
        return false;
    _preDojoLevel = preDojoLevel;
    _afterDojoLevel = afterDojoLevel;

    AudioManager* audio = AudioManager::getInstance();
    // Running sounds are stopped before the effect starts; in the other order the stop would hit
    // the effect as well.
    audio->stopAllSound();
    audio->stopMusic();
    audio->playSE(SE_RANK_UP);
    // The music follows three seconds after the effect. close starts the same music itself, so
    // closing early does not leave the dojo waiting for it.
    CommonUtil::Delay(this, [] { AudioManager::getInstance()->playBgm(BGM_DOJO, true); }, MUSIC_DELAY_SECONDS);

    AnimationPlayer* player = _mainPlayer;
    // Without a main player the dialog still counts as built; update tests the pointer again
    // before it draws.
    if (!player)
        return true;
    CommonUtil::setDojoBelt(player, _preDojoLevel);
    if (const PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        DojoRankParts::setUserIcon(player, me->getPictureId(), me->getPictureIdFlg(), me->getTitleId());
    makeButton(player, "button_dummy_prof_icon",
               [this](AnimationPartSprite*) { openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr); });
    DojoRankParts::setRank(player, _preDojoLevel);

    // The reward of the new rank.
    AnimationPlayer* reward = player->spriteOfPart("num_set_dojo-reward") ? player->playerOfPart("num_set_dojo-reward") : nullptr;
    // The reward is looked up with the new rank, although the rank parts still show the old one at
    // this point.
    const EventDojoLevelRewardMast* row = DojoInfo::getInstance()->getNextReward(_afterDojoLevel);
    if (reward && row)
        CommonUtil::changeItemIcon(reward, "icon", row->commodityId, row->paramId, false, false, true);
    // Without a reward row the amount shows 0 and the icon is left as it is.
    if (reward && reward->spriteOfPart("num_set_right_num_5digit_1"))
        CommonUtil::SetNumberCellRight(reward->playerOfPart("num_set_right_num_5digit_1"), row ? row->amount : 0,
                                       NUMBER_AMOUNT);
    if (row && row->commodityId == COMMODITY_POMUKATU_TICKET)
        player->setPartVisible("ui_txt_togiftbox", false);
    return true;
}

void DojoRankupDialog::open(const ResultCallback& callback)
{
    BaseDialog::open(callback);
    scheduleUpdate();
}

void DojoRankupDialog::update(float dt)
{
    BaseDialog::update(dt);
    // The closing labels lie past the switch frame: a dialog closed early keeps the old rank.
    if (_switched || isClosing() || !_mainPlayer || _mainPlayer->getFrameNo() < SWITCH_FRAME)
        return;
    // The flag makes the switch happen once. The check above lets any frame from 35 on through,
    // because a slow update can step from 34 to 37 and would miss an exact match.
    _switched = true;
    switchRank();
}

void DojoRankupDialog::switchRank()
{
    AnimationPlayer* player = _mainPlayer;
    CommonUtil::setDojoBelt(player, _afterDojoLevel);
    const auto number = [player](int rank) {
        player->setPartVisible("num_set_dojo_rank", true);
        CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_dojo_rank"), rank, NUMBER_RANK);
    };
    // Only what differs from the parts drawn by setRank is changed. From 1 to 2 the number
    // replaces the first-rank text and the unit is already visible; from 0 to 1 the unit has to be
    // shown as well; from 4 to 5 only the number is rewritten.
    if (_preDojoLevel == 1 && _afterDojoLevel == 2) {
        player->setPartVisible("ui_dojo_txt_rank-first-jp", false);
        number(_afterDojoLevel);
    } else if (_preDojoLevel == 0 && _afterDojoLevel == 1) {
        player->setPartVisible("ui_dojo_txt_rank-entry", false);
        player->setPartVisible("ui_dojo_txt_unit", true);
        player->setPartVisible("ui_dojo_txt_rank-first-jp", true);
    } else if (_preDojoLevel >= 2 && _afterDojoLevel != _preDojoLevel) {
        number(_afterDojoLevel);
    }
}

void DojoRankupDialog::close(EResultCode code)
{
    // A second call during closing stops here, so the event is not sent twice.
    if (isClosing())
        return;
    DojoInfo* dojo = DojoInfo::getInstance();
    // The rank comes from DojoInfo, not from _afterDojoLevel, so both ranks there are equal
    // whatever levels this dialog was given. This precedes the event, so its listeners already
    // find them equal.
    dojo->setPreDojoLevel(dojo->getDojoLevel());
    AudioManager::getInstance()->playBgm(BGM_DOJO, true);
    EventManager::dispatch(EventName::EVENT_DOJO_RANK_UP_UPDATE);
    BaseDialog::close(code);
}
