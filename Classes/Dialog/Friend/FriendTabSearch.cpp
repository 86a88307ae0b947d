/*
 * Shows recommended players or the result of a friend code search, and lets the player act on a
 * row. _searched decides which of the two FriendInfo maps updateData() reads; search() sets it and
 * clearSearch() resets it. The typed code is kept in _searchText as well as in the edit box, so it
 * is there even without a box. Requests and answers go through FriendInfo or the static methods of
 * the two request pages, and their callbacks check the alive handle before touching this page.
 */
#include "Dialog/Friend/FriendTabSearch.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendTabOffer.h"
#include "Dialog/Friend/FriendTabOffered.h"
#include "Dialog/Friend/_TabSearchListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/anim/ProjectData.h"

namespace {

const engine::Size EDIT_BOX_SIZE(120, 39);
const engine::Vec2 EDIT_BOX_POSITION(-4, -24);
const engine::Color3B CODE_COLOR(124, 97, 74);
const engine::Color3B PLACEHOLDER_COLOR(176, 122, 76);

} // namespace

FriendTabSearch* FriendTabSearch::createWithPlayer(AnimationPlayer* player)
{
    auto* page = new FriendTabSearch();
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// The cast holds because initWithPlayer() gives makeList() a _TabSearchListDataSource; before that
// the null pointer simply stays null.
_TabSearchListDataSource* FriendTabSearch::searchSource() const
{
    return static_cast<_TabSearchListDataSource*>(_source);
}

bool FriendTabSearch::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player))
        return false;
    // Without a player the page still counts as created, but has no edit box or list, which is why
    // later methods test for both.
    if (!player)
        return true;
    player->setPartVisible(NOBODY_PART, false);
    player->makeButton(CLEAR_BUTTON, [this](AnimationPartSprite*) { clearSearch(); }, true, false);
    player->makeButton(SEARCH_BUTTON, [this](AnimationPartSprite*) { search(); }, true, false);
    makeEditBox(player);
    makeList(player, new _TabSearchListDataSource());
    // A change of my picture, title or name redraws my own row.
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID,
                             EventName::EVENT_UPDATE_USER_NAME})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            // A negative index means my own row is not known to be in the list, so there is no
            // cell to redraw.
            if (_list && searchSource() && searchSource()->getMyIndex() >= 0)
                _list->updateCellAtIndex(searchSource()->getMyIndex());
        });
    return true;
}

void FriendTabSearch::makeEditBox(AnimationPlayer* player)
{
    // The width follows the placeholder part when the player has it, else it stays 120; the height
    // is 39 either way.
    engine::Size size = EDIT_BOX_SIZE;
    ss::PartState state;
    if (player->getPartState(state, "ui_dummy_systemfont_2"))
        size.width = state.width;
    _editBox = engine::ui::EditBox::create(size, "dummy.png");
    if (!_editBox)
        return;
    _editBox->setInputMode(engine::ui::EditBox::InputMode::ASCII_CAPABLE);
    _editBox->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
    _editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    _editBox->setAnchorPoint(engine::Vec2(0, 0));
    _editBox->setPosition(EDIT_BOX_POSITION);
    _editBox->setContentSize(size);
    _editBox->setMaxLength(FRIEND_CODE_LENGTH);
    _editBox->setFontName(AnimationPlayer::getLanguageFont());
    _editBox->setFontSize(static_cast<int>(CODE_FONT_SIZE));
    _editBox->setFontColor(CODE_COLOR);
    // Puts back a code kept from before, so the box and _searchText start out equal.
    _editBox->setText(_searchText);
    _editBox->setPlaceHolder("");
    _editBox->setPlaceholderFontName(AnimationPlayer::getLanguageFont());
    _editBox->setPlaceholderFontSize(static_cast<int>(CODE_FONT_SIZE));
    _editBox->setPlaceholderFontColor(PLACEHOLDER_COLOR);
    _editBox->setDelegate(this);
    if (AnimationPartSprite* part = player->spriteOfPart("systemfont_id"))
        part->addChild(_editBox);
}

void FriendTabSearch::editBoxEditingDidEnd(engine::ui::EditBox* editBox)
{
    if (editBox)
        _searchText = editBox->getText();
}

void FriendTabSearch::clearSearch()
{
    _searchText.clear();
    if (_editBox)
        _editBox->setText("");
    // Has to come before updateData(), which would otherwise list the search results again.
    _searched = false;
    updateData();
}

