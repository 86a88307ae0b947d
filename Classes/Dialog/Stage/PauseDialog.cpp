/*
 * Builds the pause dialog and the questions asked before giving up or starting over. currentKind
 * turns the map flags into one Kind, which selects the animation file, layout, buttons and codes.
 * PauseDialog stores kind and layout name before the base init, because its name getters and
 * button settings depend on them. The give-up question takes its kind the same way but reads the
 * map flags again for its names. The two reminder dialogs leave their contents to RemindDialog.
 */
#include "Dialog/Stage/PauseDialog.h"

#include "App/ConfigData.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/EventInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"

namespace {

using Kind = PauseDialog::Kind;

GameManager* manager()
{
    return GameManager::getInstance();
}

// The callers use the result without a null check, so these dialogs need the game data to exist.
const GameData* game()
{
    return GameManager::getInstance()->getGameData();
}

// The give-up and restart buttons of the kind; an empty restart means none.
struct PauseButtons
{
    const char* giveUp;
    // Craft and dojo report a give-up with codes of their own; the other kinds share
    // RESULT_GIVE_UP.
    EResultCode giveUpCode;
    const char* resume;
    const char* restart;
};

PauseButtons buttonsOf(Kind kind)
{
    switch (kind) {
    case Kind::CRAFT:
        return {"button_dlg_pose_giveup_1", PauseDialog::RESULT_GIVE_UP_CRAFT, "button_dlg_pose_start_1", ""};
    case Kind::DOJO:
        return {"button_dlg_pose_giveup_1", PauseDialog::RESULT_GIVE_UP_DOJO, "button_dlg_pose_start_1", ""};
    // The trial layout has its own set of buttons, ending in _2.
    case Kind::TRIAL:
        return {"button_dlg_pose_giveup_2", PauseDialog::RESULT_GIVE_UP, "button_dlg_pose_start_2",
                "button_dlg_pose_restart_2"};
    case Kind::SUGOROKU:
    case Kind::SUGOROKU_STOP:
        return {"button_dlg_pose_giveup_1", PauseDialog::RESULT_GIVE_UP, "button_dlg_pose_start_1", ""};
    // NORMAL and FEST end up here.
    default:
        return {"button_dlg_pose_giveup_1", PauseDialog::RESULT_GIVE_UP, "button_dlg_pose_start_1",
                "button_dlg_pose_restart_1"};
    }
}

} // namespace

// --- PauseDialog ---

PauseDialog::Kind PauseDialog::currentKind()
{
    // The first match wins, so the order matters: a trial stage on a dojo map counts as TRIAL, and
    // a festival map is FEST even if its stage is a trial.
    const GameData* g = game();
    if (g->isFestMap())
        return Kind::FEST;
    if (g->getIsTrialStage())
        return Kind::TRIAL;
    if (g->isDojoMap())
        return Kind::DOJO;
    if (g->isCraftMap())
        return Kind::CRAFT;
    // The board game splits in two by its stop-stage mode; both kinds share a file but differ in
    // motion and layout.
    if (g->isSugorokuMap())
        return manager()->getSugorokuInfo()->isStopStageMode() ? Kind::SUGOROKU_STOP : Kind::SUGOROKU;
    return Kind::NORMAL;
}

// FEST, for example, gives "ui/ui_pause_02_fes.ssbp"; building the path from the data key keeps
// the two in step.
std::string PauseDialog::ssbpPathOf(Kind kind)
{
    return "ui/" + dataKeyOf(kind) + ".ssbp";
}

std::string PauseDialog::dataKeyOf(Kind kind)
{
    switch (kind) {
    case Kind::FEST:
        return "ui_pause_02_fes";
    case Kind::DOJO:
        return "ui_pause_03_dojo";
    case Kind::CRAFT:
        return "ui_pause_04_craft";
    case Kind::SUGOROKU:
    case Kind::SUGOROKU_STOP:
        return "ui_pause_05_sugoroku";
    // TRIAL shares the normal file and differs only by the animation picked inside it.
    default:
        return "ui_pause_01_normal";
    }
}

