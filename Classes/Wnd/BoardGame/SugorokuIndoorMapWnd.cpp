/*
 * Runs the indoor board map of an event: a scrolling board of 25 squares, the icons of the player
 * and friends, the lap-reward chest and the dice buttons. initWithCode resolves the event, builds
 * the board, loads the block rows of the current board map and then places what depends on them.
 * Position, laps and dice come from the shared SugorokuInfo data, and event listeners redraw what
 * changes. Squares are drawn from the sorted rows by index, while icons and scrolling turn a
 * position into a square index and then into a part of the board player.
 */
#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuDiceMaxDialog.h"
#include "Dialog/BoardGame/SugorokuDiceShopDialog.h"
#include "Dialog/BoardGame/SugorokuItemListDialog.h"
#include "Dialog/BoardGame/SugorokuLapRewards.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "Dialog/BoardGame/SugorokuRankingDialog.h"
#include "Dialog/BoardGame/SugorokuSquaresInfoDialog.h"
#include "Dialog/Event/EventAreaMissionDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Master/EventMast.h"
#include "Master/EventRewardMast.h"
#include "Master/EventSugorokuBoardBlockMast.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/ScrollBarView.h"
#include "UI/UIManager.h"
#include "Wnd/Map/EventAreaMissionButton.h"
#include "Wnd/Map/ScrollOffsetTo.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

using commonutil::partName;

// Maps a square's index to the number in its part name. Indexes 0 and 24 share part 24, and 6 and
// 18 share part 6, so an icon on either square of such a pair stands at the same place.
const int SugorokuIndoorMapWnd::SQUARE_PARTS[BOARD_SQUARES] = {
    24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 6, 19, 20, 21, 22, 23, 24};

namespace {

// Compared with the end time minus the current time, so the event counts as ended from 1000 ms
// after its end: at 999 ms past it, -999 is still above the margin.
constexpr int64_t ENDED_MARGIN_MS = -1000;
constexpr int MAX_SPECIAL_DICE_SHOWN = 999;
constexpr int MAX_LAPS_LEFT_SHOWN = 99;
constexpr int MAX_FRIENDS_SHOWN = 15;
constexpr int FRIEND_MAP_DISTANCE = 4;
constexpr int MY_ICON_Z = 110;
constexpr int FRIEND_ICON_Z = 100;
constexpr float SCROLL_VIEW_WIDTH = 750.0f;
constexpr float SCROLL_VIEW_HEIGHT = 1624.0f;
constexpr float SCROLL_BOTTOM = -510.0f;
constexpr float SCROLL_ICON_GAP = 776.0f;
constexpr int SQUARE_REDRAW_FRAMES = 10;
constexpr int TUTORIAL_STOP_SQUARE = 4601;
constexpr int BLOCK_TYPE_STOP = 9;
constexpr const char* ICON_DATA_KEY = "ui_map_user";
constexpr const char* ICON_SSBP = "ui/ui_map_user.ssbp";
constexpr const char* OWN_SSBP = "ui/ui_menu_sugoroku.ssbp";
constexpr EResultCode CODE_FRIENDS = static_cast<EResultCode>(201);
constexpr EResultCode CODE_STAGE_AGAIN = static_cast<EResultCode>(10);
constexpr EResultCode CODE_PLAY = static_cast<EResultCode>(251);
constexpr EResultCode CODE_RAINBOW_OVER = static_cast<EResultCode>(601);
// The chest shows the next lap reward of these kinds: rubies, a character, a medal or a profile picture.
constexpr int TREASURE_KINDS[] = {502, 512, 801, 1501, 1502};

SugorokuInfo* board()
{
    return SugorokuInfo::getInstance();
}

SugorokuData& boardData()
{
    return board()->getSugorokuData();
}

// The nested player of a part that the player has, or null.
AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// The index must lie between 0 and BOARD_SQUARES - 1, as the table is read directly;
// getSquareIndex yields such a value. Index 0 gives part number 24.
std::string squarePart(int index)
{
    return partName("ma_sugoroku_space_clover_%d", SugorokuIndoorMapWnd::SQUARE_PARTS[index]);
}

// The cell a square of a kind shows; empty hides the square.
std::string squareCell(const EventSugorokuBoardBlockMast& row)
{
    // The block type picks the cell, and for type 3 the reward's commodity id decides. An unlisted
    // value gives the empty string, which makes setBoardBlockIndex hide the part instead of asking
    // for a cell.
    switch (row.blockType) {
    case 0:
        return "ma_sugoroku_space_random";
    case 1:
    case 2:
        return "ma_sugoroku_space_start";
    case 3:
        switch (row.rewardCommodityId) {
        case 101:
            return "ma_sugoroku_space_clover";
        case 110:
            return "ma_sugoroku_space_clover_endless";
        case 301:
            return "ma_sugoroku_space_castanets";
        case 302:
            return "ma_sugoroku_space_rainbow";
        case 303:
            return "ma_sugoroku_space_line";
        case 304:
            return "ma_sugoroku_space_balloon";
        case 401:
            return "ma_sugoroku_space_bell";
        case 402:
            return "ma_sugoroku_space_tambourine";
        case 403:
            return "ma_sugoroku_space_xylophone";
        case 512:
            return "ma_sugoroku_space_ruby";
        case 1101: {
            // Gacha items: the kind's letter (a, c, b) and its grade, or the two of kind f.
            const int grade = row.paramId / 10;
            // The units digit is the kind and the rest is the grade: paramId 23 gives grade 2 and
            // kind 3, so the cell ends in b_2. 101 gives grade 10, misses the range and is taken
            // by the later check as f_1.
            const int kind = row.paramId % 10;
            // The letters stand in the order of the kinds, not of the alphabet: kind 2 is c and
            // kind 3 is b.
            static const char LETTERS[] = {'a', 'c', 'b'};
            if (grade >= 1 && grade <= 3 && kind >= 1 && kind <= 3)
                return std::string("ma_sugoroku_space_ga-item_") + LETTERS[kind - 1] + "_" +
                       std::to_string(grade);
            if (row.paramId == 101 || row.paramId == 102)
                return "ma_sugoroku_space_ga-item_f_" + std::to_string(row.paramId - 100);
            return "";
        }
        default:
            return "";
        }
    case 4:
        // An amount of 3 gives the cell ending in plus3; amounts outside 1 to 6 hide the square.
        return row.amount >= 1 && row.amount <= 6 ? "ma_sugoroku_space_plus" + std::to_string(row.amount)
                                                  : "";
    case 5:
        return "ma_sugoroku_space_point";
    case 6:
        return "ma_sugoroku_space_bonus";
    case 7:
        return "ma_sugoroku_space_letter";
    case 8:
        return row.amount >= 1 && row.amount <= 6 ? "ma_sugoroku_space_minus" + std::to_string(row.amount)
                                                  : "";
    case 9:
        return "ma_sugoroku_space_stop";
    case 10:
        return "ma_sugoroku_space_ruby";
    default:
        return "";
    }
}

} // namespace