void FriendTabSearch::search()
{
    // Read from the box itself, so the search does not depend on editBoxEditingDidEnd() having run
    // first.
    _searchText = _editBox ? _editBox->getText() : _searchText;
    if (_searchText.empty())
        return;
    // Set only past the empty check, so searching with an empty box leaves the current list and
    // mode alone.
    _searched = true;
    std::weak_ptr<bool> alive = getAliveHandle();
    FriendInfo::getInstance()->reqSearchFriend(
        [this, alive](HttpData*) {
            if (!alive.expired())
                updateData();
        },
        _searchText);
}

void FriendTabSearch::updateData()
{
    // The new rows may place me elsewhere or nowhere, so the index found for the old ones must not
    // survive.
    if (searchSource())
        searchSource()->resetMyIndex();
    const FriendInfo* friends = FriendInfo::getInstance();
    std::vector<SimplePlayerData> rows;
    bool nobody = false;
    if (_searched) {
        // Only this branch can show the notice: a search that finds 0 players sets `nobody`, while
        // an empty recommendation list leaves it false.
        rows = copyRows(friends->getSearchFriendDataMap());
        nobody = rows.empty();
    } else {
        // The title is an ordinary row at index 0, so 3 recommended players make 4 rows and the
        // first player has index 1. With no players the title is left out too.
        if (!friends->getRecommendPlayerMap().empty()) {
            SimplePlayerData header;
            header.setPlayerId(_TabSearchListDataSource::HEADER_ID);
            rows.push_back(header);
        }
        for (SimplePlayerData& player : copyRows(friends->getRecommendPlayerMap()))
            rows.push_back(std::move(player));
        if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
            me->checkConnectState();
    }
    if (_mainPlayer)
        _mainPlayer->setPartVisible(NOBODY_PART, nobody);
    setRows(std::move(rows), true);
    refreshScrollBar();
}

void FriendTabSearch::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = takeTouchedButton(cell);
    const ssize_t idx = cell ? cell->getIdx() : -1;
    const SimplePlayerData* row = _source ? _source->getRow(idx) : nullptr;
    // The title row carries HEADER_ID where a player id would be, so the empty-id test cannot be
    // relied on to stop it. A non-null row also proves that searchSource() is not null in the last
    // test.
    if (button.empty() || !row || row->getPlayerId().empty() || searchSource()->isHeader(idx))
        return;
    const std::string playerId = row->getPlayerId();
    if (button == _TabSearchListDataSource::APPLY_BUTTON) {
        friendOffer(row, idx);
    } else if (button == _TabSearchListDataSource::ACCEPT_BUTTON) {
        replyFriendOffer(playerId, true);
    } else if (button == _TabSearchListDataSource::REFUSE_BUTTON) {
        std::weak_ptr<bool> alive = getAliveHandle();
        FriendTabOffered::askToRefuse(*row, [this, alive, playerId] {
            if (!alive.expired())
                replyFriendOffer(playerId, false);
        });
    } else if (button == _TabSearchListDataSource::PROFILE_BUTTON) {
        EventManager::dispatchProfileDialogEvent(playerId);
    }
}

void FriendTabSearch::friendOffer(const SimplePlayerData* player, ssize_t rowIndex)
{
    if (!player)
        return;
    // `player` points into the rows, which an updateData() can replace before the reply arrives.
    const SimplePlayerData member = *player;
    std::weak_ptr<bool> alive = getAliveHandle();
    // The row is found again when the answer comes: the cell may have scrolled away or been reused.
    const auto disableButton = [this, alive, rowIndex] {
        if (alive.expired())
            return;
        if (AnimationPlayer* row = getRowPlayer(rowIndex))
            row->enabledButton(_TabSearchListDataSource::APPLY_BUTTON, false);
    };
    FriendInfo::getInstance()->reqSendOffer(
        [member, disableButton](HttpData* data) {
            // The last callback captures nothing of the page, so the sent-requests page can be
            // told even after this one is gone.
            FriendBaseDialog::answerSendOffer(data, member, disableButton, [] {
                EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPLICATION);
            });
        },
        member.getPlayerId());
}

void FriendTabSearch::replyFriendOffer(const std::string& playerId, bool accept)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    // No event is sent from here, as answerOffer() itself tells the received-requests page to
    // refresh.
    FriendTabOffered::answerOffer(playerId, accept, [this, alive] {
        if (!alive.expired())
            updateData();
    });
}

void FriendTabSearch::friendStopOffer(const std::string& playerId)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    // Runs after the request record is deleted, so the rebuilt row no longer finds it. The event
    // below is sent whether or not this page still exists.
    FriendTabOffer::stopOffer(playerId, [this, alive] {
        if (!alive.expired())
            updateData();
        EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPLICATION);
    });
}
