/*
 * Copies the craft holder's team members into a static vector, sorts the copies by player id and
 * shows one row for each. The data source holds no pointer to the dialog: it reads the rows
 * through the static getters and reports my row back through setMyIndex while drawing it. A
 * touched row leads by its index back to the same vector, so the order must not change while the
 * list is open. What a button then does is left to CraftMemberActions.
 */
#include "Dialog/Craft/CraftMemberListDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Dialog/Craft/CraftMemberActions.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendListTab.h"
#include "Dialog/Friend/_FriendRowDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

// Belongs to the class, not to an instance: init and the destructor both empty it, so two of these
// dialogs cannot be open side by side.
std::vector<CraftTeamPlayerData> CraftMemberListDialog::s_members;
ssize_t CraftMemberListDialog::s_myIndex = -1;

namespace {

class _CraftMemberListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(CraftMemberListDialog::getMembers().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_user_craft_member/set_1_search"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(CraftMemberListDialog::PROFILE_BUTTON);
        parts.push_back(CraftMemberListDialog::APPLY_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const auto& members = CraftMemberListDialog::getMembers();
        if (idx < 0 || idx >= static_cast<ssize_t>(members.size()))
            return;
        const CraftTeamPlayerData& member = members[static_cast<size_t>(idx)];
        // My row is known only once it has been drawn. Until then the index stays -1 and there is
        // no cell of mine to redraw.
        if (CraftMemberActions::markMyRow(player, member))
            CraftMemberListDialog::setMyIndex(idx);
        _FriendRowDataSource::fillPlayer(player, member);
        CraftMemberActions::showFriendButton(player, member, CraftMemberListDialog::APPLY_BUTTON);
    }
};

} // namespace

CraftMemberListDialog* CraftMemberListDialog::create()
{
    auto* dialog = new CraftMemberListDialog();
    if (!dialog->init()) {
        // A dialog whose init failed is not in the autorelease pool yet, so it is deleted
        // directly.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CraftMemberListDialog::~CraftMemberListDialog()
{
    s_members.clear();
    s_myIndex = -1;
}

void CraftMemberListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool CraftMemberListDialog::init()
{
    s_members.clear();
    s_myIndex = -1;
    for (const auto& [playerId, member] : CraftInfo::getInstance()->getCraftTeamPlayerMap())
        if (member)
            s_members.push_back(*member);
    // The holder keeps its members unordered: the list shows them by player id, the same every time.
    std::sort(s_members.begin(), s_members.end(),
              [](const CraftTeamPlayerData& a, const CraftTeamPlayerData& b) { return a.getPlayerId() < b.getPlayerId(); });
    // The rows are complete and sorted before the base init, since the data source takes its cell
    // count from them.
    if (!UiListBaseDialog::init())
        return false;
    if (_mainPlayer)
        _mainPlayer->setPartVisible("anc_list_item", true);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    updateData();
    // The index is read when the event comes, not captured here, so the listener works with the
    // row found by later drawing.
    CraftMemberActions::listenAsTeamList(this, _eventManager, [this] {
        if (_list && s_myIndex >= 0)
            _list->updateCellAtIndex(s_myIndex);
    });
    return true;
}

engine::ui::TableView* CraftMemberListDialog::makeListLayer()
{
    constexpr const char* part = "dlg_craft_member_dlg_craft_mem_1";
    // The player is asked for only when the part has a sprite. Without a panel no list is made,
    // which the checks of _list in init allow for.
    AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
    if (!panel)
        return nullptr;
    return createListLayer(this, new _CraftMemberListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
}

void CraftMemberListDialog::updateData()
{
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
}

void CraftMemberListDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = FriendListTab::takeTouchedButton(cell);
    const ssize_t idx = cell ? cell->getIdx() : -1;
    // A null cell gives index -1 and is dropped here with the touches that hit no button.
    if (button.empty() || idx < 0 || idx >= static_cast<ssize_t>(s_members.size()))
        return;
    // The row index travels with the offer so that the row's button can be found again when the
    // answer comes.
    CraftMemberActions::answerRowButton(this, button, s_members[static_cast<size_t>(idx)],
                                        [this, idx](const CraftTeamPlayerData& member) { friendOffer(&member, idx); });
}

void CraftMemberListDialog::friendOffer(const CraftTeamPlayerData* member, ssize_t rowIndex)
{
    if (member)
        CraftMemberActions::sendFriendOffer(this, *member, rowIndex, APPLY_BUTTON);
}