PauseDialog* PauseDialog::create()
{
    auto* dialog = new PauseDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The animation must lie in the file dataKeyOf names for the same kind, so a new kind needs an
// entry in both.
std::string PauseDialog::getSsaeName()
{
    switch (_kind) {
    case Kind::FEST:
        return "anm_dlg_pause_fes";
    case Kind::TRIAL:
        return "anm_dlg_pause_trial";
    case Kind::DOJO:
        return "anm_dlg_pause_dojo";
    case Kind::CRAFT:
        return "anm_dlg_pause_craft";
    case Kind::SUGOROKU:
    case Kind::SUGOROKU_STOP:
        return "anm_dlg_pause_sugoroku";
    default:
        return "anm_dlg_pause";
    }
}

std::string PauseDialog::getMotionName()
{
    return _kind == Kind::SUGOROKU_STOP ? "dlg_pause_bonus" : "dlg_pause";
}

// The part that holds the buttons, sliders and stage number. init looks it up by this name, and on
// a mismatch the dialog opens with none of its contents filled.
std::string PauseDialog::getLayoutName() const
{
    switch (_kind) {
    case Kind::FEST:
        return "dlg_pause_fes_dlg_pause_1";
    case Kind::TRIAL:
        return "dlg_pause_trial";
    case Kind::DOJO:
        return "dlg_pause_dojo";
    case Kind::CRAFT:
        return "dlg_pause_craft_dlg_pause_1";
    case Kind::SUGOROKU_STOP:
        return "dlg_pause_sugoroku_bonus";
    case Kind::SUGOROKU:
        return "dlg_pause_sugoroku";
    default:
        return "dlg_pose_dialog_pause";
    }
}

// The entries hold pointers into _layoutName, so the string must be set before this runs and stay
// unchanged while they are in use.
void PauseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    const PauseButtons buttons = buttonsOf(_kind);
    settings.push_back({_layoutName.c_str(), buttons.giveUp, buttons.giveUpCode});
    settings.push_back({_layoutName.c_str(), buttons.resume, RESULT_RESUME});
    // The empty name marks a kind without restart, so craft, dojo and both board game kinds get
    // two buttons.
    if (buttons.restart[0] != '\0')
        settings.push_back({_layoutName.c_str(), buttons.restart, RESULT_RESTART});
}

// Tells whether restarting is blocked. Event, dinner, trial, festival, dojo and craft maps are
// answered first and never lock; the board game locks in its stop-stage mode. Only the remaining
// stages are checked for running campaigns and missions.
bool PauseDialog::isRestartLocked()
{
    const GameData* g = game();
    if (g->isEventMap() || g->isDinnerMap() || g->getIsTrialStage() || g->isFestMap() || g->isDojoMap() ||
        g->isCraftMap())
        return false;
    if (g->isSugorokuMap())
        return manager()->getSugorokuInfo()->isStopStageMode();
    const int stage = g->getLastStageId();
    const EventInfo* events = manager()->getEventInfo();
    // One active campaign covering this stage is enough.
    if (events->getActiveEventSerialCountData(stage) || events->getActiveEventDrumPartyData(stage))
        return true;
    const GogoPomuInfo* gogo = manager()->getGogoPomuInfo();
    // The mission locks only once there is a series to lose: with 0 serial clears restart stays
    // free, from 1 on it is blocked. The mission must also be open and include this stage.
    return gogo && gogo->isOpenMission() && gogo->isTargetStage(stage) && gogo->getSerialClearCount() >= 1;
}

void PauseDialog::makeButtonWithResultCode(AnimationPlayer* player, const std::string& part, EResultCode code)
{
    if (!player)
        return;
    // The button has to exist before it can be disabled, so the base makes it first.
    BaseDialog::makeButtonWithResultCode(player, part, code);
    // A restart would lose the campaign or the mission: the button stays in sight, disabled.
    if (code == RESULT_RESTART && isRestartLocked())
        player->enabledButton(part, false);
}

