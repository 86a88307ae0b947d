/*
 * Plays the climb from an old rank to a new one, either by moving my card over a still list or by
 * scrolling the list beneath the card. The rows live in the static s_rows, which updateList fills,
 * rowAt reads and the data source draws from. initWithRank stores the ranks and term, draws the
 * card, locks the close button and then starts updateList, which picks one kind of move. Each path
 * ends in moveThenEnd, whose last step calls endAnimation to unlock the dialog.
 */
#include "Dialog/Fest/FestRankUpDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Data/FriendData.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

std::vector<std::unique_ptr<FestRankingData>> FestRankUpDialog::s_rows;

namespace {

constexpr const char* LIST_PART = "dlg_fes_rankup_fes_rankup_1";
constexpr const char* CARD_PART = "set_user_fesrank_set_user_fesr_1";
constexpr const char* CLOSE_BUTTON = "button_common_close2_1";
constexpr int MAX_SHOWN_RANK = 999;

// Null means either an index outside the rows or the blank row, and callers treat both alike.
const FestRankingData* rowAt(ssize_t idx)
{
    const auto& rows = FestRankUpDialog::getRows();
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(idx)].get();
}

} // namespace

// --- rows ---

ssize_t FestRankUpDialog::FestRankUpDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    return static_cast<ssize_t>(s_rows.size());
}

std::string FestRankUpDialog::FestRankUpDataSource::getAnmName(ssize_t idx)
{
    // The blank row gets its own animation, and playerSetting then draws nothing on it.
    return rowAt(idx) ? "set_user_fesrank/set_user_fesrank" : "set_user_fesrank/set_user_fesrank_blank";
}

void FestRankUpDialog::FestRankUpDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const FestRankingData* entry = rowAt(idx);
    if (player && entry)
        FestRankingDataSource::drawEntry(player, *entry, false);
}

// --- the dialog ---

FestRankUpDialog* FestRankUpDialog::createWithRank(int previousRank, int newRank)
{
    auto* dialog = new FestRankUpDialog();
    if (!dialog->initWithRank(previousRank, newRank)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

FestRankUpDialog::~FestRankUpDialog()
{
    // The rows are static and would otherwise outlive the dialog.
    s_rows.clear();
}

void FestRankUpDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, CLOSE_BUTTON, E_RESULT_OK});
}

bool FestRankUpDialog::initWithRank(int previousRank, int newRank)
{
    if (!UiListBaseDialog::init())
        return false;
    // updateData at the end of init reads the ranks and the term, so they must be set before it,
    // and drawCard needs _eventId.
    _previousRank = previousRank;
    _newRank = newRank;
    _eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    _term = EventInfo::getInstance()->getFestTermId(_eventId);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    drawCard();
    // Locked before the animation starts. endAnimation is what unlocks it.
    if (_mainPlayer)
        _mainPlayer->enabledButton(CLOSE_BUTTON, false);
    updateData();
    return true;
}

engine::ui::TableView* FestRankUpDialog::makeListLayer()
{
    // The table starts without rows left from an earlier dialog. updateList fills them after the
    // base init.
    s_rows.clear();
    AnimationPlayer* holder = _mainPlayer ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
    if (!holder)
        return nullptr;
    return createListLayer(this, new FestRankUpDataSource(), engine::ui::ScrollView::Direction::VERTICAL, holder);
}

void FestRankUpDialog::drawCard()
{
    _card = _mainPlayer ? _mainPlayer->playerOfPart(CARD_PART) : nullptr;
    if (!_card)
        return;
    GameManager* manager = GameManager::getInstance();
    EventInfo* events = EventInfo::getInstance();
    // Without my player data the picture, name and titles are left as they are, while rank and
    // score are still drawn below.
    if (const FriendData* mine = events->getFestPlayer(manager->getMyPlayerId())) {
        CommonUtil::setPicture(_card, mine, nullptr);
        CommonUtil::setUserName(_card, mine->getUserName(), engine::Vec2(0, 0.5f), 22.0f);
        CommonUtil::setTitleMedal(_card, mine->getTitleId());
        CommonUtil::setTitleName(_card, mine->getTitleId());
        CommonUtil::setOtomoPomu(_card, mine->getMyPomuIdList());
    }
    const FestRankingData* entry = events->getMyFestRankingData(_eventId);
    // Rank 57 draws as 57, rank 1200 as 999, and a missing entry also as 999.
    FestRankingDataSource::drawRank(_card, std::min(entry ? entry->getRank() : MAX_SHOWN_RANK, MAX_SHOWN_RANK));
    if (_card->spriteOfPart("num_set_right_num_9digit_1"))
        CommonUtil::SetNumberCellRight(_card->playerOfPart("num_set_right_num_9digit_1"),
                                       entry ? entry->getScore() : 0, 4);
}

void FestRankUpDialog::updateData()
{
    updateList(true);
    if (_scrollBar)
        _scrollBar->refresh();
}

engine::Vec2 FestRankUpDialog::centreOf(ssize_t idx) const
{
    const auto* list = dynamic_cast<const ListLayer*>(_list);
    if (!list)
        return engine::Vec2(0, 0);
    // With a row offset of 900 and a view 600 high, y is -900 - 60 + 300 = -660. If the lowest
    // offset is -600, the result is held at -600.
    const float y = -list->getOffsetFromIndex(idx).y - CELL_HEIGHT * 0.5f + list->getViewSize().height * 0.5f;
    // Within the list's bounds: a first or last row shows with the rows next to it, not beside empty space.
    const float low = list->minContainerOffset().y;
    const float high = list->maxContainerOffset().y;
    // When the content is shorter than the view, low can exceed high. Taking the smaller of the
    // two as the lower bound then pins the result to high.
    return engine::Vec2(0, std::max(std::min(y, high), std::min(low, high)));
}

