/*
 * Runs one play of a puzzle stage, from building the screen to reporting the result. The init step
 * builds header, footer and board and subscribes to the events that drive points, moves and
 * effects; opened then chooses a tutorial or a normal start. The board's end enters through
 * onGameEnd, from where effects are chained by completion callbacks, each starting the next, until
 * sendResultAndClose. The _ending flag blocks a second end until a bought continue clears it. One
 * shared slot, _effectPlayer, holds the current full-screen effect, so starting another replaces
 * it and drops its callback.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Shop/CloverBoughtEndlessDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/DinnerTicketBuyDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/Continue2Dialog.h"
#include "Dialog/Stage/ContinueDialog.h"
#include "Dialog/Stage/CraftRetryStageInfoDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/FestRetryStageInfoDialog.h"
#include "Dialog/Stage/PauseDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Dialog/Stage/RemindDialog.h"
#include "Dialog/Stage/RetryStageInfoDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Dialog/Stage/StageRecordHolder.h"
#include "Dialog/Stage/SugorokuRetryStageInfoDialog.h"
#include "Dialog/Stage/TrialRetryStageInfoDialog.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Dialog/Tutorial/GimmickTutorialIndexDialog.h"
#include "Data/SugorokuInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/ScoreCount.h"
#include "Data/EventData.h"
#include "Master/EventMast.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Http/HttpData.h"
#include "Master/CommodityMast.h"
#include "Master/MastFormat.h"
#include "Master/StageMast.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/MapHeaderMiniUI.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "engine/ActionInstant.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <limits>

namespace {

// An end frame past every animation: the player stops at the last one.
constexpr int LAST_FRAME = std::numeric_limits<int>::max();
constexpr const char* PUZZLE_DATA = "ui_puzzle";
constexpr const char* LIGHT_PART = "eff_light_eff_light_skill_1";
constexpr int SE_CLEAR = 9;
constexpr int SE_FAILED = 10;
constexpr int SE_CONTINUE = 74;
constexpr int SE_SCOREUP = 78;
constexpr int SE_GARDEN_DROP = 153;
constexpr int ME_START = 2;
constexpr int VC_START = 1;
constexpr int SALE_TARGET_CONTINUE = 4;
constexpr int SALE_TARGET_ITEM = 6;
constexpr int COMMODITY_CONTINUE = 201;
// Result codes of the server the window tells apart.
constexpr int RESULT_EVENT_END = 10902;
constexpr int RESULT_RUBY_SHOP_SUSPENDED = 10027;
constexpr int RESULT_PACK_SUSPENDED = 10030;
constexpr int RESULT_FEST_TERM_END = 12002;
constexpr int RESULT_FEST_TERM_END_2 = 12003;
constexpr int RESULT_FEST_BAN = 12004;
constexpr int RESULT_SUGOROKU_EVENT_END = 17001;

// Fetched at each use and not cached, so a callback that runs later reads the play data held at
// that moment.
GameData* play() { return GameManager::getInstance()->getGameData(); }

// The drop animation of a gardening material id, null for an id without one.
const char* gardeningDropName(int materialId)
{
    // For the two-digit ids the tens digit gives the number at the end, and the units digit gives
    // the letter: 1 is a, 2 is c and 3 is b. So 23 drops as drop_b_2.
    switch (materialId) {
    case 11:
        return "drop_a_1";
    case 21:
        return "drop_a_2";
    case 31:
        return "drop_a_3";
    case 13:
        return "drop_b_1";
    case 23:
        return "drop_b_2";
    case 33:
        return "drop_b_3";
    case 12:
        return "drop_c_1";
    case 22:
        return "drop_c_2";
    case 32:
        return "drop_c_3";
    case 101:
        return "drop_f_1";
    case 102:
        return "drop_f_2";
    default:
        return nullptr;
    }
}

// A move along one axis that leaves the other to a move running beside it.
class AxisMoveBy : public engine::ActionInterval
{
  public:
    /// Moves by `delta`, whose zero component is left alone.
    static AxisMoveBy* create(float seconds, const engine::Vec2& delta)
    {
        auto* action = new AxisMoveBy();
        action->initWithDuration(seconds);
        action->_delta = delta;
        action->autorelease();
        return action;
    }
    void startWithTarget(engine::Node* target) override
    {
        engine::ActionInterval::startWithTarget(target);
        // The start is taken when the action begins to run, not when it is created, so a node
        // moved in between still travels the full delta.
        _start = target->getPosition();
    }
    void update(float t) override
    {
        if (_target == nullptr)
            return;
        engine::Vec2 at = _target->getPosition();
        // An exact zero marks an axis that this action must not write. Two of these can then run
        // side by side on one node: with deltas (200, 0) and (0, 300), each reads the current
        // position and changes just its own coordinate. A plain move would overwrite the other's
        // progress.
        if (_delta.x != 0.0f)
            at.x = _start.x + _delta.x * t;
        if (_delta.y != 0.0f)
            at.y = _start.y + _delta.y * t;
        _target->setPosition(at);
    }

  private:
    engine::Vec2 _start;
    engine::Vec2 _delta;
};

// A negative end frame means up to the last frame. Frame 0 is a real end frame and passes through
// unchanged.
int frameEnd(int endFrame) { return endFrame < 0 ? LAST_FRAME : endFrame; }

// Opens a notice on the dialog layer; `then` runs when it closes, or at once when it cannot open.
void openNotice(BaseDialog* notice, const std::function<void()>& then)
{
    if (!BaseDialog::openDialog(notice, [then](EResultCode) { then(); }, 0))
        then();
}

BaseDialog* festBanNotice()
{
    return CommonDialog::createWithMessage(getLocalizedString("LS_MSG_FES_BAN"), getLocalizedString("LS_TEXT_FES_BAN"),
                                           CommonDialog::TYPE_CLOSE);
}

// Tells why the server refused a purchase of the play; `then` runs once it is read.
void showPurchaseRefusal(int code, const std::function<void()>& then)
{
    // The end of this event has a dialog of its own; other codes go to the message shared by the
    // windows. On both ways the caller's continuation runs after the notice.
    if (code == RESULT_SUGOROKU_EVENT_END) {
        openNotice(EventEndDialog::create(), then);
        return;
    }
    BaseWnd::showRefusalMessage(code, then);
}

} // namespace

// Callbacks kept by the window's own nodes (effect players, the board, actions on the window) take the window
// as a plain pointer: they go with it. Only request callbacks, which may outlive it, hold it.

MainWnd::MainWnd() = default;

// Construction has two phases. A window whose init fails is deleted here and null is returned, so
// the destructor must cope with a half-built window. A good one is autoreleased, and the caller
// has to add or retain it before the pool drains.
MainWnd* MainWnd::create()
{
    auto* wnd = new MainWnd();
    if (!wnd->init()) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MainWnd::~MainWnd()
{
    // The manager and the player can both be null here, so the flag is reset just when both are
    // there. The reset is made for each kind of map, though init sets the flag for event maps
    // alone.
    if (GameManager* gm = GameManager::getExistingInstance())
        if (PlayerData* me = gm->getMyPlayerData())
            me->setEventMapFlag(0);
    // The score animations must not outlive the layer they are drawn on.
    PuzzleScoreAnimeManager::getInstance()->setPlayAnimeLayer(nullptr);
    // Pairs with the load in init. The name stays empty when init stopped before choosing a sheet
    // or the map has none, and then there is nothing to unload.
    if (!_puzzleBgName.empty())
        ResourcesManager::getInstance()->unloadPuzzleBgTexture(_puzzleBgName);
}

// Fails when the base window, the header or the board cannot be made; lacking animation parts are
// skipped by null checks instead. The order matters: the effect layers come first because the
// score animations and later callbacks draw on them, and the screen comes before the header,
// footer and board that are built into it.
bool MainWnd::init()
{
    if (!BaseWnd::init())
        return false;
    GameData* data = play();
    _itemSaleOpen = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_ITEM) != nullptr;
    for (int index = 0; index < 3; ++index)
        _freeItemFlags[index] = false;
    if (data->isEventMap())
        if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
            me->setEventMapFlag(1);

    // The shop "+" buttons of the currency header.
    getEventManager().addListener(EventName::EVENT_PLUS_RUBY_BTN_TAPPED, [this](engine::EventCustom*) {
        openShopDialog([] { return static_cast<BaseDialog*>(getRubyShopDialog()); }, nullptr, true);
    });
    getEventManager().addListener(EventName::EVENT_PLUS_COIN_BTN_TAPPED, [this](engine::EventCustom*) {
        openShopDialog([] { return static_cast<BaseDialog*>(CoinShopDialog::create()); }, nullptr, false);
    });
    getEventManager().addListener(EventName::EVENT_PLUS_CLOVER_BTN_TAPPED, [this](engine::EventCustom*) {
        PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // A player with unlimited clovers gets an information dialog in place of the shop. The
        // shop stays closed even when that dialog cannot be created.
        if (me != nullptr && me->isCloverUnlimited()) {
            if (BaseDialog* dialog = CloverBoughtEndlessDialog::create())
                openDialogToFront(dialog, nullptr);
            return;
        }
        openShopDialog([] { return static_cast<BaseDialog*>(CloverShopDialog::create()); }, nullptr, false);
    });
    getEventManager().addListener(EventName::EVENT_PLUS_DINNER_TICKET_BTN_TAPPED, [this](engine::EventCustom*) {
        DinnerTicketBuyDialog::buyDinnerTicket(this, [] {}, [] {});
    });

    // Both layers have the same z order, so the order of adding decides that text effects are
    // drawn over the other effects.
    _effectLayer = engine::Node::create();
    addChild(_effectLayer, EFFECT_LAYER_Z);
    _textEffectLayer = engine::Node::create();
    addChild(_textEffectLayer, EFFECT_LAYER_Z);

    initPlayer(PUZZLE_DATA, "anm_layout_fade", "layout_fade");
    _puzzlePlayer = AnimationPlayer::create(PUZZLE_DATA);
    if (_puzzlePlayer != nullptr) {
        // The layout is played once and then holds its last frame. Its name ends in the suffix of
        // the stage's board, such as 25 for board 1.
        _puzzlePlayer->play(std::string("layout_ch+bg/ch_") + boardSuffix(), 0, LAST_FRAME, 1);
        // The screen hangs inside the layout part of the window's own player if there is one, so
        // that it follows that player's fade. Otherwise it hangs directly on the window.
        AnimationPartSprite* layout = getMainPlayer() != nullptr ? getMainPlayer()->getNullPartSprite("layout") : nullptr;
        if (layout != nullptr)
            layout->addChild(_puzzlePlayer, 0);
        else
            addChild(_puzzlePlayer);
    }
    AnimationPlayer* screen = _puzzlePlayer;

    if (screen != nullptr) {
        if (!EventInfo::getInstance()->isPointEvent(data->getLastEventId()))
            if (AnimationPlayer* points = screen->playerOfPart("layout_puzzle_eventpoint"))
                points->setVisible(false);
        if (AnimationPlayer* craft = screen->playerOfPart("anm_eff_point_craft")) {
            if (data->isCraftMap()) {
                // The picture of the craft item of the slot played (0 for an id outside 1 to 3).
                const int itemId = CraftInfo::getInstance()->getItemIdFromSlotPos();
                const std::string cell = MastFormat::format("ui_item%d", itemId >= 1 && itemId <= 3 ? itemId : 0);
                if (engine::Texture2D* items = ResourcesManager::getInstance()->getCraftItTexture())
                    craft->changeCellMapTexture("ui_dummy_craft_it", items);
                for (const char* part : {"ui_ev000_item1", "ui_ev000_item1_1"})
                    craft->setPartCell(part, "ui_dummy_craft_it", cell);
                updateCraftItemCount();
            } else {
                craft->setVisible(false);
            }
        }
    }
    // Both starting values hide the display, because setClearCpCount shows nothing below 1. The -1
    // stays for plays outside normal stages, and 0 stands for a normal stage without an active
    // event.
    int clearCp = -1;
    if (data->isNormalMap() && !data->getIsTrialStage()) {
        const EventData* serial = EventInfo::getInstance()->getActiveEventSerialCountData(data->getLastStageId());
        clearCp = serial != nullptr ? serial->getPoint() : 0;
    }
    setClearCpCount(clearCp, false);
    setClearSugorokuCount();
    getEventManager().addListener(EventName::EVENT_UPDATE_GAME_CRAFT_ITEM_COUNT,
                                  [this](engine::EventCustom*) { updateCraftItemCount(); });

    if (screen != nullptr) {
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_1-%d", 1, 1);
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_2-%d", 1, 2);
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_3-%d", 1, 3);
        // The parts of row 4 have two spellings: the first three are joined with an underscore and
        // the fourth with a hyphen. Hence the two calls.
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_4_%d", 1, 3);
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_4-%d", 4, 4);
        for (int n = 5; n <= 14; ++n) {
            // The doubled percent sign survives this first formatting, so HideParts receives a
            // pattern with one number left to fill. For n = 6 it is ui_puzzle_ch_dummy_6-%d with 1
            // to 4; for the odd n = 7 the range is 1 to 5.
            const std::string format = MastFormat::format("ui_puzzle_ch_dummy_%d-%%d", n);
            CommonUtil::HideParts(screen, format.c_str(), 1, n % 2 == 0 ? 4 : 5);
        }
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_15-%d", 1, 3);
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_16-%d", 1, 2);
        CommonUtil::HideParts(screen, "ui_puzzle_ch_dummy_17-%d", 1, 1);
    }

    _headerUI = PuzzleHeaderUI::createWithPlayer(screen);
    if (_headerUI == nullptr)
        return false;
    addChild(_headerUI, HEADER_Z);

    // The background sheet of the map kind.
    const StageMast* stage = data->getStageMast();
    // Without a stage row the map id is 0, which leads to the sheet name 000 in the last branch
    // below.
    const int mapId = stage != nullptr ? stage->mapId : 0;
    // The first matching kind decides the sheet, so the order of these tests matters wherever a
    // play answers to more than one kind.
    if (data->isCraftMap()) {
        _puzzleBgName = "craft";
    } else if (data->isFestMap()) {
        const EventMast* row = EventInfo::getInstance()->GetEventMast(data->getLastEventId());
        _puzzleBgName = row != nullptr ? row->extraId : std::string();
    } else if (data->isEventMap()) {
        _puzzleBgName = data->getLastEventId();
    } else if (data->isDinnerMap()) {
        // Dinner maps are numbered from 100000, so map 100003 uses the sheet di003. In the last
        // branch a normal map 7 uses 007.
        _puzzleBgName = MastFormat::format("di%03d", mapId - 100000);
    } else if (data->isSugorokuMap() && SugorokuInfo::getInstance()->isStopStageMode()) {
        _puzzleBgName = "sugoroku";
    } else {
        _puzzleBgName = MastFormat::format("%03d", mapId);
    }
    // A festival without an event row leaves the name empty. Then nothing is loaded, the picture
    // of the layout stays, and the destructor has nothing to unload.
    if (!_puzzleBgName.empty()) {
        ResourcesManager::getInstance()->loadPuzzleBgTexture(_puzzleBgName);
        const std::string frame = "ui_puzzle_bg_" + _puzzleBgName + ".png";
        // The layout's background is blanked only after the sheet has proved to hold the expected
        // frame; otherwise the screen would be left without any background.
        if (screen != nullptr && engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr) {
            CommonUtil::ChangeRefEmpty(screen, "ui_puzzle_bg_001", "ui_dummy_common");
            if (engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName(frame))
                screen->addChildNode("ui_puzzle_bg_001", bg, 0);
        }
    }

    buildFooter();
    getEventManager().addListener(EventName::EVENT_FOTTER_TAPIOKA_STOP, [this](engine::EventCustom*) {
        const int mode = play()->getTurnMode();
        if (_turnPlayer == nullptr)
            return;
        if (mode == 1) {
            _turnPlayer->play(MastFormat::format("set_turn_auto/auto_stop_%s", sideSuffix(false)), 0, LAST_FRAME, 1);
        } else if (mode == 0) {
            // The live button is taken off and one with an empty handler put in its place, so taps
            // have no effect until playFooterTapiokaWait installs the working one again.
            _turnPlayer->removeButtonAll();
            _turnPlayer->play(MastFormat::format("set_turn_switch/switch_stop_%s", sideSuffix(false)), 0, LAST_FRAME,
                              1);
            _turnPlayer->makeButton("button_turn_button_turn_1", [](AnimationPartSprite*) {});
        }
        playBoardGuideArrow();
    });

    // Pause: the button and a trip to the background.
    auto pause = [this] {
        // The same test serves the button and the trip to the background. Going to the background
        // while the board is busy or taps are off therefore opens no pause dialog.
        if (canOpenPause())
            openPauseDialog();
    };
    if (screen != nullptr) {
        makeButton(screen, "button_puzzle_stop_button_p_1", [pause](AnimationPartSprite*) { pause(); }, true, false);
        // The information button is shown just for stages that have gimmick tutorials to list.
        if (GimmickInfo::getInstance()->getGimmickTutorialList().empty())
            screen->setPartVisible("button_puzzle_info", false);
        else
            makeButton(screen, "button_puzzle_info", [this](AnimationPartSprite*) { openGimmickTutorialIndex(); },
                       true, false);
        if (AnimationPlayer* arrow = AnimationPlayer::create(PUZZLE_DATA)) {
            arrow->play(std::string("layout_arrow/arrow_r_") + boardSuffix(), 0, LAST_FRAME, 1);
            arrow->setName("arrow");
            screen->addChild(arrow, 1);
        }
    }
    getEventManager().addListener(EventName::EVENT_ENTER_BACKGROUND, [pause](engine::EventCustom*) { pause(); });
    getEventManager().addListener(EventName::EVENT_ENTER_FOREGROUND, [this](engine::EventCustom*) {
        // Covers the players named here, the item badges and the board. A player kept in a new
        // member is not refreshed after a return to the foreground until it is added to this list.
        for (AnimationPlayer* p : {_footerPlayer, _turnPlayer, _puzzlePlayer, _effectPlayer})
            if (p != nullptr)
                p->releaseAllShaderProgramState();
        for (const auto& [number, badge] : _itemBadgePlayers)
            if (badge != nullptr)
                badge->releaseAllShaderProgramState();
        if (_matrix != nullptr)
            _matrix->releaseAllShaderProgramState();
    });
    getEventManager().addListener(EventName::EVENT_USE_BIGWAVE, [this](engine::EventCustom*) {
        playEffect("ef_puzzle_item", "ef_use_item_over_rainbow_2/over_rainbowdouble_2",
                   [this](engine::Node*) { clearEffectPlayer(); });
    });
    getEventManager().addDeleteMissionEventListener(
        [this](int gimmickId, int, int, const engine::Vec2& position, bool) {
            // Two ranges of ids bring points: 911 to 915 go to the event point display, and 10001
            // to 10003 with 20000 to the drum party. Other deleted gimmicks are ignored here.
            if (gimmickId >= 911 && gimmickId <= 915)
                playEventPointGet(gimmickId, position);
            if ((gimmickId >= 10001 && gimmickId <= 10003) || gimmickId == 20000)
                playEventDramPartyPointGet(gimmickId, position, false);
        });
    // Passes true as the last argument, so these points are added even after clear processing has
    // started, when the ordinary listener above no longer adds any.
    getEventManager().addDeleteRemainingDramPartyEventListener(
        [this](int gimmickId, int, int, const engine::Vec2& position, bool) {
            playEventDramPartyPointGet(gimmickId, position, true);
        });
    initItem();
    initSkill();
    // Adds 0 points and so just brings the display into its waiting animation. Outside a point
    // event it does nothing.
    stopEventPoint(true);

    PuzzleScoreAnimeManager::getInstance()->setPlayAnimeLayer(_effectLayer);

    // The board keeps the window as a plain pointer in these callbacks, which works because it
    // hangs below the window and goes with it.
    _matrix = PomuMatrix::createWithOnGameEndCallback([this](EResultCode code) { onGameEnd(code); });
    if (_matrix == nullptr)
        return false;
    _matrix->setName("Matrix");
    _matrix->setPomuTappedAtUsingItemCallback([this](PomuBase* piece) { matrixPomuTappedAtUsingItemCallback(piece); });
    _matrix->setPomuTappedAtUsingSkillCallback([this](PomuBase* piece) { matrixPomuTappedAtUsingSkillCallback(piece); });
    // As a child of the screen the board shares its z order with the screen's own parts.
    // setMatrixZOrderOnUI relies on that when it lifts the board above the footer.
    if (screen != nullptr)
        screen->addChild(_matrix, MATRIX_Z);
    else
        addChild(_matrix, MATRIX_Z);

    getEventManager().addGetGardeningMaterialDropEventListener([this](int x, int y) {
        // The reply can come after the window has been closed. The reference keeps the object
        // alive until then, and the parent test in the reply tells whether it is still on show.
        engine::RefPtr<MainWnd> keep(this);
        const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
        GameManager::getInstance()->reqGetDropGardeningMaterial([keep, at](HttpData* reply) {
            // No reply, or no valid material: nothing drops.
            if (reply == nullptr || keep->getParent() == nullptr)
                return;
            const GameData* data = play();
            const char* name = gardeningDropName(data->getDropGardeningMaterialId());
            // The id, the count and the animation name must all be good. A material id without a
            // known animation drops nothing, even if the reply gave a count.
            if (data->getDropGardeningMaterialId() < 1 || data->getDropGardeningMaterialCount() < 1 || name == nullptr)
                return;
            AnimationPlayer* drop = AnimationPlayer::create(PUZZLE_DATA);
            if (drop == nullptr)
                return;
            drop->setPosition(at);
            keep->_effectLayer->addChild(drop, 100);
            // The effect layer owns the drop, and the drop removes itself once its single run has
            // ended.
            drop->setPlayEndCallback([drop](ss::Player*) { drop->removeFromParent(); });
            drop->play(MastFormat::format("anm_eff_garden_drop/%s", name), 0, LAST_FRAME, 1);
            AudioManager::getInstance()->playSE(SE_GARDEN_DROP);
        });
    });

    if (screen != nullptr) {
        makeButton(screen, "button_puzzle_back", [](AnimationPartSprite*) {}, true, false);
        screen->setPartVisible("button_puzzle_back", false);
    }
    getEventManager().addListener(EventName::EVENT_STAGE_CONFIRMATION, [this](engine::EventCustom* event) {
        if (_puzzlePlayer == nullptr)
            return;
        // The event's user data points to a flag. An event without data counts as false and hides
        // the button.
        const bool* shown = event != nullptr ? static_cast<const bool*>(event->getUserData()) : nullptr;
        _puzzlePlayer->setPartVisible("button_puzzle_back", shown != nullptr && *shown);
    });
    return true;
}

void MainWnd::buildFooter()
{
    // A null turn player tells the other methods that this stage has no turn control, so it is
    // reset before any early return.
    _turnPlayer = nullptr;
    if (_puzzlePlayer == nullptr)
        return;
    _footerPlayer = _puzzlePlayer->playerOfPart("layout_footer_layout_footer_1");
    if (_footerPlayer == nullptr)
        return;
    _footerPlayer->setPartVisible("ch_set_skillbutton_active_3", false);
    const int mode = play()->getTurnMode();
    // Modes 0 and 1 get a separate player for the turn control; other modes get the normal footer
    // further down. The footer's nested animation must be switched first, because the holder part
    // is then looked up in it.
    if (mode == 0 || mode == 1) {
        const bool manual = mode == 0;
        _puzzlePlayer->playInstanceAnime("layout_footer_layout_footer_1",
                                         manual ? "layout_footer/layout_footer_switch" : "layout_footer/layout_footer_auto",
                                         0, 0, 1, false, false);
        const char* holder = manual ? "set_turn_switch_switch_stop_l" : "set_turn_auto_auto_stop_l";
        if (AnimationPlayer* stop = _footerPlayer->playerOfPart(holder)) {
            // The layout brings its own still pictures of the control. They are hidden because
            // _turnPlayer, hung on the same holder, draws the moving ones in their place.
            if (manual) {
                stop->setPartVisible("button_turn_button_turn_1", false);
                CommonUtil::HideParts(stop, "ui_turn_img_b_%d", 1, 4);
            } else {
                stop->setPartVisible("ui_turn_auto", false);
                CommonUtil::HideParts(stop, "ui_turn_img_a_%d", 1, 2);
            }
        }
        _turnPlayer = AnimationPlayer::create(PUZZLE_DATA);
        if (_turnPlayer != nullptr)
            _footerPlayer->addChildNode(holder, _turnPlayer, 0);
        playFooterTapiokaWait();
        return;
    }
    _puzzlePlayer->playInstanceAnime("layout_footer_layout_footer_1", "layout_footer/layout_footer_normal", 0, 59, 1,
                                     false, false);
}

// Maps board ids 1 to 5 to the suffixes of the layout animations, so 3 gives 43. A stage without a
// row or an id outside that range falls back to 25. The result points to a literal and must not be
// freed.
const char* MainWnd::boardSuffix()
{
    static const char* const SUFFIXES[] = {"25", "34", "43", "52", "61"};
    const StageMast* stage = play()->getStageMast();
    const int boardId = stage != nullptr ? stage->boardId : 1;
    return boardId >= 1 && boardId <= 5 ? SUFFIXES[boardId - 1] : SUFFIXES[0];
}

// Gives l for a turned board and r otherwise, and the opposite when other is true. So an unturned
// board asked for its other side gives l.
const char* MainWnd::sideSuffix(bool other)
{
    const bool turned = (GameManager::getInstance()->getTurnedAround() != 0);
    return turned != other ? "l" : "r";
}

void MainWnd::playFooterTapiokaWait()
{
    if (_turnPlayer == nullptr)
        return;
    const int mode = play()->getTurnMode();
    if (mode == 0) {
        // The turn animation leaves an end callback that leads back to this method. It is cleared
        // before the loop starts, so that it cannot fire again.
        _turnPlayer->setPlayEndCallback(nullptr);
        _turnPlayer->play(MastFormat::format("set_turn_switch/switch_wait_%s", sideSuffix(false)), 0, LAST_FRAME, 0);
        // Installs the working handler in place of the empty one that was put on while the control
        // was stopping or turning.
        _turnPlayer->makeButton("button_turn_button_turn_1", [this](AnimationPartSprite*) { turnFlagManual(); }, true,
                                false);
    } else if (mode == 1) {
        _turnPlayer->setPlayEndCallback(nullptr);
        _turnPlayer->play(MastFormat::format("set_turn_auto/auto_wait_%s", sideSuffix(false)), 0, LAST_FRAME, 0);
    }
}

// Shows a turn made by the board itself; unlike turnFlagManual it does not ask the board to turn.
// When the single animation ends, the control goes back to its waiting loop.
void MainWnd::turnFlagAuto()
{
    if (_turnPlayer != nullptr) {
        _turnPlayer->setPlayEndCallback([this](ss::Player*) { playFooterTapiokaWait(); });
        _turnPlayer->play(MastFormat::format("set_turn_auto/auto_turn_%s", sideSuffix(true)), 0, LAST_FRAME, 1);
    }
    playBoardGuideArrow();
}

void MainWnd::turnFlagManual()
{
    // A tap while the board cannot turn is dropped before anything changes, so control and board
    // stay in step.
    if (_matrix == nullptr || !_matrix->isTurnable())
        return;
    // The board turns first, and the animation's side is read from the flag afterwards. Swapping
    // the two could pick the wrong side.
    _matrix->pomuTurnAroundOnManual();
    if (_turnPlayer != nullptr) {
        _turnPlayer->setPlayEndCallback([this](ss::Player*) { playFooterTapiokaWait(); });
        // The empty handler blocks further taps during the turn. playFooterTapiokaWait, called at
        // the end of the animation, brings back the live button.
        _turnPlayer->removeButtonAll();
        _turnPlayer->play(MastFormat::format("set_turn_switch/switch_turn_%s", sideSuffix(true)), 0, LAST_FRAME, 1);
        _turnPlayer->makeButton("button_turn_button_turn_1", [](AnimationPartSprite*) {});
    }
    playBoardGuideArrow();
}

void MainWnd::setClearCpCount(int count, bool cleared)
{
    // The full count is kept even though the display stops at 999: a count of 1200 is stored as
    // 1200 and shown as 999.
    _clearCpCount = count;
    if (_puzzlePlayer == nullptr)
        return;
    // The open and the cleared look are separate parts, and just one of them is visible at a time.
    // A count below 1 then hides the chosen one too.
    _puzzlePlayer->setPartVisible("layout_puzzle_clearcp_count", !cleared);
    _puzzlePlayer->setPartVisible("layout_puzzle_clearcp_count_cl", cleared);
    AnimationPlayer* shown =
        _puzzlePlayer->playerOfPart(cleared ? "layout_puzzle_clearcp_count_cl" : "layout_puzzle_clearcp_count");
    if (shown == nullptr)
        return;
    if (count < 1) {
        shown->setVisible(false);
        return;
    }
    shown->setVisible(true);
    CommonUtil::SetNumberCellCenter(shown->playerOfPart("num_set_center_clearcp"), std::min(count, 999), 5);
}

void MainWnd::setClearSugorokuCount()
{
    if (_puzzlePlayer == nullptr)
        return;
    const GameData* data = play();
    SugorokuInfo* sugoroku = SugorokuInfo::getInstance();
    // The streak belongs to this map's ordinary stages; elsewhere, and in the stop-stage mode, the
    // part is hidden. A streak of 0 also hides it, after its digits have been set.
    if (!data->isSugorokuMap() || sugoroku->isStopStageMode()) {
        _puzzlePlayer->setPartVisible("layout_puzzle_clear_sugoroku", false);
        return;
    }
    const int streak = sugoroku->getSugorokuData().getStageClearStreak();
    if (AnimationPlayer* part = _puzzlePlayer->playerOfPart("layout_puzzle_clear_sugoroku"))
        CommonUtil::SetNumberCellRight(part->playerOfPart("num_set_right_sugoroku_num_clear"), streak, 5);
    _puzzlePlayer->setPartVisible("layout_puzzle_clear_sugoroku", streak > 0);
}

void MainWnd::updateCraftItemCount()
{
    if (_puzzlePlayer == nullptr)
        return;
    const int now = play()->getEventPoint();
    // Without a number cell nothing has been shown yet, so the old value counts as 0. A first call
    // with points already collected therefore plays the animation for gaining points.
    const int old = _pointCountCell != nullptr ? _pointShown : 0;
    if (_pointCountCell != nullptr) {
        _pointCountCell->removeFromParent();
        _pointCountCell = nullptr;
    }
    // The gain animation plays just when the number rises: going from 3 to 5 plays it, while 5 to
    // 5 or a fall shows the waiting one. The digits are rebuilt afterwards, on the part looked up
    // once the new animation has begun.
    _puzzlePlayer->playInstanceAnime("anm_eff_point_craft",
                                     old < now ? "anm_eff_point_craft/eventpoint_get" : "anm_eff_point_craft/eventpoint_wait",
                                     0, LAST_FRAME, 1, true, false);
    AnimationPlayer* craft = _puzzlePlayer->playerOfPart("anm_eff_point_craft");
    AnimationPlayer* nested = craft != nullptr ? craft->playerOfPart("layout_puzzle_craftpoint_craft_1") : nullptr;
    if (nested != nullptr)
        _pointCountCell = CommonUtil::SetNumberCellRight(nested->playerOfPart("num_set_right_num_3digit_1"), now, 4);
    _pointShown = now;
}

// --- start ---------------------------------------------------------------------------------------------

void MainWnd::opened()
{
    // After subscribing, the start takes one of three ways. A tutorial already running goes on
    // with its current step, a start tutorial not yet completed is played first, and otherwise the
    // play starts normally.
    scheduleUpdate();
    getEventManager().addAppearPomulingPomuEventListener([this](int pomuId, int x, int y) {
        if (_matrix == nullptr)
            return;
        PomuCell* cell = _matrix->findMatrix(x, y);
        if (cell == nullptr)
            return;
        engine::Node* piece = Pomu::createWithPomuIdForImageOnly(pomuId, 11);
        if (piece == nullptr)
            return;
        // Board and effect layer have different parents, so the cell's position goes through world
        // space to land at the same spot on the layer.
        piece->setPosition(_effectLayer->convertToNodeSpace(_matrix->convertToWorldSpace(cell->getIndex().getPosition())));
        _effectLayer->addChild(piece);
        // The piece is removed some frames after its effect has reported its end, not within that
        // callback.
        static_cast<Pomu*>(piece)->playStartEff(
            [piece] { CommonUtil::DelayFrame(piece, [piece] { piece->removeFromParent(); }, 10); });
    });
    getEventManager().addAddMovesEventListener([this](int moves, int kind) {
        // More than 5 moves left switch the warning light off; 5 or fewer switch it on. Adding 3
        // moves to 2 leaves 5, and the light stays.
        if (play()->getResidualTapCount() > 5)
            clearLightEffect();
        else
            playLightAlarm();
        // Kind 2 is sent by playGameStart, which plays the added-moves effect itself with a
        // continuation. Playing it here as well would replace that effect and lose the
        // continuation.
        if (kind != 2 && kind != 4)
            playAddMoves(moves, nullptr);
    });
    GameManager* gm = GameManager::getInstance();
    GameData* data = play();
    const TutorialMast* start = data->isDojoMap() ? nullptr : gm->getStageStartTutorial(data->getLastStageId());
    TutorialManager* tutorial = TutorialManager::getInstance();
    const bool autoSkipped = start != nullptr && tutorial->isAutoSkipTutorial(start->tutorialId);
    // The running tutorial's step is read once the board is laid, not before. When the tutorial
    // ends, the play starts on the board as the tutorial left it.
    if (tutorial->isPlaying()) {
        playBGM();
        _matrix->initStageSet([this] {
            if (const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial())
                playTutorial(step->tutorialId);
        });
        getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END,
                                             [this](engine::EventCustom*) { startAfterTutorial(); });
        return;
    }
    // A start tutorial plays if it is neither skipped nor completed, and not on dojo or festival
    // maps.
    if (start != nullptr && !autoSkipped && !gm->isCompletedTutorial(start->tutorialId) && !data->isDojoMap() &&
        !data->isFestMap()) {
        playBGM();
        const int startId = start->tutorialId;
        if (const TutorialMast* preset = gm->getStagePresetTutorial(startId)) {
            // The tutorial plays on a board of its own; the stage's board is laid once it has ended.
            _matrix->setTutorialStage(preset->tutorialId, [this, startId] {
                startTutorial(startId);
                getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END, [this](engine::EventCustom*) {
                    // The status is reset and taps are shut off before the tutorial's board is
                    // cleared, so no touch reaches it while the stage's own board is being laid.
                    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_NONE);
                    setTapable(false);
                    _matrix->clearTutorialStage();
                    // What the tutorial's board counted is dropped and the play starts afresh from the stage's
                    // rule (a bare clear of the play data would drop the rule too).
                    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
                    play()->gameStartInit(play()->getLastStageId());
                    if (turned) {
                        GameManager::getInstance()->setTurnedAround(0);
                        playFooterTapiokaWait();
                        playBoardGuideArrow();
                    }
                    startNormal();
                });
            });
            return;
        }
        // Without a preset board the tutorial is played on the stage's own board. Its moves
        // therefore count, and at the end the board is kept and not laid again.
        _matrix->initStageSet([this, startId] { startTutorial(startId); });
        getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END,
                                             [this](engine::EventCustom*) { startAfterTutorial(); });
        return;
    }
    startNormal();
}

void MainWnd::startAfterTutorial()
{
    // The tutorial's moves counted in the play but not in the header.
    if (_headerUI != nullptr)
        _headerUI->catchUpMissionCounts();
    // A tutorial whose move cleared the stage leaves the board in its clear, which goes on from there.
    if (_matrix->getGameStatus() == PomuMatrix::GAME_STATUS_CLEAR)
        return;
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_NONE);
    setTapable(false);
    // Goes straight to the start effects, without initStageSet, because the board in use is the
    // one the tutorial was played on.
    playGameStart([this] { playMissionDetail(); });
}

void MainWnd::startNormal()
{
    _matrix->initStageSet([this] {
        // Taps stay off from here until the ready step of playMissionDetail turns them on again.
        setTapable(false);
        playGameStart([this] { playMissionDetail(); });
    });
}

void MainWnd::playGameStart(const std::function<void()>& continuation)
{
    AudioManager::getInstance()->playME(ME_START);
    // Each drink gives 3 moves, so 2 drinks add 6. The continuation then runs at the end of the
    // added-moves effect; without drinks it runs at once.
    const int drinks = play()->useMovePlus3Count();
    if (drinks > 0) {
        const int moves = 3 * drinks;
        EventManager::dispatchAddMovesEvent(moves, 2);
        playAddMoves(moves, continuation);
        return;
    }
    if (continuation)
        continuation();
}

void MainWnd::playMissionDetail()
{
    GameData* data = play();
    const bool boss = data->getGameRule().hasBossMission();
    const bool great = data->getGreadFlagChallenge() == 1;
    std::string animation = "anm_puzzle_mission/mission_normal";
    std::string dialog = "dlg_puzzle_mission_normal_1";
    // The great-flag challenge changes the look of boss stages alone, since a stage without a boss
    // keeps the normal animation. The animation and its dialog part are chosen as a pair, because
    // the part exists under that name in the chosen animation.
    if (boss && data->isDinnerMap()) {
        animation = great ? "anm_puzzle_mission/mission_boss_2_di" : "anm_puzzle_mission/mission_boss_di";
        dialog = great ? "dlg_puzzle_mission_boss_2_di" : "dlg_puzzle_mission_boss_di";
    } else if (boss) {
        animation = great ? "anm_puzzle_mission/mission_boss_2" : "anm_puzzle_mission/mission_boss";
        dialog = great ? "dlg_puzzle_mission_boss_2" : "dlg_puzzle_mission_boss_1";
    }
    MainWnd* keep = this;
    playEffect(animation, [keep](engine::Node*) {
        // The music starts 30 frames after the introduction ends, while the voice starts at once.
        CommonUtil::DelayFrame(keep, [] { MainWnd::playBGM(); }, 30);
        AudioManager::getInstance()->playVC(VC_START);
        PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (me != nullptr && !me->getMyPomuData().getMyPomuIdList().empty())
            keep->chargeSkillPoint(true);
        // Read after the starting charge, so a skill filled by that charge counts as full too. In
        // that case play is opened 60 frames later, otherwise straight away.
        const bool fullSkill = me != nullptr && me->getActiveSkillPoint() >= 100;
        auto ready = [keep] {
            keep->setTapable(true);
            if (keep->_matrix != nullptr)
                keep->_matrix->setMainWndReady();
            keep->updateSkillBadge();
        };
        if (fullSkill)
            CommonUtil::DelayFrame(keep, ready, 60);
        else
            ready();
    });
    // playEffect returns with the new player in its slot, and the mission slots are filled on that
    // player while it runs. If no player could be made, the callback has already run and there is
    // nothing to fill.
    if (_effectPlayer == nullptr)
        return;
    AnimationPlayer* part = _effectPlayer->playerOfPart(dialog);
    if (part == nullptr)
        return;
    _effectPlayer->setPartVisible(dialog, true);
    CommonUtil::HideParts(part, "sub_normal_%d", 1, 4);
    // Each mission's target in its slot of the intro.
    const std::vector<GameRuleMissionData>& missions = data->getGameRule().getMissionDataList();
    const int count = static_cast<int>(missions.size());
    for (int n = 0; n < count; ++n) {
        const GameRuleMissionData& m = missions[static_cast<size_t>(n)];
        const int kind = m.gimmickId;
        // The kind of a mission decides its picture: a piece by its own id for 1, 11 and 21, a
        // special piece by the kind itself for 10001 to 10003 and 20000, a boss by boss id for
        // 99999, and a gimmick for the rest. The boss shows its phase where the others show a
        // count, and kinds 11 and 21 pass no count at all.
        if (kind == 1) {
            CommonUtil::changeMissionPomu(part, "sub_normal_puzzle/sub_normal", count, n,
                                          Pomu::createWithPomuIdForImageOnly(m.pomuId), m.count);
        } else if (kind == 11 || kind == 21) {
            CommonUtil::changeMissionPomulingPomu(part, "sub_goal_puzzle/sub_goal", count, n,
                                                  kind == 21 ? Pomu::createWithPomuIdForImageOnly(m.pomuId, 21)
                                                             : Pomu::createWithPomuIdForImageOnly(m.pomuId));
        } else if ((kind >= 10001 && kind <= 10003) || kind == 20000) {
            CommonUtil::changeMissionPomu(part, "sub_normal_puzzle/sub_normal", count, n,
                                          Pomu::createWithSuperPomuIdForImageOnly(kind), m.count);
        } else if (kind == 99999) {
            CommonUtil::changeMissionBoss(part, PomuBoss::createWithBossIdForImageOnly(m.bossId), m.phase);
        } else {
            CommonUtil::changeMissionPomu(part, "sub_normal_puzzle/sub_normal", count, n,
                                          PomuGimmick::createWithGimmickForImageOnly(kind), m.count);
        }
    }
}

void MainWnd::playBGM()
{
    AudioManager* audio = AudioManager::getInstance();
    // Clears the cached sounds before a track is chosen, so it has to come before the preload
    // below.
    audio->uncacheAll();
    const GameData* data = play();
    // Track 3 is the fallback for plays that none of the tests below gives a track.
    AudioManager::BGM bgm = 3;
    if (data->isCraftMap()) {
        bgm = 7;
    } else if (data->isFestMap()) {
        bgm = 8;
    } else if (data->isDojoMap()) {
        bgm = 6;
    } else if (data->isSugorokuMap()) {
        bgm = 9;
    } else {
        AudioManager::BGM first = 0, second = 0;
        if (data->isEventMap() && EventInfo::getInstance()->getEventBgm(first, second, data->getLastEventId(), true)) {
            // An event with two tracks plays the first one once and then the second in a loop. The
            // second is preloaded and the change waits for that, so it is ready when the first
            // ends. With a single track, that one loops.
            if (second != 0) {
                audio->preload(second, [first, second](bool) {
                    AudioManager::getInstance()->changeBgm(first, false);
                    AudioManager::getInstance()->setNextBgm(second, true);
                });
                return;
            }
            audio->changeBgm(first, true);
            return;
        }
        // A stage with both kinds of mission takes track 4, because this test comes before the
        // boss test. An event without music of its own also gets here.
        if (data->getGameRule().hasPomulingPomuType())
            bgm = 4;
        else if (data->getGameRule().hasBossMission())
            bgm = 5;
    }
    audio->playBgm(bgm, true);
}

// --- layout helpers ------------------------------------------------------------------------------------

AnimationPartSprite* MainWnd::getHeaderSprite() const
{
    return _puzzlePlayer != nullptr ? _puzzlePlayer->spriteOfPart("layout_header") : nullptr;
}

AnimationPlayer* MainWnd::getHeaderPlayer() const
{
    return _puzzlePlayer != nullptr ? _puzzlePlayer->playerOfPart("layout_header") : nullptr;
}

AnimationPartSprite* MainWnd::getFooterSprite() const
{
    return _puzzlePlayer != nullptr ? _puzzlePlayer->spriteOfPart("layout_footer_layout_footer_1") : nullptr;
}

void MainWnd::matrixPomuTappedCallback() { updateSkillBadge(); }

// Lifts the board just above the footer: with the footer at 7 the board goes to 8. Both are
// children of the screen, so the numbers compare directly. resetMatrixZOrder undoes it.
void MainWnd::setMatrixZOrderOnUI()
{
    if (_matrix == nullptr || _puzzlePlayer == nullptr)
        return;
    AnimationPartSprite* footer = _puzzlePlayer->spriteOfPart("layout_footer_layout_footer_1");
    _matrix->setLocalZOrder(footer != nullptr ? footer->getLocalZOrder() + 1 : MATRIX_Z);
}

void MainWnd::resetMatrixZOrder()
{
    if (_matrix != nullptr)
        _matrix->setLocalZOrder(MATRIX_Z);
}

// Follows the board's current z order, so the answer changes while the board is lifted above the
// footer. Before the board exists its normal place is used. A value asked for earlier should not
// be kept across such a change.
int MainWnd::getZOrderUnderMatrix() const { return (_matrix != nullptr ? _matrix->getLocalZOrder() : MATRIX_Z) - 1; }

int MainWnd::getZOrderOverMatrix() const { return (_matrix != nullptr ? _matrix->getLocalZOrder() : MATRIX_Z) + 1; }

MapHeaderMiniUI* MainWnd::showMapHeaderMiniUI()
{
    // Made on first use and then reused. If it cannot be made the result is null, and the next
    // call tries again.
    if (_mapHeaderMiniUI == nullptr) {
        _mapHeaderMiniUI = MapHeaderMiniUI::create();
        if (_mapHeaderMiniUI != nullptr)
            addChild(_mapHeaderMiniUI, 1001);
    }
    return _mapHeaderMiniUI;
}

void MainWnd::removeMapHeaderMiniUI()
{
    if (_mapHeaderMiniUI != nullptr)
        _mapHeaderMiniUI->removeFromParent();
    // The pointer is cleared with the removal, so the next showMapHeaderMiniUI builds a new header
    // instead of returning one that is gone.
    _mapHeaderMiniUI = nullptr;
}

bool MainWnd::checkHasWnd()
{
    return checkHasWndInChildren(this) || (_puzzlePlayer != nullptr && checkHasWndInChildren(_puzzlePlayer));
}

bool MainWnd::getAndroidBackKeyDisable()
{
    if (_matrix == nullptr)
        return true;
    const int status = _matrix->getGameStatus();
    // The key works in the same board states in which canOpenPause allows a pause, with no
    // deletion pending. Unlike that method, it does not ask whether taps are on.
    return !((status == PomuMatrix::GAME_STATUS_TUTORIAL || status == PomuMatrix::GAME_STATUS_WAIT) &&
             !_matrix->isDeletePending());
}

void MainWnd::onAndroidBackKeyReleased() { openPauseDialog(); }

void MainWnd::openGimmickTutorialIndex()
{
    if (!canOpenPause())
        return;
    GimmickTutorialIndexDialog* dialog = GimmickTutorialIndexDialog::create();
    if (dialog == nullptr)
        return;
    // The board is paused after the dialog has been created, so a dialog that cannot be made
    // leaves the play running. Whatever result the dialog closes with, the board goes back to
    // waiting for a move.
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_PAUSE);
    MainWnd* keep = this;
    openDialog(
        dialog,
        [keep](EResultCode) {
            if (keep->_matrix != nullptr)
                keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
        },
        PAUSE_DIALOG_Z, this);
}

// Allowed just while the board waits for the player, in play or in a tutorial, and has nothing
// left to delete. Pausing in the middle of a chain would overwrite the status the chain is working
// with.
bool MainWnd::canOpenPause() const
{
    if (!isTapable() || _matrix == nullptr || _matrix->isDeletePending())
        return false;
    const int status = _matrix->getGameStatus();
    return status == PomuMatrix::GAME_STATUS_TUTORIAL || status == PomuMatrix::GAME_STATUS_WAIT;
}

// --- effects -------------------------------------------------------------------------------------------

void MainWnd::playEffect(const std::string& data, const std::string& animation, const PlayEndCallback& onEnd, int loop,
                         int startFrame, int endFrame)
{
    // There is one slot for these effects. The effect running now is taken away together with its
    // end callback, so a chain waiting on it would stop; start a new effect only when nothing
    // depends on the old one.
    clearEffectPlayer();
    AnimationPlayer* player = AnimationPlayer::create(data);
    // An effect that cannot be created counts as ended, and the callback gets null in place of a
    // player. Callbacks that use their argument must allow for that.
    if (player == nullptr) {
        if (onEnd)
            onEnd(nullptr);
        return;
    }
    _effectLayer->addChild(player);
    CommonUtil::AdjustDialogYforIPhoneX(this, player);
    // The player is not removed at its end. It holds its last frame until another effect replaces
    // it or clearEffectPlayer is called.
    player->setPlayEndCallback([onEnd](ss::Player* p) {
        if (onEnd)
            onEnd(static_cast<AnimationPlayer*>(p));
    });
    // Stored before playing starts, so that an end callback which begins the next effect finds
    // this one in the slot and replaces it properly.
    _effectPlayer = player;
    if (!player->play(animation, startFrame, frameEnd(endFrame), loop)) {
        // An animation that cannot play ends at once, so the chain behind it goes on.
        player->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd(player);
    }
}

void MainWnd::playEffect(const std::string& animation, const PlayEndCallback& onEnd)
{
    playEffect(PUZZLE_DATA, animation, onEnd);
}

// A loop count of 0 repeats without end, so there is no callback to wait for. The loop runs until
// the next effect or clearEffectPlayer removes it.
void MainWnd::playLoopEffect(const std::string& animation) { playEffect(PUZZLE_DATA, animation, nullptr, 0); }

void MainWnd::clearEffectPlayer()
{
    if (_effectPlayer == nullptr)
        return;
    // The end callback may be the one running: the player goes with the next frame's pool, not now.
    engine::RefPtr<AnimationPlayer> keep(_effectPlayer);
    _effectPlayer->setPlayEndCallback(nullptr);
    _effectPlayer->removeFromParent();
    _effectPlayer = nullptr;
    keep->autorelease();
    // Balances the release that autorelease has queued. The local reference gives up its own count
    // on return, and the player then lives until the pool drains.
    keep->retain();
}

engine::Vec2 MainWnd::effectPositionOf(const PomuBase* piece) const
{
    // The piece's own node stays at the board's origin; its main player is what stands in the cell.
    const engine::Node* shown = piece->getMainPlayer();
    if (shown == nullptr)
        shown = piece;
    return _effectLayer->convertToNodeSpace(shown->convertToWorldSpace(engine::Vec2::ZERO));
}

// Unlike playEffect, this gives each effect its own player, so several can run at once without
// replacing one another. The position is taken once at the start and does not follow the piece.
// With a loop count of 0 no end comes, and the caller has to remove the player, which it can find
// by the name.
void MainWnd::playPomuEffect(PomuBase* piece, const std::string& data, const std::string& animation,
                             const PlayEndCallback& onEnd, int loop, const std::string& name)
{
    if (piece == nullptr) {
        if (onEnd)
            onEnd(nullptr);
        return;
    }
    AnimationPlayer* player = AnimationPlayer::create(data);
    if (player == nullptr) {
        if (onEnd)
            onEnd(nullptr);
        return;
    }
    player->setPosition(effectPositionOf(piece));
    _effectLayer->addChild(player, 0);
    player->setName(name);
    AnimationPlayer* keep = player; // the layer owns it
    player->setPlayEndCallback([keep, onEnd](ss::Player*) {
        // The callback comes before the removal, so the player it receives is still on the layer.
        if (onEnd)
            onEnd(keep);
        keep->removeFromParent();
    });
    std::string shown = animation;
    // Some animations come in a left and a right form. If the plain name does not exist, the side
    // the board is turned to is added: hit becomes hit_l on a turned board and hit_r otherwise.
    if (!player->isAnimeExist(animation))
        shown += (GameManager::getInstance()->getTurnedAround() != 0) ? "_l" : "_r";
    if (!player->play(shown, 0, LAST_FRAME, loop)) {
        // An effect that cannot play ends at once, so what waits for its end goes on.
        player->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd(keep);
        keep->removeFromParent();
    }
}

void MainWnd::playAddMoves(int moves, const std::function<void()>& onEnd)
{
    playEffect("anm_eff_move_plus/eff_move_plus", [onEnd](engine::Node*) {
        if (onEnd)
            onEnd();
    });
    // The number cells are set after the effect has started, on the player now in the slot. If
    // none could be created, playEffect has already run the continuation.
    if (_effectPlayer == nullptr)
        return;
    // The number is drawn as one picture, so 3 moves use ui_num_56_w_3 with ui_num_56_b_3 as its
    // second layer.
    _effectPlayer->setPartCell("ui_num_w_dummy", "ui_num", MastFormat::format("ui_num_56_w_%d", moves));
    _effectPlayer->setPartCell("ui_num_b_dummy", "ui_num", MastFormat::format("ui_num_56_b_%d", moves));
}

void MainWnd::playLightAlarm()
{
    if (_puzzlePlayer == nullptr)
        return;
    AnimationPartSprite* part = _puzzlePlayer->spriteOfPart(LIGHT_PART);
    if (part == nullptr)
        return;
    // The light is looked up by name, so repeated alarms do not stack a second one on the part.
    if (part->getChildByName("eff_light_move") == nullptr) {
        if (AnimationPlayer* light = AnimationPlayer::create(PUZZLE_DATA)) {
            light->play("eff_light/eff_light_move", 0, LAST_FRAME, 0);
            light->setName("eff_light_move");
            part->addChild(light, 0);
        }
    }
    _puzzlePlayer->setPartVisible(LIGHT_PART, true);
}

void MainWnd::clearLightEffect()
{
    if (_puzzlePlayer == nullptr)
        return;
    if (AnimationPartSprite* part = _puzzlePlayer->spriteOfPart(LIGHT_PART))
        part->removeAllChildren();
}

void MainWnd::playTapCountBonus(const PlayEndCallback& onEnd, bool second)
{
    if (second) {
        playEffect("anm_result_bonus/bonus_pomugami_move_2", onEnd);
        return;
    }
    playEffect("anm_result_clear/clear_pomugami_bonus_1", onEnd);
    // The first bonus step marks the stage as cleared, so the clear sound and the raised clear
    // count come with it. The second step just plays its effect.
    gameStop(static_cast<EResultCode>(110));
}

void MainWnd::playSuperPomuBonus(const PlayEndCallback& onEnd)
{
    MainWnd* keep = this;
    // The loop starts before the board goes on: an effect the board starts at once must not be replaced by it.
    playEffect("anm_result_clear/clear_pomugami_bonus_2", [keep, onEnd](engine::Node* player) {
        keep->playLoopEffect("anm_result_bonus/bonus_pomugami_act");
        if (onEnd)
            onEnd(player);
    });
    gameStop(static_cast<EResultCode>(110));
}

void MainWnd::playMoveBonus() { playEffect("anm_result_bonus/bonus_pomugami_loop", nullptr); }

void MainWnd::playMoveBonusComplete(const PlayEndCallback& done)
{
    MainWnd* keep = this;
    // The loop is started before the caller's continuation, so an effect which that continuation
    // begins takes the slot and is not replaced by the loop.
    playEffect("anm_result_bonus/bonus_pomugami_move_1", [keep, done](engine::Node* player) {
        keep->playLoopEffect("anm_result_bonus/bonus_pomugami_act");
        if (done)
            done(player);
    });
}

void MainWnd::playScoreUpItemEffect(const std::function<void()>& done)
{
    GameData* data = play();
    const int count = data->usePowerDrinkCount();
    // Without a drink in use there is no effect and no bonus, and the chain goes on at once.
    if (count < 1 || !data->usePowerDrink()) {
        if (done)
            done();
        return;
    }
    // The pictures end at 2, but the bonus below uses the real count: 3 drinks show badge 2 and
    // add three tenths of the score.
    const int badge = std::min(count, 2);
    if (AnimationPlayer* shown = _headerUI != nullptr ? _headerUI->getScoreUpBadge() : nullptr) {
        shown->setPartVisible(MastFormat::format("badge_scoreup_%d", badge), false);
        shown->setPartVisible(MastFormat::format("fadeout_badge_scoreup_%d", badge), true);
        shown->playInstanceAnime(MastFormat::format("fadeout_badge_scoreup_%d", badge), 0, LAST_FRAME, 1);
    }
    MainWnd* keep = this;
    CommonUtil::DelayFrame(
        this,
        [keep, badge, count, done] {
            AudioManager::getInstance()->playSE(SE_SCOREUP);
            keep->playEffect(MastFormat::format("anm_eff_scoreup/eff_scoreup_%d", badge),
                             [keep, count, done](engine::Node*) {
                                 // Each drink adds a tenth of the score at this moment, cut down
                                 // to a whole number. Two drinks on 12348 give 2469.6 and so add
                                 // 2469.
                                 const int bonus = static_cast<int>(count * 0.1 * play()->getScore());
                                 EventManager::dispatchAddScoreEvent(bonus, 0);
                                 if (keep->_headerUI != nullptr)
                                     keep->_headerUI->getStarForcibly();
                                 CommonUtil::Delay(keep, [done] {
                                     if (done)
                                         done();
                                 }, 1.0f);
                                 // Runs in the same call as the score event, ahead of the delayed
                                 // continuation. The boost share is therefore recorded before the
                                 // next link of the chain, which may lead to the result being
                                 // sent.
                                 GameManager::getInstance()->getScoreCount()->addBoostScore(bonus);
                             });
        },
        10);
}

void MainWnd::setClearCpCountUp()
{
    const GameData* data = play();
    if (!data->isNormalMap() || data->getIsTrialStage())
        return;
    const EventData* serial = EventInfo::getInstance()->getActiveEventSerialCountData(data->getLastStageId());
    // Worked out afresh from the event's stored points, not from the number on show. Calling it
    // twice in one clear therefore does not add 2.
    if (serial != nullptr)
        setClearCpCount(serial->getPoint() + 1, true);
}

// --- event points --------------------------------------------------------------------------------------

void MainWnd::playEventPoint(const std::string& animation, int points, const std::function<void()>& onEnd)
{
    GameData* data = play();
    if (!EventInfo::getInstance()->isPointEvent(data->getLastEventId())) {
        if (onEnd)
            onEnd();
        return;
    }
    // The points enter the play data before any part of the display is looked up, so they count
    // even if nothing can be shown.
    data->addEventPoint(points);
    const int old = _pointCountCell != nullptr ? _pointShown : 0;
    if (_pointCountCell != nullptr) {
        _pointCountCell->removeFromParent();
        _pointCountCell = nullptr;
    }
    // Kept beside the cell because the cell is rebuilt with each play. With 7 on show and 3 new
    // points, 10 becomes the old value of the next call.
    _pointShown = old + points;
    if (_puzzlePlayer == nullptr) {
        if (onEnd)
            onEnd();
        return;
    }
    AnimationPlayer* part = _puzzlePlayer->playerOfPart("layout_puzzle_eventpoint");
    if (part == nullptr) {
        if (onEnd)
            onEnd();
        return;
    }
    // A play without a completion keeps the pending one: a clear chain waiting on the display goes on when
    // whatever plays there last ends. A completion runs once.
    if (onEnd) {
        // Sets the callback before playing starts, and the callback clears itself before it calls
        // on. The next waiting animation on the same part then cannot run the completion again.
        part->setPlayEndCallback([onEnd](ss::Player* player) {
            player->setPlayEndCallback(nullptr);
            onEnd();
        });
    }
    // On its own time: the screen holds its last frame, and a display that followed it would never end.
    const bool playing = part->play(animation, 0, LAST_FRAME, 1, true, false);
    // Puts back pictures that an earlier play swapped on this part. playEventPointStageClear
    // therefore sets its multiplier picture after this method has returned.
    part->resetPartCell();
    if (AnimationPlayer* nested = part->playerOfPart("layout_puzzle_eventpoint")) {
        // The new cell starts with the old number and is then given the new total, such as 7 and
        // then 10.
        _pointCountCell = CommonUtil::SetNumberCellRight(nested->playerOfPart("num_set_right_num_3digit_1"), old, 4);
        if (_pointCountCell != nullptr)
            _pointCountCell->setCountNumber(old + points);
    }
    if (!playing && onEnd) {
        // An animation that cannot play ends at once.
        part->setPlayEndCallback(nullptr);
        onEnd();
    }
}

void MainWnd::stopEventPoint(bool wait)
{
    // Passes 0 points, so the total stays, and no completion, so one that is still pending on the
    // display is kept.
    playEventPoint(wait ? "anm_eff_point/eventpoint_wait" : "anm_eff_point/eventpoint_dark", 0, nullptr);
}

void MainWnd::playEventPointGet(int gimmickId, const engine::Vec2& position)
{
    if (!EventInfo::getInstance()->isPointEvent(play()->getLastEventId()))
        return;
    // The five ids carry their value: 911 is worth 1 point and 915 is worth 5.
    const int points = gimmickId - 910;
    MainWnd* keep = this;
    // The points are added when this runs, which is on the picture's arrival and not when the
    // piece was deleted. After the gain animation the display returns to waiting.
    auto count = [keep, points] {
        keep->playEventPoint("anm_eff_point/eventpoint_get", points, [keep] { keep->stopEventPoint(true); });
    };
    PomuGimmick* picture = _puzzlePlayer != nullptr ? PomuGimmick::createWithGimmickForImageOnly(gimmickId) : nullptr;
    if (picture == nullptr) {
        // Without the picture the points still count.
        count();
        return;
    }
    AnimationPartSprite* display = _puzzlePlayer->spriteOfPart("layout_puzzle_eventpoint");
    picture->setPosition(position);
    _puzzlePlayer->addChild(picture, display != nullptr ? display->getLocalZOrder() + 1 : 1);
    picture->playAnime(PomuBase::DELETE, 1);
    // Across at an even pace while it drops in with a sine ease, to the point display.
    const float seconds = CommonUtil::FrameToSec(30);
    // The two moves run side by side and end at (238, 395): a start at (100, 500) gives 138 across
    // and 105 down. After both, the points are counted, and the picture removes itself last.
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(AxisMoveBy::create(seconds, engine::Vec2(238.0f - position.x, 0.0f)),
                              engine::EaseSineIn::create(
                                  AxisMoveBy::create(seconds, engine::Vec2(0.0f, 395.0f - position.y)))),
        engine::CallFunc::create(count), engine::RemoveSelf::create()));
}

void MainWnd::playEventPointStageClear(const std::function<void()>& done)
{
    GameData* data = play();
    // Without this event there is no clear bonus, and the chain goes straight on to its next step.
    const EventData* event = EventInfo::getInstance()->getEventData(data->getLastEventId(), 4);
    if (event == nullptr) {
        if (done)
            done();
        return;
    }
    MainWnd* keep = this;
    std::function<void()> next = done;
    // The first clear on the map kind being played, as that map's holder records it.
    if (stagerecords::clearedStageData(data->getLastStageId()) == nullptr)
        next = [keep, done] { keep->playEventPoint("anm_eff_point/bonus_firstclear", 30, done); };
    if (const EventData::ExtInfo* ext = event->getExtInfo(data->getLastStageId())) {
        const int v = ext->getValue();
        // The points already collected count as the first share, so v - 1 further shares are
        // added: 40 points with v = 3 add 80 and make 120. On a first clear another 30 follow,
        // which are not multiplied.
        playEventPoint("anm_eff_point/bonus_clrear_boost", data->getEventPoint() * (v - 1), next);
        if (_puzzlePlayer != nullptr)
            if (AnimationPlayer* part = _puzzlePlayer->playerOfPart("layout_puzzle_eventpoint"))
                part->setPartCell("ui_event_puzzle_txt_clear2", "ui_event_txt",
                                  MastFormat::format("ui_event_puzzle_txt_clear_%d", v));
        return;
    }
    // Without a multiplier the collected points are added once more, so 40 become 80, or 110 with
    // the bonus for a first clear.
    playEventPoint("anm_eff_point/bonus_clrear", data->getEventPoint(), next);
}

// The values do not follow the order of the kinds: 10002 is worth least and 20000 most. An unknown
// kind is worth 0.
int MainWnd::dramPartyPointOf(int kind)
{
    switch (kind) {
    case 10001:
        return 3;
    case 10002:
        return 1;
    case 10003:
        return 2;
    case 20000:
        return 4;
    default:
        return 0;
    }
}

void MainWnd::playEventDramPartyPointGet(int kind, const engine::Vec2& position, bool remaining)
{
    const GameData* data = play();
    if (!data->getDrumPartyFlag())
        return;
    // Once clear processing has started, ordinary deletions no longer earn points. Those reported
    // as remaining still do.
    if (remaining || !data->isClearProcessingStarted())
        addEventDramPartyPoint(kind, position);
}

void MainWnd::addEventDramPartyPoint(int kind, const engine::Vec2& position)
{
    // The play data gets the points at once. Just the header's count waits for the drop to arrive,
    // so losing the animation does not lose points.
    play()->addEventDramPartyPoint(dramPartyPointOf(kind));
    AnimationPlayer* drop = AnimationPlayer::create(PUZZLE_DATA);
    if (drop == nullptr) {
        EventManager::dispatch(EventName::EVENT_UPDATE_DRUM_PARTY_POINT);
        return;
    }
    drop->setPosition(position);
    _effectLayer->addChild(drop, 100);
    AnimationPlayer* keep = drop; // the layer owns it
    MainWnd* wnd = this;
    drop->setPlayEndCallback([keep, wnd](ss::Player*) {
        // Cleared before the same player starts its waiting animation for the flight, so this
        // handler runs for the first drop alone.
        keep->setPlayEndCallback(nullptr);
        // The drop flies to the fever badge's point count, which counts up on its arrival.
        AnimationPlayer* badge = wnd->_headerUI != nullptr ? wnd->_headerUI->getFeverBadge() : nullptr;
        AnimationPartSprite* target = badge != nullptr ? badge->spriteOfPart("drampoint_add_position") : nullptr;
        // Without a place to fly to, the drop goes away and the header is told at once, so its
        // count still catches up.
        if (target == nullptr || target->getParent() == nullptr) {
            keep->removeFromParent();
            EventManager::dispatch(EventName::EVENT_UPDATE_DRUM_PARTY_POINT);
            return;
        }
        const engine::Vec2 to =
            wnd->_effectLayer->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
        keep->play("anm_eff_drampoint_drop/wait", 0, LAST_FRAME, 0);
        // The flight takes 34 frames. The header is told on arrival, and then the drop removes
        // itself.
        keep->runAction(engine::Sequence::create(
            engine::MoveTo::create(CommonUtil::FrameToSec(34), to),
            engine::CallFunc::create([] { EventManager::dispatch(EventName::EVENT_UPDATE_DRUM_PARTY_POINT); }),
            engine::RemoveSelf::create()));
    });
    drop->play("anm_eff_drampoint_drop/drop", 0, LAST_FRAME, 1);
}

// --- the end of the play -------------------------------------------------------------------------------

EStagePlayResultType MainWnd::convertResultType(EResultCode code)
{
    // Several window codes share one result type for the server: 110 and 111 both count as 1, and
    // 105, 106 and 601 as 2. Codes without a case, such as 112, give 0.
    switch (static_cast<int>(code)) {
    case 105:
    case 106:
    case 601:
        return static_cast<EStagePlayResultType>(2);
    case 108:
        return static_cast<EStagePlayResultType>(3);
    case 110:
    case 111:
        return static_cast<EStagePlayResultType>(1);
    default:
        return static_cast<EStagePlayResultType>(0);
    }
}

int MainWnd::getContinueLimit()
{
    // Festival and craft plays are tested first, so they stay at 1 even during an event period
    // that raises the limit elsewhere from 2 to 4.
    const GameData* data = play();
    if (data->isFestMap() || data->isCraftMap())
        return 1;
    if (EventInfo::getInstance()->isEventContinuePeriod())
        return 4;
    return 2;
}

void MainWnd::onGameEnd(EResultCode code)
{
    // The board reports its end once; a second end (or a tap that reaches it) changes nothing.
    if (_ending)
        return;
    _ending = true;
    // Kept for the whole end sequence; a bought continue sets it back together with _ending.
    _gameEndCode = code;
    MainWnd* keep = this;
    const GameData* data = play();
    switch (static_cast<int>(code)) {
    case 110:
    case 111: {
        const bool cleared = static_cast<int>(code) == 110;
        // Chooses the opening picture alone. The steps that follow run in either case, and each
        // passes on at once when it has nothing to add.
        const bool item = data->usePowerDrink() || EventInfo::getInstance()->isPointEvent(data->getLastEventId()) ||
                          EventInfo::getInstance()->isScoreBonusPoint();
        const std::string animation = !cleared ? "anm_result_bonus/bonus_pomugami_fadeout"
                                      : item   ? "anm_result_clear/clear_pomugami_item"
                                               : "anm_result_clear/clear_pomugami";
        // The steps run strictly one after another: festival score, drink bonus, event points,
        // then the result. The result comes last so that it is sent with the added score and
        // points already in the play data.
        playEffect(animation, [keep, code](engine::Node*) {
            keep->playFestScoreUpEffect([keep, code] {
                keep->playScoreUpItemEffect([keep, code] {
                    keep->playEventPointStageClear([keep, code] { keep->sendResultAndClose(code); });
                });
            });
        });
        // Runs as soon as the effect has started and does not wait for its end, so the sound goes
        // with the picture.
        gameStop(code);
        return;
    }
    // This failure leads to the offer of a continue once its animation is over. Code 113 skips the
    // offer and goes straight to the failed result.
    case 112:
        AnimationResourceManager::getInstance()->addData("ui/ui_menu_trade.ssbp");
        playEffect("ui_menu_trade", "anm_result_failed_renewal/failed", [keep](engine::Node*) {
            keep->clearEffectPlayer();
            keep->checkAndDoContinue();
        });
        gameStop(code);
        return;
    case 113:
        playEffect("anm_result_failed/failed_pomugami_appear", [keep](engine::Node*) {
            keep->playLoopEffect("anm_result_failed/failed_pomugami_loop");
            keep->noContinueFunc();
        });
        // Passes 112 and not 113, since gameStop plays the failure sound for 112 alone.
        gameStop(static_cast<EResultCode>(112));
        return;
    default:
        gameStop(code);
    }
}

// Sound and clear count depend on the code, while the warning light is cleared for any of them.
// Codes other than 110 and 112 end silently.
void MainWnd::gameStop(EResultCode code)
{
    if (static_cast<int>(code) == 110) {
        AudioManager::getInstance()->playSE(SE_CLEAR);
        setClearCpCountUp();
    } else if (static_cast<int>(code) == 112) {
        AudioManager::getInstance()->playSE(SE_FAILED);
    }
    clearLightEffect();
}

BaseDialog* MainWnd::createContinueDialog(bool discount)
{
    // This map has its own continue dialogs, with a further one for its stop-stage mode. Both get
    // the discount flag, as the common dialog does.
    if (play()->isSugorokuMap()) {
        if (SugorokuInfo::getInstance()->isStopStageMode())
            return SugorokuStopStageContinueDialog::createWithDiscountFlg(discount);
        return SugorokuContinueDialog::createWithDiscountFlg(discount);
    }
    return Continue2Dialog::createWithDiscountFlg(discount);
}

BaseDialog* MainWnd::createPauseDialog() { return PauseDialog::create(); }

BaseDialog* MainWnd::createPauseGiveUpAskDialog()
{
    // Rewards that giving up would lose are shown before the question.
    if (RemindDialog::checkReward())
        return PauseGiveUpAsk2Dialog::create();
    return PauseGiveUpAskDialog::create();
}

BaseDialog* MainWnd::createStartOverDialog() { return StartOverDialog::create(); }

BaseDialog* MainWnd::createRetryStageInfoDialog()
{
    // The first matching kind wins, so a festival or craft play is decided before the trial flag
    // is looked at.
    const GameData* data = play();
    if (data->isFestMap())
        return FestRetryStageInfoDialog::create();
    if (data->isCraftMap())
        return CraftRetryStageInfoDialog::create();
    if (data->getIsTrialStage())
        return TrialRetryStageInfoDialog::create();
    if (data->isSugorokuMap())
        return SugorokuRetryStageInfoDialog::create();
    return RetryStageInfoDialog::create();
}

void MainWnd::checkAndDoContinue()
{
    GameData* data = play();
    // With a limit of 2 the offer comes at counts 0 and 1 and no more at 2.
    if (data->getContinueCount() < getContinueLimit()) {
        // The header is lifted for the time of the offer. The ways that end the offer set it back
        // to HEADER_Z, while the ways that ask again come through here and lift it once more.
        if (_headerUI != nullptr)
            _headerUI->setLocalZOrder(HEADER_OFFER_Z);
        // Read once and kept, so the purchase uses the same price as the dialog on show, even if
        // the sale ends while it is open.
        _continueDiscount = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_CONTINUE) != nullptr;
        showMapHeaderMiniUI();
        BaseDialog* dialog = createContinueDialog(_continueDiscount);
        if (dialog == nullptr) {
            noContinueFunc();
            return;
        }
        MainWnd* keep = this;
        openDialog(dialog, [keep](EResultCode result) { keep->onCloseContinueDialog(result); }, CONTINUE_DIALOG_Z,
                   this);
        return;
    }
    // With the continues used up, this mode offers to skip the stage before the play counts as
    // failed.
    if (data->isSugorokuMap() && SugorokuInfo::getInstance()->isStopStageMode()) {
        openSugorokuSkipDialog();
        return;
    }
    noContinueFunc();
}

void MainWnd::openSugorokuSkipDialog()
{
    SugorokuSkipDialog* dialog = SugorokuSkipDialog::create();
    if (dialog == nullptr) {
        noContinueFunc();
        return;
    }
    MainWnd* keep = this;
    openDialogToFront(dialog, [keep](EResultCode result) {
        if (static_cast<int>(result) != 0) {
            keep->noContinueFunc();
            return;
        }
        const CommodityMast* skip = CommodityInfo::getInstance()->GetCommodityMast(SugorokuSkipDialog::COMMODITY_STAGE_SKIP);
        PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        const int rubies = me != nullptr ? me->getRuby() : 0;
        // Rubies equal to the price are enough; just a higher price counts as a shortage.
        if (skip != nullptr && skip->price > rubies) {
            // Both ways out of the shortage go on: rubies bought return to the skip question, anything else
            // ends the play as a failure with its result sent.
            RubyLackDialog::doRubyLack(keep, [keep] { keep->openSugorokuSkipDialog(); },
                                       [keep] { keep->noContinueFunc(); });
            return;
        }
        // Set before the play is ended, because noContinueFunc can go straight on to sending the
        // result.
        SugorokuInfo::getInstance()->setStageSkipRequest(true);
        keep->noContinueFunc();
    });
}

void MainWnd::onCloseContinueDialog(EResultCode code)
{
    // The purchase reply can arrive after the window has been closed, so the callbacks below hold
    // a counted reference to it.
    engine::RefPtr<MainWnd> keep(this);
    switch (static_cast<int>(code)) {
    // The offer is to be made again. The small header is removed first, as checkAndDoContinue
    // shows a new one and reads the sale afresh.
    case 10:
        removeMapHeaderMiniUI();
        checkAndDoContinue();
        return;
    // The player declined, so the header goes back to its place and the failure is sent.
    case 1:
        if (_headerUI != nullptr)
            _headerUI->setLocalZOrder(HEADER_Z);
        noContinueFunc();
        removeMapHeaderMiniUI();
        return;
    case 0: {
        const int commodity = play()->getContinueCommodityId();
        if (CommodityInfo::getInstance()->checkBuyCommodity(commodity, _continueDiscount)) {
            GameManager::getInstance()->reqBuyCommodity(
                [keep](HttpData* reply) {
                    keep->receivePlayPurchase(
                        reply,
                        [keep](HttpData* bought) {
                            if (keep->_headerUI != nullptr)
                                keep->_headerUI->setLocalZOrder(HEADER_Z);
                            keep->onReceiveBuyCommodityResponse(bought);
                        },
                        [keep] { keep->checkAndDoContinue(); },
                        // No continue to be had (no reply, a closed shop): the play ends as a failure, its
                        // result sent, back to the map.
                        [keep] {
                            if (keep->_headerUI != nullptr)
                                keep->_headerUI->setLocalZOrder(HEADER_Z);
                            keep->noContinueFunc();
                        });
                },
                commodity, _continueDiscount);
        } else {
            // Both ways out of the shortage lead back to the offer, with or without new rubies.
            // The play is given up in the continue dialog, not here.
            RubyLackDialog::doRubyLack(this, [keep] { keep->checkAndDoContinue(); },
                                       [keep] { keep->checkAndDoContinue(); });
        }
        removeMapHeaderMiniUI();
        return;
    }
    default:
        return;
    }
}

// Sorts a purchase reply into three ways: bought when the purchase went through, again when the
// player may be asked once more, and abandon when nothing can be bought. The end of the event is
// the exception: it shows its own message and calls none of them.
void MainWnd::receivePlayPurchase(HttpData* reply, const std::function<void(HttpData*)>& bought,
                                  const std::function<void()>& again, const std::function<void()>& abandon)
{
    // The window has left the scene since the request was sent, so none of the callbacks may act
    // on it.
    if (getParent() == nullptr)
        return;
    if (reply == nullptr) {
        abandon();
        return;
    }
    const int code = reply->systemResultCode;
    if (code == RESULT_EVENT_END) {
        EventEndDialog::showErrorMessage();
        return;
    }
    engine::RefPtr<MainWnd> keep(this);
    // Wraps a continuation so that it runs just while the window is still in the scene. The
    // notices close later, and the reference alone would keep the object but not its place there.
    auto alive = [keep](const std::function<void()>& next) {
        return [keep, next] {
            if (keep->getParent() != nullptr)
                next();
        };
    };
    // A suspended shop ends the purchase only: the play and what it has used go on.
    if (code == RESULT_RUBY_SHOP_SUSPENDED) {
        GachaSaleEventChecker::showSuspendRubyMessageDialog(alive(abandon));
        return;
    }
    if (code == RESULT_PACK_SUSPENDED) {
        GachaSaleEventChecker::showSuspendPackMessageDialog(alive(abandon));
        return;
    }
    receiveBuyAnyHandler(
        reply,
        [bought, again, alive](HttpData* answered) {
            if (isPurchased(answered)) {
                bought(answered);
                return;
            }
            // A refusal the request lets through (the event or festival over, a player barred) bought nothing.
            showPurchaseRefusal(answered->systemResultCode, alive(again));
        },
        alive(again));
}

void MainWnd::onReceiveBuyCommodityResponse(HttpData* reply)
{
    GameData* data = play();
    const int commodity = data->getContinueCommodityId();
    AppsFlyerUtil::measureCommodityEvent(commodity);
    FirebaseManager::getInstance()->commodityEvent(commodity);
    // Stays 0 when the reply has no whole number under this name. The continue is then still
    // counted, without extra moves.
    int addMoves = 0;
    if (reply != nullptr) {
        const rapidjson::Document& json = reply->getResponseJson();
        if (json.IsObject() && json.HasMember("continueAddMove") && json["continueAddMove"].IsInt())
            addMoves = json["continueAddMove"].GetInt();
    }
    data->addTapLimit(addMoves);
    // Raises the number checkAndDoContinue compares with the limit, so it must rise once for each
    // continue bought.
    data->addContinueCount();
    if (commodity == COMMODITY_CONTINUE)
        GameManager::getInstance()->incrementPlayerStageContinueCountIfNotCleared();
    MainWnd* keep = this;
    CommonUtil::DelayFrame(
        this,
        [keep] {
            // The same border as in the moves listener of opened: 5 or fewer moves left show the
            // warning light.
            if (play()->getResidualTapCount() < 6)
                keep->playLightAlarm();
            if (keep->_headerUI != nullptr)
                keep->_headerUI->stopMoveAnime();
            AudioManager::getInstance()->playSE(SE_CONTINUE);
        },
        30);
    playEffect("anm_result_failed/failed_pomugami_restart", [keep](engine::Node*) {
        keep->clearEffectPlayer();
        // The play goes on: the next end is a new one.
        keep->_ending = false;
        keep->_gameEndCode = E_RESULT_OK;
        if (keep->_matrix != nullptr)
            keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
        if (keep->_headerUI != nullptr)
            keep->_headerUI->continueGame();
    });
    playFooterTapiokaWait();
}

void MainWnd::noContinueFunc()
{
    MainWnd* keep = this;
    // A drink raises the score of a failed play too, so its effect and bonus come before the
    // result is sent. Both ways report 112.
    if (play()->usePowerDrink()) {
        playScoreUpItemEffect([keep] { keep->sendResultAndClose(static_cast<EResultCode>(112)); });
        return;
    }
    sendResultAndClose(static_cast<EResultCode>(112));
}

void MainWnd::sendResultAndClose(EResultCode code)
{
    // The dinner tutorial comes before the result and takes the code with it.
    if (checkDinnerTutorial()) {
        playDinnerTutorial(code);
        return;
    }
    MainWnd* keep = this;
    // The window closes in the continuation, after _stageResultCode has been set from the reply.
    reqSetPlayStageResult(code, [keep, code] { keep->close(code); });
}

void MainWnd::reqSetPlayStageResult(EResultCode code, const std::function<void()>& continuation)
{
    // The request may outlive the window on screen, so the reply holds a counted reference and not
    // a plain pointer.
    engine::RefPtr<MainWnd> keep(this);
    GameManager::getInstance()->reqSetPlayStageResult(
        [keep, code, continuation](HttpData* reply) {
            // A result that ends without a reply (a play with no stage play sequence) was not recorded: the
            // window leaves for the map through the error path rather than stay on a finished board.
            if (reply == nullptr) {
                keep->_stageResultCode = static_cast<EResultCode>(103);
                if (keep->_matrix != nullptr)
                    keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_STOP);
                keep->close(static_cast<EResultCode>(112));
                return;
            }
            const int result = reply->systemResultCode;
            // An event that has ended shows its message, and the continuation is not run, so this
            // method does not close the window.
            if (result == RESULT_EVENT_END || result == RESULT_SUGOROKU_EVENT_END) {
                EventEndDialog::showErrorMessage();
                return;
            }
            // Barred from the festival: the play counts for nothing there, and the way leads to the normal map.
            if (result == RESULT_FEST_BAN) {
                openNotice(festBanNotice(), [] { GameManager::getInstance()->goToNormalMap(); });
                return;
            }
            // The end of the festival's term does not stop the way out: code 109 is kept for the
            // opener, and the window closes as usual.
            if (result == RESULT_FEST_TERM_END || result == RESULT_FEST_TERM_END_2) {
                keep->_stageResultCode = static_cast<EResultCode>(109);
            } else if (static_cast<int>(code) == 110 || static_cast<int>(code) == 111) {
                keep->_stageResultCode = static_cast<EResultCode>(GameManager::getInstance()->updatePlayStageResult());
            } else if (play()->isDojoMap()) {
                keep->_stageResultCode = static_cast<EResultCode>(111);
            } else {
                keep->_stageResultCode = E_RESULT_OK;
            }
            if (continuation)
                continuation();
        },
        convertResultType(code));
}

void MainWnd::openPauseDialog()
{
    BaseDialog* dialog = createPauseDialog();
    if (dialog == nullptr || _matrix == nullptr)
        return;
    // Paused after the dialog has been created, so a failure to create it leaves the board as it
    // was.
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_PAUSE);
    MainWnd* keep = this;
    openDialog(
        dialog,
        [keep](EResultCode result) {
            const int r = static_cast<int>(result);
            // Giving up needs a second question, and the code travels along because it decides the
            // result type. 108 leads to a restart and 109 resumes the play. With any other code
            // the board stays paused.
            if (r == 105 || r == 106 || r == 107) {
                keep->openPauseGiveUpAskDialog(result);
                return;
            }
            if (r == 108) {
                keep->openStartOverDialog();
                return;
            }
            if (r == 109 && keep->_matrix != nullptr)
                keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
        },
        PAUSE_DIALOG_Z, this);
}

void MainWnd::openPauseGiveUpAskDialog(EResultCode code)
{
    BaseDialog* dialog = createPauseGiveUpAskDialog();
    MainWnd* keep = this;
    // The board is stopped before the result goes out, so it takes no further move while the
    // request is running.
    auto giveUp = [keep, code] {
        if (keep->_matrix != nullptr)
            keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_STOP);
        keep->sendResultAndClose(code);
    };
    // If the question cannot be shown, giving up goes ahead without it. Otherwise 1 returns to the
    // pause dialog and 0 gives up.
    if (dialog == nullptr) {
        giveUp();
        return;
    }
    openDialog(
        dialog,
        [keep, giveUp](EResultCode result) {
            if (static_cast<int>(result) == 1) {
                keep->openPauseDialog();
                return;
            }
            if (static_cast<int>(result) == 0)
                giveUp();
        },
        PAUSE_DIALOG_Z, this);
}

void MainWnd::openStartOverDialog()
{
    // The question is asked just when a restart would lose rewards. Without any, or when the
    // question cannot be made, the stage dialog opens directly.
    if (!RemindDialog::checkReward()) {
        openStageInfoDialog();
        return;
    }
    BaseDialog* dialog = createStartOverDialog();
    if (dialog == nullptr) {
        openStageInfoDialog();
        return;
    }
    MainWnd* keep = this;
    openDialog(
        dialog,
        [keep](EResultCode result) {
            if (static_cast<int>(result) == 0)
                keep->openStageInfoDialog();
            else
                keep->openPauseDialog();
        },
        PAUSE_DIALOG_Z, this);
}

void MainWnd::openStageInfoDialog()
{
    MainWnd* keep = this;
    // Stops the board and closes with 108. No result is sent from here, unlike case 601 below,
    // which reports the play before it closes.
    auto newPlay = [keep] {
        if (keep->_matrix != nullptr)
            keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_STOP);
        keep->close(static_cast<EResultCode>(108));
    };
    BaseDialog* dialog = createRetryStageInfoDialog();
    if (dialog == nullptr) {
        // A restart that cannot ask for the new play leaves this one untouched.
        openPauseDialog();
        return;
    }
    // The map header is shown for as long as the dialog is open. The callback removes it before it
    // looks at the result, so opening the dialog again with code 10 starts with a new one.
    makeMapHeader();
    openDialogToFront(dialog, [keep, newPlay](EResultCode result) {
        keep->removeMapHeader();
        switch (static_cast<int>(result)) {
        case 1:
            keep->openPauseDialog();
            return;
        case 10:
            keep->openStageInfoDialog();
            return;
        case 251:
            newPlay();
            return;
        case 253:
            keep->close(static_cast<EResultCode>(253));
            return;
        case 601:
            if (keep->_matrix != nullptr)
                keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_STOP);
            keep->sendResultAndClose(static_cast<EResultCode>(601));
            return;
        default:
            return;
        }
    });
}