SugorokuIndoorMapWnd* SugorokuIndoorMapWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new SugorokuIndoorMapWnd();
    // A failed init, such as a board map without block rows, deletes the window here, before it is
    // handed to the autorelease pool.
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

SugorokuIndoorMapWnd::SugorokuIndoorMapWnd() : _missionButton(std::make_unique<EventAreaMissionButton>()) {}

SugorokuIndoorMapWnd::~SugorokuIndoorMapWnd()
{
    ResourcesManager::getInstance()->unloadSugorokuTexture();
    _friendGroups.clear();
    _blockRows.clear();
}

// The order matters: the event id and resource name come first because the textures, the board and
// the mission button are found through them, and the board must exist before squares, icons and
// chest are placed on it. False is returned when the base init fails or the board map has no rows.
bool SugorokuIndoorMapWnd::initWithCode(ECreateCode code)
{
    GameManager* manager = GameManager::getInstance();
    EventInfo* events = EventInfo::getInstance();
    setEventId(manager->getGameData()->getLastEventId());
    CommonPlatform::setCrashlyticsLog("EventId", getEventId());
    EventTutorialInfo::getInstance()->applyValidEventId(getEventId());
    EventStageInfo::getInstance()->clearStageId();
    const EventMast* eventRow = events->GetEventMast(getEventId());
    // extraId, when set, replaces the event id in the names of the board's files, animations and
    // cells.
    _resourceName = eventRow && !eventRow->extraId.empty() ? eventRow->extraId : getEventId();

    if (const EventData* event = events->getEventData(getEventId(), EventData::EVENT_TYPE_SUGOROKU)) {
        setSubEventId(event->getEventSubId());
        _eventEndDate = event->getEndDate();
        // The margin is the event's own: half a second past the end still plays (the server then says 17001).
        _eventEnded = _eventEndDate - manager->getRealCurrentTimeInMillisec() <= ENDED_MARGIN_MS;
    } else {
        // Without event data the window still opens, but the ended flag turns off the stage, dice
        // and plus buttons and keeps the video notice from being built.
        setSubEventId(0);
        _eventEndDate = 0;
        _eventEnded = true;
    }

    loadEventTexture(getEventId());
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    if (!animations->isDataKeyExists(getDataKey()))
        animations->addData(OWN_SSBP);
    initPlayer(getDataKey(), "anm_layout_fade", "layout_fade");
    addReturnButton();
    if (!MapBaseWnd::initWithCode(code))
        return false;

    _mapPlayer->setPartVisible("ui_txt_event_end_map", _eventEnded);
    if (_footerPlayer)
        makeButton(_footerPlayer, "button_all_foot_eventrank_1", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(SugorokuRankingDialog::create(), [this](EResultCode result) {
                if (result == CODE_FRIENDS)
                    openDialogToFront(FriendDialog::create(), nullptr);
            });
        });
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getSugorokuTexture(getEventId()))
        _mapPlayer->changeAllPlayerCellMapTexture("ui_dummy_sugoroku", texture);

    setPicture();
    setDiceNum();
    initBoard();
    // This also sets _shownBoardMapId, from which initFriendIconWait measures how far away friends
    // are, so it has to run before the friend icons are made.
    if (!setBoardBlock(nullptr, true))
        return false;

    // The frame count has no effect on an immediate scroll.
    scrollBoard(boardData().getBlockId(), nullptr, true, 20);
    setTreasure();
    initMyIconWait();
    initFriendIconWait();
    initButton();
    EventManager& listeners = getEventManager();
    // Item counts can change while the item list is open, so the counters and the list are both
    // refreshed; a list that is already closing is left alone.
    listeners.addListener(EventName::EVENT_UPDATE_SUGOROKU_ITEM, [this](engine::EventCustom*) {
        setDiceNum();
        if (_itemList && !_itemList->isClosing())
            _itemList->setListData(true);
    });
    listeners.addListener(EventName::EVENT_UPDATE_FRIEND,
                          [this](engine::EventCustom*) { initFriendIconWait(); });
    listeners.addListener(EventName::EVENT_UPDATE_AREA_MISSION,
                          [this](engine::EventCustom*) { updateEventAreaMissionButton(); });
    listeners.addListener(EventName::EVENT_CLOSE_DIALOG_RESULT, [this](engine::EventCustom*) {
        boardData().copyResultSugorokuRewardList();
        setTapable(true);
    });
    return true;
}