void FestRankUpDialog::updateList(bool reload)
{
    s_rows.clear();
    _blankRow = -1;
    if (const FestData* result = EventInfo::getInstance()->getFestData(_term)) {
        for (const auto& entry : result->getFestRankingDataList()) {
            // Copied because my row is emptied below, which must not touch the entries held by the
            // festival data.
            auto copy = std::make_unique<FestRankingData>();
            copy->set(entry->getPlayerId(), entry->getRank(), entry->getScore(), entry->getStatus());
            s_rows.push_back(std::move(copy));
        }
    }
    // Only the first entry at the new rank is blanked. The row stays in the vector as null, so the
    // row count and the indices of the others do not change.
    for (size_t i = 0; i < s_rows.size(); ++i) {
        if (s_rows[i]->getRank() == _newRank) {
            s_rows[i].reset();
            _blankRow = static_cast<ssize_t>(i);
            break;
        }
    }
    auto* list = dynamic_cast<ListLayer*>(_list);
    // Set before any move begins, because opened() reads it to decide whether taps stay locked.
    _animating = true;
    if (list) {
        if (reload) {
            list->reloadData();
            list->setContentOffset(list->minContainerOffset());
        } else {
            list->updateData();
        }
    }
    setTapable(false);

    // Drops the fraction towards zero, so -151.7 becomes -151.
    const auto truncated = [](engine::Vec2 offset) { return engine::Vec2(0, std::trunc(offset.y)); };
    // The list stays still and the card moves. From rank 8 to 2 the old rank is capped at 5, so
    // the card goes from -209 to 145.
    if (_newRank >= 1 && _newRank <= 3) {
        if (_card)
            _card->setPosition(0, TOP_CARD_Y[std::min(_previousRank, 5) - 1]);
        if (list)
            list->setContentOffset(truncated(centreOf(0)));
        moveThenEnd(_card, engine::Vec2(0, TOP_CARD_Y[_newRank - 1]));
        return;
    }
    // Index 0 of the table is rank 95, so a rise from 98 to 96 moves the card from -151 to 91. A
    // rise that starts or ends outside these ranges scrolls the list instead.
    if (_newRank >= 95 && _newRank <= 99 && _previousRank >= 97 && _previousRank <= 99) {
        if (_card)
            _card->setPosition(0, BOTTOM_CARD_Y[_previousRank - 95]);
        if (list && !s_rows.empty())
            list->setContentOffset(truncated(centreOf(static_cast<ssize_t>(s_rows.size()) - 1)));
        moveThenEnd(_card, engine::Vec2(0, BOTTOM_CARD_Y[_newRank - 95]));
        return;
    }
    if (!list || _blankRow < 0) {
        // Nothing holds my new place: the list stays at its start.
        moveThenEnd(nullptr, engine::Vec2(0, 0));
        return;
    }
    const engine::Vec2 target = centreOf(_blankRow);
    // The scroll starts at the first row ranked at or below my old place: for 40 to 30, the first
    // row with rank 40 or more. The blank row is null and must be skipped. If no row matches, the
    // list starts from its current offset.
    for (size_t i = 0; i < s_rows.size(); ++i) {
        if (s_rows[i] && s_rows[i]->getRank() >= _previousRank) {
            list->setContentOffset(centreOf(static_cast<ssize_t>(i)));
            break;
        }
    }
    list->resume();
    // The content follows an eased stand-in, so the list shows the rows it passes.
    engine::Node* tween = engine::Node::create();
    // MoveTo changes a node's position, and run on the list it would shift the list itself, not
    // its content. Starting at the current offset avoids a jump in the first frame.
    tween->setPosition(list->getContentOffset());
    addChild(tween);
    // An interval of 0 runs this every frame.
    tween->schedule([list, tween](float) { list->setContentOffset(tween->getPosition()); }, 0.0f, "follow");
    moveThenEnd(tween, target);
}

void FestRankUpDialog::moveThenEnd(engine::Node* node, const engine::Vec2& to)
{
    const float seconds = CommonUtil::FrameToSec(static_cast<float>(MOVE_FRAMES));
    engine::FiniteTimeAction* move = nullptr;
    // With nothing to move, a delay of the same length keeps the close button's timing equal on
    // all paths, and the dialog itself runs the actions.
    if (node)
        move = engine::EaseInOut::create(engine::MoveTo::create(seconds, to), EASE_RATE);
    else
        move = engine::DelayTime::create(seconds);
    engine::Node* runner = node ? node : this;
    runner->runAction(engine::Sequence::create(
        {move, engine::DelayTime::create(END_DELAY), engine::CallFunc::create([this] { endAnimation(); })}));
}

void FestRankUpDialog::endAnimation()
{
    // Cleared first, so an opened() that comes after the move no longer locks taps.
    _animating = false;
    if (_mainPlayer)
        _mainPlayer->enabledButton(CLOSE_BUTTON, true);
    setTapable(true);
}

void FestRankUpDialog::opened()
{
    UiListBaseDialog::opened();
    // The opening's end hands out taps; the running move keeps them back.
    if (_animating)
        setTapable(false);
}

// The touched button is taken from the cell and dropped, so a tap on a row opens nothing.
void FestRankUpDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    (void)FestRankingDataSource::takeTouchedButton(cell);
}