bool PauseDialog::init()
{
    // Both fields come before the base init: the name getters switch on _kind, and
    // getButtonSettings reads _layoutName.
    _kind = currentKind();
    _layoutName = getLayoutName();
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    // A missing layout is no failure; term, stage number and sliders are just left out.
    if (!layout)
        return true;
    const GameData* g = game();
    if (_kind == Kind::FEST) {
        // A festival shows its term, found through the last event id, in place of a stage number.
        CommonUtil::setFestTerm(layout, manager()->getEventInfo()->getFestTermId(g->getLastEventId()));
    } else if (_kind != Kind::DOJO && _kind != Kind::CRAFT && _kind != Kind::SUGOROKU &&
               _kind != Kind::SUGOROKU_STOP) {
        const int stage = g->getLastStageId();
        // What gets here is NORMAL or TRIAL. A trial stage shows the player's own trial number, a
        // normal one the number from the stage master, each in its own part; a missing source
        // shows 0.
        if (g->getIsTrialStage()) {
            const PlayerData* me = manager()->getMyPlayerData();
            CommonUtil::SetNumberCellCenter(layout->playerOfPart("num_set_l_num_prepare_stage_2"),
                                            me ? me->getTrialPlayerStageNo(stage) : 0, 5);
        } else {
            const StageMast* row = manager()->getStageMast(stage);
            CommonUtil::SetNumberCellCenter(layout->playerOfPart("num_set_l_num_prepare_stage_1"),
                                            row ? row->stageNumber : 0, 5);
        }
    }
    initSliders(layout);
    return true;
}

// Sets up the two volume sliders and lays a gauge over each. The starting values are read once, so
// slider and gauge begin at the same position.
void PauseDialog::initSliders(AnimationPlayer* layout)
{
    ConfigData* config = ConfigData::getInstance();
    const float bgm = config->getBgmVolume();
    const float se = config->getSeVolume();
    // Each move reaches the audio manager at once, so the change is heard while dragging, and
    // updates the config in memory; closed() does the saving.
    layout->makeSlider("slider_slider_1", bgm, [this](float value, bool) {
        AudioManager* audio = AudioManager::getInstance();
        audio->setBgmVolume(value);
        audio->updateBgmVolume();
        ConfigData::getInstance()->setBgmVolume(value);
        // The gauges are added only after the sliders and may be missing, hence the check.
        if (_bgmGauge)
            _bgmGauge->setGauge(value);
    });
    layout->makeSlider("slider_slider_2", se, [this](float value, bool) {
        AudioManager* audio = AudioManager::getInstance();
        audio->setSeVolume(value);
        audio->updateSeVolume();
        ConfigData::getInstance()->setSeVolume(value);
        if (_seGauge)
            _seGauge->setGauge(value);
    });
    // Hangs a gauge in the slider's own nested player. Null means the holder part or the gauge is
    // missing; the slider then works without one.
    const auto addGauge = [this, layout](const char* slider, float value) -> GaugeSprite* {
        AnimationPlayer* nested = layout->playerOfPart(slider);
        AnimationPartSprite* holder = nested ? nested->spriteOfPart("guage") : nullptr;
        GaugeSprite* gauge = GaugeSprite::createWithCell(getDataKey(), "ui_common", "ui_soundguage", "ui_soundguage_mask");
        if (!holder || !gauge)
            return nullptr;
        holder->addChild(gauge);
        gauge->setGauge(value);
        return gauge;
    };
    _bgmGauge = addGauge("slider_slider_1", bgm);
    _seGauge = addGauge("slider_slider_2", se);
    // Another app's music plays: our music volume means nothing then.
    const bool otherMusic = CommonPlatform::isOtherMusicActive();
    // The music slider and the notice about other music take turns: exactly one is made visible.
    // The effects slider stays in both cases.
    layout->setPartVisible("slider_slider_1", !otherMusic);
    layout->setPartVisible("ui_txt_bgm_other", otherMusic);
}

void PauseDialog::close(EResultCode code)
{
    BaseDialog::close(code);
}

// The back key counts as resume, so it can't give up or restart the stage.
void PauseDialog::onAndroidBackKeyReleased()
{
    close(RESULT_RESUME);
}