void SugorokuIndoorMapWnd::opened()
{
    MapBaseWnd::opened();
}

// Used where a step ends and would hand control back. While _busy is set the tap state stays as it
// is, so the end of a scroll can't enable taps in the middle of a longer operation.
void SugorokuIndoorMapWnd::setTapableUnlessBusy()
{
    if (!_busy)
        setTapable(true);
}

// --- the board ---

void SugorokuIndoorMapWnd::initBoard()
{
    // The board is built a single time; later calls keep the existing player and scroll view.
    if (_boardPlayer)
        return;
    const std::string key = "ma_" + _resourceName;
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    if (!animations->isDataKeyExists(key))
        animations->addData("ma/" + key + ".ssbp");
    _boardPlayer = AnimationPlayer::create(key);
    if (!_boardPlayer)
        return;
    _boardPlayer->play("layout_map_all_" + _resourceName + "/map_all", 1, 0);
    // 375 is half the view's width of 750, which puts the board player's origin at the horizontal
    // middle.
    _boardPlayer->setPosition(375, 1164);
    const engine::Size canvas = _boardPlayer->getCanvasSize();
    engine::Node* container = engine::Node::create();
    container->setCascadeOpacityEnabled(true);
    container->setContentSize(canvas);
    container->addChild(_boardPlayer);

    engine::ui::ScrollView* view =
        engine::ui::ScrollView::create(engine::Size(SCROLL_VIEW_WIDTH, SCROLL_VIEW_HEIGHT), container);
    if (!view)
        return;
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setContentSize(canvas);
    view->setDelegate(this);
    view->setTouchEnabled(true);
    view->setSwallowTouches(false);
    view->setBounceable(false);
    // The view measures 750 by 1624 and is shifted by half of each, -375 and -812, so that it is
    // centred on its parent's origin.
    view->setPosition(-SCROLL_VIEW_WIDTH / 2, -SCROLL_VIEW_HEIGHT / 2);
    // The board hangs under the layout's map_null part, with opacity passed down from it; without
    // that part the view becomes a direct child of the window.
    if (AnimationPartSprite* holder = _mapPlayer->getNullPartSprite("map_null")) {
        holder->setCascadeOpacityEnabled(true);
        holder->addChild(view);
    } else {
        addChild(view);
    }
    _scrollView = view;
    _scrollContainer = container;
    _boardScrollBar = ScrollBarView::createWithView(view, ScrollBarView::BAR_VERTICAL_TRACK);
}

// Loads the rows of the current board map and draws them. When the map has no rows it returns
// false, keeps the earlier rows and does not run the completion. The completion runs before the
// return if drawing is immediate or the map is unchanged, and otherwise after the last square's
// pause.
bool SugorokuIndoorMapWnd::setBoardBlock(const Continuation& completion, bool immediate)
{
    const SugorokuInfo::EventSugorokuBoardBlockList* rows =
        board()->GetEventSugorokuBoardBlockMast(boardData().getBoardMapId());
    if (!rows || rows->empty())
        return false;
    // Remembered before the update, so that a change of map can be told from a redraw of the same
    // one.
    const int before = _shownBoardMapId;
    _shownBoardMapId = boardData().getBoardMapId();
    _blockRows.clear();
    // These are plain pointers to rows held by the SugorokuInfo list, and they are valid just as
    // long as that list keeps its rows.
    for (const auto& row : *rows)
        _blockRows.push_back(row.get());
    // The row index serves as the square index, so the rows must be in ascending blockId order;
    // the stable sort keeps rows of equal id in their list order.
    std::stable_sort(_blockRows.begin(), _blockRows.end(),
                     [](const auto* a, const auto* b) { return a->blockId < b->blockId; });
    if (before == _shownBoardMapId || immediate) {
        for (int index = 0; index < BOARD_SQUARES; ++index)
            setBoardBlockIndex(index);
        if (completion)
            completion();
        return true;
    }
    // A new board map draws itself square by square.
    std::vector<engine::FiniteTimeAction*> steps;
    // Each draw step holds its own copy of the index and is followed by a ten-frame pause, so 25
    // squares take 250 frames. Indexes that setBoardBlockIndex skips still take their pause.
    for (int index = 0; index < BOARD_SQUARES; ++index) {
        steps.push_back(engine::CallFunc::create([this, index] { setBoardBlockIndex(index); }));
        steps.push_back(engine::DelayTime::create(CommonUtil::FrameToSec(SQUARE_REDRAW_FRAMES)));
    }
    steps.push_back(engine::CallFunc::create([completion] {
        if (completion)
            completion();
    }));
    runAction(engine::Sequence::create(steps));
    return true;
}

// Draws one square from its row. Indexes beyond the loaded rows are ignored, so a map with fewer
// rows than squares leaves the remaining parts as they were.
void SugorokuIndoorMapWnd::setBoardBlockIndex(int index)
{
    // Squares 18 and 24 are drawn by the parts of squares 6 and 0.
    if (!_boardPlayer || index < 0 || static_cast<size_t>(index) >= _blockRows.size() || index == 18 ||
        index == 24)
        return;
    const std::string part = squarePart(index);
    const std::string cell = squareCell(*_blockRows[static_cast<size_t>(index)]);
    // Visibility is set in both directions, because the previous map may have hidden a part that
    // this one shows, or the reverse.
    _boardPlayer->setPartVisible(part, !cell.empty());
    if (!cell.empty())
        _boardPlayer->setPartCell(part, "ma_" + _resourceName, cell);
}

// Searches by blockId, which need not equal the row's index in _blockRows, and returns null for an
// id the loaded map doesn't have. The caller doesn't own the row and must not keep it past the
// next setBoardBlock.
const EventSugorokuBoardBlockMast* SugorokuIndoorMapWnd::getBoardBlockMast(int blockId) const
{
    for (const EventSugorokuBoardBlockMast* row : _blockRows)
        if (row->blockId == blockId)
            return row;
    return nullptr;
}

int SugorokuIndoorMapWnd::getSquareIndex(int position)
{
    // Positions count from 1 and wrap round the board: 1 gives 0, 25 gives 24 and 26 gives 0
    // again. Zero and negative positions also give 0, which keeps the remainder from becoming a
    // negative index.
    return position >= 1 ? (position - 1) % BOARD_SQUARES : 0;
}

// Gives the square's place in the board player's own coordinates, which the icons use as its
// children. The part's position is relative to its parent, so it is taken through world space
// first. Without a board or the part the result is (0, 0).
engine::Vec2 SugorokuIndoorMapWnd::getIconPosition(int position)
{
    AnimationPartSprite* sprite =
        _boardPlayer ? _boardPlayer->spriteOfPart(squarePart(getSquareIndex(position))) : nullptr;
    if (!sprite || !sprite->getParent())
        return engine::Vec2(0, 0);
    return _boardPlayer->convertToNodeSpace(sprite->getParent()->convertToWorldSpace(sprite->getPosition()));
}

// Scrolls vertically towards the square of a position. The completion runs before the return when
// there is no scroll view or the move is immediate; otherwise it follows the move and a
// half-second pause, with taps turned off meanwhile.
void SugorokuIndoorMapWnd::scrollBoard(int position, const Continuation& completion, bool immediate,
                                       int frames)
{
    if (!_scrollView) {
        // Nothing to scroll; what follows the scroll still runs.
        if (completion)
            completion();
        return;
    }
    // With a centre of 812 and an icon at 300 the offset is 812 - 300 - 776 = -264. An icon at 600
    // gives -564, which is clamped to -510 so that the board isn't moved past its lower limit;
    // results above 0 become 0.
    const float y =
        std::clamp(UIManager::getInstance()->getCenterY() - getIconPosition(position).y - SCROLL_ICON_GAP,
                   SCROLL_BOTTOM, 0.0f);
    const engine::Vec2 target(_scrollView->getContentOffset().x, y);
    if (immediate) {
        _scrollView->setContentOffset(target, false);
        if (completion)
            completion();
        return;
    }
    setTapable(false);
    _scrollView->resume();
    // Leftover drag distance is zeroed before the action starts moving the offset, so that the two
    // don't both drive the view.
    _scrollView->setScrollDistance(engine::Vec2(0, 0));
    _scrollView->runAction(engine::Sequence::create(
        ScrollOffsetTo::create(CommonUtil::FrameToSec(static_cast<float>(frames)), target),
        engine::DelayTime::create(0.5f), engine::CallFunc::create(whileAlive([this, completion] {
            // Unless the window is busy, taps return before the completion runs; a completion that
            // needs them off has to turn them off itself.
            setTapableUnlessBusy();
            if (completion)
                completion();
        }))));
}

// --- counters and pieces ---

int SugorokuIndoorMapWnd::diceOwned() const
{
    return board()->getDiceNum();
}