void PauseDialog::closed()
{
    BaseDialog::closed();
    // One save for the whole pause, whichever button closed it, instead of one for each slider
    // move.
    ConfigData::getInstance()->save();
}

// --- PauseGiveUpAskDialog ---

PauseGiveUpAskDialog* PauseGiveUpAskDialog::create()
{
    auto* dialog = new PauseGiveUpAskDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PauseGiveUpAskDialog::init()
{
    // The file follows the map kind (a trial stage uses the normal one).
    _kind = PauseDialog::currentKind();
    // This question has no trial look, so the kind is folded into NORMAL before the base init.
    if (_kind == PauseDialog::Kind::TRIAL)
        _kind = PauseDialog::Kind::NORMAL;
    return BaseDialog::init();
}

// Festival, craft and dinner maps use the common animation name; for festival and craft only the
// file differs.
std::string PauseGiveUpAskDialog::getSsaeName()
{
    if (game()->isDojoMap())
        return "anm_dlg_pause_dojo";
    if (game()->isSugorokuMap())
        return "anm_dlg_pause_sugoroku";
    return "anm_dlg_pause";
}

// A dojo map keeps the common motion name, though its animation and layout are its own. Dinner is
// asked before the board game, as in getLayoutName, so motion and layout agree.
std::string PauseGiveUpAskDialog::getMotionName()
{
    if (game()->isDinnerMap())
        return "dlg_pause_giveup_dinner";
    if (game()->isSugorokuMap())
        return "dlg_pause_giveup_sugoroku";
    return "dlg_pause_giveup";
}

// Returns string literals, so the pointers put into the button settings stay valid.
const char* PauseGiveUpAskDialog::getLayoutName() const
{
    if (game()->isDojoMap())
        return "dlg_pause_dojo_giveup";
    if (game()->isDinnerMap())
        return "dlg_pause_dlg_pause_giveup_2";
    if (game()->isSugorokuMap())
        return "dlg_pause_sugoroku_giveup";
    return "dlg_pause_dlg_pause_giveup_1";
}

// OK confirms giving up, cancel goes back.
void PauseGiveUpAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_cancel_1", E_RESULT_CANCEL});
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
}

// --- PauseGiveUpAsk2Dialog ---

PauseGiveUpAsk2Dialog* PauseGiveUpAsk2Dialog::create()
{
    auto* dialog = new PauseGiveUpAsk2Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PauseGiveUpAsk2Dialog::init()
{
    if (!RemindDialog::init())
        return false;
    // Filled after the base init, as _mainPlayer is needed; REWARD_COUNT asks for the full range
    // of reminders.
    fillReminderContents(_mainPlayer ? _mainPlayer->playerOfPart("dlg_pause_remind_give_up") : nullptr,
                         REWARD_COUNT);
    return true;
}

// OK stands for giving up and cancel for going back, the same codes as in the plain question, so a
// caller can treat both answers alike.
void PauseGiveUpAsk2Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_pause_remind_give_up", E_RESULT_OK});
    settings.push_back({nullptr, "button_pause_remind_back", E_RESULT_CANCEL});
}

// --- StartOverDialog ---

StartOverDialog* StartOverDialog::create()
{
    auto* dialog = new StartOverDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Works like the give-up reminder with a shorter range: the limit is a count, so OTOMO_MISSION + 1
// still includes OTOMO_MISSION and leaves out what comes after it.
bool StartOverDialog::init()
{
    if (!RemindDialog::init())
        return false;
    // Starting over keeps the drum party's fever and points.
    fillReminderContents(_mainPlayer ? _mainPlayer->playerOfPart("dlg_pause_remind_start_over") : nullptr,
                         OTOMO_MISSION + 1);
    return true;
}

// Here OK means starting the stage over; the back button is the same part as in the give-up
// reminder and also cancels.
void StartOverDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_pause_remind_start_over", E_RESULT_OK});
    settings.push_back({nullptr, "button_pause_remind_back", E_RESULT_CANCEL});
}