int SugorokuIndoorMapWnd::specialDiceOwned() const
{
    // The amounts are summed in a wide type and clamped to 0 to 999 to suit the three-digit
    // counter. A kind without data adds nothing; holding 600 of one and 500 of another shows 999.
    long long total = 0;
    for (int id = SugorokuItemListDialog::FIRST_SPECIAL_DICE; id <= SugorokuItemListDialog::LAST_SPECIAL_DICE;
         ++id)
        if (const SugorokuItemData* held = boardData().getSugorokuItemData(id))
            total += held->getAmount();
    return static_cast<int>(std::clamp<long long>(total, 0, MAX_SPECIAL_DICE_SHOWN));
}

void SugorokuIndoorMapWnd::setDiceNum()
{
    // Shows MAX_DICE beside the owned count, which is capped at the same value; diceOwned itself
    // still returns any surplus. A counter whose part is absent from the layout is skipped.
    if (AnimationPlayer* count = partPlayer(_mapPlayer, "menu_sugoroku_dice_count")) {
        CommonUtil::SetNumberCellRight(partPlayer(count, "num_set_right_sugoroku_num_dic_1"), MAX_DICE, 4);
        CommonUtil::SetNumberCellRight(partPlayer(count, "num_set_right_sugoroku_num_dic_2"),
                                       std::min(diceOwned(), MAX_DICE), 4);
    }
    if (AnimationPlayer* special = partPlayer(_mapPlayer, "button_sugoroku_dice_sp_1"))
        CommonUtil::SetNumberCellRight(partPlayer(special, "num_set_right_num_3digit_1"), specialDiceOwned(),
                                       4);
}

void SugorokuIndoorMapWnd::setSugorokuLap(AnimationPlayer* player, int lap, bool mine)
{
    // The own icon and the friend icons carry their lap counter under different part names, so the
    // flag has to match the player passed in.
    AnimationPlayer* count = partPlayer(player, mine ? "set_sugoroku_count_myself" : "set_sugoroku_count");
    CommonUtil::SetNumberCellRight(partPlayer(count, "num_set_right_num_3digit_1"), lap, 4);
}

void SugorokuIndoorMapWnd::setPicture()
{
    MapBaseWnd::setPicture();
}

// Creates the icon on first use and reuses it afterwards, so a call also returns it to its waiting
// animation with a fresh picture and lap. Its position is left alone; initMyIconWait sets that.
void SugorokuIndoorMapWnd::playMyIconWait()
{
    if (!_myIconPlayer) {
        if (!_boardPlayer)
            return;
        AnimationResourceManager::getInstance()->addData(ICON_SSBP);
        _myIconPlayer = AnimationPlayer::create(ICON_DATA_KEY);
        if (!_myIconPlayer)
            return;
        _boardPlayer->addChild(_myIconPlayer, MY_ICON_Z);
    }
    // Cleared before the new animation starts, so a callback left from an earlier one can't fire
    // on it.
    _myIconPlayer->setPlayEndCallback(nullptr);
    _myIconPlayer->play("ma_user_icon_myself_sugoroku/wait_myself", 0, 0);
    setPicture();
    setSugorokuLap(_myIconPlayer, boardData().getSugorokuLap(), true);
}

void SugorokuIndoorMapWnd::initMyIconWait()
{
    playMyIconWait();
    // The icon is put straight on the square held in the data, and _iconPosition records where it
    // stands.
    _iconPosition = boardData().getBlockId();
    if (_myIconPlayer)
        _myIconPlayer->setPosition(getIconPosition(_iconPosition));
}

void SugorokuIndoorMapWnd::initFriendIconWait()
{
    // The icons are rebuilt from nothing on each call, so the old ones must leave the board first
    // or they would stay beside the new ones. Friends are then grouped by block id, and each group
    // shares one icon.
    _friendGroups.clear();
    for (auto& [blockId, icon] : _friendIconPlayers)
        if (icon)
            icon->removeFromParent();
    _friendIconPlayers.clear();
    if (!_boardPlayer)
        return;
    // Friends on this board map first, then on the maps one, two, ... away, up to fifteen.
    GameManager* manager = GameManager::getInstance();
    FriendInfo* friends = FriendInfo::getInstance();
    int taken = 0;
    for (int distance = 0; distance <= FRIEND_MAP_DISTANCE && taken < MAX_FRIENDS_SHOWN; ++distance) {
        for (const auto& entry : boardData().getSugorokuFriendList()) {
            if (taken >= MAX_FRIENDS_SHOWN)
                break;
            const int map = entry->getCurrentBoardMapId();
            // Seen from map 7, distance 2 takes maps 5 and 9. An entry matches a single distance,
            // so it isn't taken twice, and friends more than four maps away are left out.
            if (map != _shownBoardMapId + distance && map != _shownBoardMapId - distance)
                continue;
            // The player's own entry and ids without friend data are skipped before counting, so
            // they don't use up any of the fifteen places.
            if (manager->isMyPlayerId(entry->getPlayerId()) || !friends->getFriendData(entry->getPlayerId()))
                continue;
            _friendGroups[entry->getCurrentBlockId()].push_back(*entry);
            ++taken;
        }
    }
    AnimationResourceManager::getInstance()->addData(ICON_SSBP);
    for (const auto& [blockId, group] : _friendGroups) {
        AnimationPlayer* icon = AnimationPlayer::create(ICON_DATA_KEY);
        if (!icon)
            continue;
        icon->setPosition(getIconPosition(blockId));
        icon->setPlayEndCallback(nullptr);
        char motion[80];
        // The group's size picks the animation: three friends on a block play wait_friend-3.
        std::snprintf(motion, sizeof motion, "ma_user_icon_friends_sugoroku/wait_friend-%zu", group.size());
        icon->play(motion, 0, 0);
        // The first friend of the group supplies the lap, the main picture and the profile opened
        // by a tap. Because nearer maps are searched first, nobody else in the group is on a
        // nearer map.
        setSugorokuLap(icon, group.front().getSugorokuLap(), false);
        const FriendData* first = friends->getFriendData(group.front().getPlayerId());
        if (first)
            CommonUtil::setPicture(icon, first, "set_usericon_ma_2", nullptr, -1);
        if (group.size() == 2)
            if (const FriendData* second = friends->getFriendData(group[1].getPlayerId()))
                CommonUtil::setPicture(icon, second, "set_usericon_ma_3_1", nullptr, 0);
        _boardPlayer->addChild(icon, FRIEND_ICON_Z);
        // The handler keeps a copy of the id because _friendGroups is emptied at the next rebuild.
        // Friend data is looked up again at the tap, and if it is gone by then nothing opens.
        const std::string firstId = group.front().getPlayerId();
        makeButton(icon, "button_dummy_icon", [this, firstId](AnimationPartSprite*) {
            if (!_tapable || TutorialManager::getInstance()->isPlaying())
                return;
            if (const FriendData* summary = FriendInfo::getInstance()->getFriendData(firstId))
                openDialogToFrontIfTapable(ProfileFriendDialog::createWithFriendData(summary), nullptr);
        });
        _friendIconPlayers[blockId] = icon;
    }
}

// --- the lap-reward chest ---

void SugorokuIndoorMapWnd::setTreasure()
{
    // Takes the first listed reward of a shown kind that lies beyond the current lap, so the
    // result follows the order of the rows. At lap 12 a row needing 15 gives 3 laps left; with no
    // match lapsLeft stays 0 and the chest is shown as ended.
    const int lap = boardData().getSugorokuLap();
    int lapsLeft = 0;
    int kind = 0;
    int rewardId = 0;
    for (const EventRewardMast* row : SugorokuLapRewards::getRows(getEventId())) {
        const bool shown = std::find(std::begin(TREASURE_KINDS), std::end(TREASURE_KINDS),
                                     row->commodityId) != std::end(TREASURE_KINDS);
        if (shown && row->needPoint > lap) {
            lapsLeft = row->needPoint - lap;
            kind = row->commodityId;
            rewardId = row->paramId;
            break;
        }
    }
    // This replaces the chest's player, so it must come before the picture parts and the count are
    // set; anything set on the old player would be lost.
    initTreasure(lapsLeft);
    if (!_treasurePlayer)
        return;
    // The three picture parts start hidden, and the case for the reward's kind shows the one it
    // fills.
    for (const char* part : {"ui_gifticon_dummy", "ui_medal_0000", "ch_0000_r"})
        _treasurePlayer->setPartVisible(part, false);
    switch (kind) {
    case 801:
        if (engine::Sprite* pomu = Pomu::makePomuSprite("ch_0000_r", rewardId)) {
            _treasurePlayer->getNullPartSprite("ch_0000_r");
            _treasurePlayer->addChildNode("ch_0000_r", pomu, 0);
            _treasurePlayer->setPartVisible("ch_0000_r", true);
        }
        break;
    case 1501: {
        char frame[32];
        // The number is padded to four digits, so reward 7 becomes ui_medal_0007.png. A medal
        // without a loaded frame leaves the part hidden.
        std::snprintf(frame, sizeof frame, "ui_medal_%04d.png", rewardId);
        if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
            _treasurePlayer->getNullPartSprite("ui_medal_0000");
            _treasurePlayer->addChildNodeByName("ui_medal_0000",
                                                engine::Sprite::createWithSpriteFrameName(frame), 0, "medal");
            _treasurePlayer->setPartVisible("ui_medal_0000", true);
        }
        break;
    }
    case 1502:
        if (engine::Sprite* picture = PictureIconSprite::createProfilePictureSprite(rewardId, 1)) {
            picture->setScale(0.5f);
            _treasurePlayer->getNullPartSprite("ui_medal_0000");
            _treasurePlayer->addChildNodeByName("ui_medal_0000", picture, 0, "medal");
            _treasurePlayer->setPartVisible("ui_medal_0000", true);
        }
        break;
    case 502:
    case 512:
        CommonUtil::changeItemIcon(_treasurePlayer, "ui_gifticon_dummy", kind, 0, true, false, false);
        _treasurePlayer->setPartVisible("ui_gifticon_dummy", true);
        break;
    default:
        break;
    }
    // Capped at 99 to fit two digits; 120 laps left shows 99. With no reward ahead the count isn't
    // set.
    if (lapsLeft > 0)
        CommonUtil::SetNumberCellRight(partPlayer(_treasurePlayer, "num_set_right_num_2digit_1"),
                                       std::min(lapsLeft, MAX_LAPS_LEFT_SHOWN), 4);
}

void SugorokuIndoorMapWnd::initTreasure(int lapsLeft)
{
    if (_treasurePlayer) {
        _treasurePlayer->removeFromParent();
        _treasurePlayer = nullptr;
    }
    if (!_boardPlayer)
        return;
    _treasurePlayer = AnimationPlayer::create(getDataKey());
    if (!_treasurePlayer)
        return;
    // Zero means that no shown reward lies ahead, so the end animation is started and paused at
    // once; any other value leaves the waiting animation running.
    if (lapsLeft != 0) {
        _treasurePlayer->play("ma_sugoroku_treasure/wait", 0, 0);
    } else {
        _treasurePlayer->play("ma_sugoroku_treasure/end", 1, 0);
        _treasurePlayer->animePause();
    }
    _boardPlayer->addChildNode("treasure", _treasurePlayer, 0);
    // The board's own treasurechest part is hidden so that it doesn't show together with the
    // player just added.
    _boardPlayer->setPartVisible("treasurechest", false);
    // The waiting and the ended chest have separate button parts; both get the same handler, so
    // the reward list can be opened in either state.
    for (const char* part : {"button_sugoroku_treasure_wait", "button_sugoroku_treasure_end"})
        makeButton(_treasurePlayer, part, [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(SugorokuPointRewardDialog::create(), nullptr);
        });
}

// --- buttons ---

void SugorokuIndoorMapWnd::initButton()
{
    _mapPlayer->setPartVisible("button_return", true);
    makeButton(_mapPlayer, "button_return",
               [this](AnimationPartSprite*) { closeIfTapable(CLOSE_NORMAL_MAP); });

    AnimationPartSprite* stage =
        makeButton(_mapPlayer, "button_sugoroku_stage_1", [this](AnimationPartSprite*) {
            if (!_tapable)
                return;
            // At the dice limit the dialog about the maximum opens in place of the stage.
            if (diceOwned() >= MAX_DICE) {
                openDialogToFront(SugorokuDiceMaxDialog::create(), nullptr);
                return;
            }
            // Marks the stage as a normal one. The dice handlers set the flag to true for a stop
            // square's stage, so it has to be reset here before the dialog opens.
            board()->setStopStageMode(false);
            dispStageDialog(boardData().getSugorokuStageId());
        });
    AnimationPartSprite* dice =
        makeButton(partPlayer(_mapPlayer, "anm_sugoroku_main_dice"), "button_sugoroku_dice",
                   [this](AnimationPartSprite*) { onTapDice(); });
    AnimationPartSprite* plus =
        makeButton(partPlayer(_mapPlayer, "menu_sugoroku_dice_count"), "button_common_plus_ruby",
                   [this](AnimationPartSprite*) {
                       if (!_tapable)
                           return;
                       if (diceOwned() < MAX_DICE)
                           openDiceShop();
                       else
                           openDialogToFront(SugorokuDiceMaxDialog::create(), nullptr);
                   });
    // A button that could not be made is null and is skipped; the others can no longer be pressed
    // once the event has ended.
    for (AnimationPartSprite* button : {stage, dice, plus})
        if (button && _eventEnded)
            button->setEnabledButton(false);
    makeButton(_mapPlayer, "button_sugoroku_dice_sp_1", [this](AnimationPartSprite*) { onTapSpecialDice(); });
    makeButton(_mapPlayer, "button_sugoroku_square_info_1", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable(SugorokuSquaresInfoDialog::create(), nullptr);
    });

    _mapPlayer->setPartVisible("button_mission_event_2", false);
    _mapPlayer->setPartVisible("anm_sugoroku_main_dice_stop", false);
    if (_boardPlayer)
        _boardPlayer->setPartVisible("dummy_video_notice", false);
    // The notice needs a rewarded video on offer, a running event and a board to hang on;
    // otherwise _videoPlayer is not created here.
    if (IronSourceManager::getInstance()->isRewardVideoSugoroku() && !_eventEnded && _boardPlayer) {
        _videoPlayer = AnimationPlayer::create("ui_menu_main");
        if (_videoPlayer) {
            _videoPlayer->play("anm_eff_video_kira/eff_video", 0, 0);
            makeButton(partPlayer(_videoPlayer, "anm_eff_video_kira_src_eff_vid_1"),
                       "button_dummy_video_dummy_video_1", [this](AnimationPartSprite*) { onTapVideo(); });
            _boardPlayer->addChildNode("video_notice", _videoPlayer, 0);
        }
    }
    setEventAreaMissionButton();
}

void SugorokuIndoorMapWnd::onTapDice()
{
    if (!_tapable || _busy)
        return;
    // The stop square is checked before the dice count, so its stage opens even when the player
    // has dice, and an empty stock doesn't lead to the shop there.
    if (board()->isBlockTypeStopStage()) {
        board()->setStopStageMode(true);
        dispStageDialog(boardData().getStopStageId());
        return;
    }
    if (diceOwned() < 1) {
        openDiceShop();
        return;
    }
    rollDice(COMMODITY_DICE);
}

void SugorokuIndoorMapWnd::onTapSpecialDice()
{
    if (!_tapable || _busy)
        return;
    // Special dice obey the same stop-square rule as normal ones: the stage opens and the item
    // list doesn't.
    if (board()->isBlockTypeStopStage()) {
        board()->setStopStageMode(true);
        dispStageDialog(boardData().getStopStageId());
        return;
    }
    SugorokuItemListDialog* list = SugorokuItemListDialog::create();
    // Through this pointer the item-update listener refreshes the open list; the result handler
    // clears it, so the listener doesn't reach a finished dialog.
    _itemList = list;
    openDialogToFront(list, [this, list](EResultCode code) {
        const int chosen = list ? list->getChosenCommodityId() : 0;
        _itemList = nullptr;
        // A roll needs both an OK result and an id in the special dice range, so leaving the list
        // without a choice rolls nothing.
        if (code == E_RESULT_OK && chosen >= SugorokuItemListDialog::FIRST_SPECIAL_DICE &&
            chosen <= SugorokuItemListDialog::LAST_SPECIAL_DICE)
            rollDice(chosen);
    });
}

void SugorokuIndoorMapWnd::openDiceShop()
{
    // A result that asks to leave the board is passed on as this window's own close code; an OK
    // result refreshes the counters.
    openDialogToFront(SugorokuDiceShopDialog::create(), [this](EResultCode code) {
        if (code == CLOSE_SUGOROKU_MAP)
            close(CLOSE_SUGOROKU_MAP);
        else if (code == E_RESULT_OK)
            setDiceNum();
    });
}

void SugorokuIndoorMapWnd::setEventAreaMissionButton()
{
    _missionButton->build(this, _mapPlayer, _resourceName, [this](AnimationPartSprite*) {
        if (!_tapable)
            return;
        openDialogUnderHeader(
            EventAreaMissionDialog::createWithEventId(getEventId(), EventData::EVENT_TYPE_SUGOROKU), nullptr);
    });
    updateEventAreaMissionButton();
    // Shows the time left at once instead of waiting for the next frame.
    update(0);
}

void SugorokuIndoorMapWnd::updateEventAreaMissionButton()
{
    _missionButton->refresh(getEventId(), EventData::EVENT_TYPE_SUGOROKU);
}

void SugorokuIndoorMapWnd::update(float dt)
{
    MapBaseWnd::update(dt);
    // The difference is worked out anew on each update and turns negative after the end; without
    // event data the end date is 0, so it is negative from the start.
    _missionButton->showTimeLeft(_eventEndDate - GameManager::getInstance()->getRealCurrentTimeInMillisec(),
                                 _mapPlayer, getDataKey(), getZOrderForOpenShopDialog() - 1);
}

// --- the stage dialog and the tutorial focus ---

void SugorokuIndoorMapWnd::dispStageDialog(int stageId)
{
    dispStageDialog(stageId, nullptr);
}

void SugorokuIndoorMapWnd::dispStageDialog(int stageId, const Continuation& completion)
{
    SugorokuStageInfoDialog* dialog = SugorokuStageInfoDialog::createWithStageId(stageId);
    // A stage without a dialog is handled as if the dialog had closed: taps return unless the
    // window is busy, and the completion still runs, so steps waiting on it go on.
    if (!dialog) {
        setTapableUnlessBusy();
        if (completion)
            completion();
        return;
    }
    openDialogUnderHeader(dialog, [this, stageId, completion](EResultCode code) {
        // Reopens the same stage and hands the completion on without running it, so it runs once,
        // after the last dialog in the chain.
        if (code == CODE_STAGE_AGAIN) {
            dispStageDialog(stageId, completion);
            return;
        }
        // These results close the map as well, and the completion still runs after the close call.
        if (code == CODE_PLAY || code == CODE_RAINBOW_OVER || code == CLOSE_SUGOROKU_MAP)
            close(code);
        if (completion)
            completion();
    });
}

engine::Node* SugorokuIndoorMapWnd::getTutorialFocusPartForSubMap(int tutorialId, EFocusAnime& focusAnime)
{
    // Other tutorial ids get null, with focusAnime left untouched.
    if (tutorialId != TUTORIAL_STOP_SQUARE)
        return nullptr;
    // Stays 0, the first square, when the loaded map has no stop square.
    int index = 0;
    for (size_t i = 0; i < _blockRows.size(); ++i) {
        if (_blockRows[i]->blockType == BLOCK_TYPE_STOP) {
            // The scroll is immediate so that the square is already at its final place when the
            // returned sprite is used; an animated one would still be moving.
            scrollBoard(_blockRows[i]->blockId, nullptr, true, 20);
            index = static_cast<int>(i);
            break;
        }
    }
    focusAnime = FOCUS_ANIME_SMALL;
    return _boardPlayer ? _boardPlayer->spriteOfPart(squarePart(index)) : nullptr;
}
