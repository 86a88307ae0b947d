/*
 * Lists the players with a running streak, with my row drawn in a look of its own. The rows, my
 * badge count and the end flag are file-level state: updateList writes the first two, and the data
 * source reads all three while drawing. init sends the request, and its reply runs updateList,
 * which sorts, reloads and then dispatches EVENT_GOGO_POMU_UPDATE_LIST. The fail and end events
 * later reach my row through listeners added when it is drawn.
 */
#include "Dialog/Event/GogoPomuMemberDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/GogoPomuClearKeepingPlayerData.h"
#include "Data/GogoPomuInfo.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/_ListDataSource.h"

#include "engine/RefPtr.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* DATA_KEY = "ui_gogo_pomupomu";
constexpr int TOP_COUNT = 7;

// Borrowed pointers into the player list held by GogoPomuInfo; they are good only as long as that
// list keeps its objects, so updateList refills them from it.
std::vector<const SimplePlayerData*> s_rows;
int s_myCount = 0;
bool s_endMode = false;

int countOf(const SimplePlayerData* row)
{
    // A null row or one of another type fails the cast and counts as 0.
    const auto* keeping = dynamic_cast<const GogoPomuClearKeepingPlayerData*>(row);
    return keeping ? keeping->getSerialClearCount() : 0;
}

bool isMine(const SimplePlayerData* row)
{
    return row && GameManager::getInstance()->isMyPlayerId(row->getPlayerId());
}

// A goes before B for a higher streak, but nothing goes before my own row.
bool before(const SimplePlayerData* a, const SimplePlayerData* b)
{
    return !isMine(b) && countOf(a) > countOf(b);
}

// The comparison is no strict order (rows may not pass mine), so the order is the one a top-down merge over
// the given order makes: halves split at the middle, the left row kept unless the right one goes before it.
void mergeSort(std::vector<const SimplePlayerData*>& rows, size_t from, size_t to,
               std::vector<const SimplePlayerData*>& scratch)
{
    if (to - from < 2)
        return;
    // Given 2, mine 3 and 5, the split is [2] and [mine 3, 5]. The right half stays as it is,
    // since 5 may not pass mine; the merge then takes mine, 5 and 2. A standard sort needs a
    // strict weak ordering, so it cannot stand in here.
    const size_t middle = from + (to - from) / 2;
    mergeSort(rows, from, middle, scratch);
    mergeSort(rows, middle, to, scratch);
    // The levels share one buffer, so it is emptied after both recursive calls have finished with
    // it.
    scratch.clear();
    size_t left = from;
    size_t right = middle;
    while (left < middle && right < to)
        scratch.push_back(before(rows[right], rows[left]) ? rows[right++] : rows[left++]);
    // One half is used up by now, so one of these two inserts adds nothing.
    scratch.insert(scratch.end(), rows.begin() + static_cast<std::ptrdiff_t>(left),
                   rows.begin() + static_cast<std::ptrdiff_t>(middle));
    scratch.insert(scratch.end(), rows.begin() + static_cast<std::ptrdiff_t>(right),
                   rows.begin() + static_cast<std::ptrdiff_t>(to));
    std::copy(scratch.begin(), scratch.end(), rows.begin() + static_cast<std::ptrdiff_t>(from));
}

std::string countPart(int count)
{
    char name[40];
    std::snprintf(name, sizeof name, "ui_badge_gogo_clearcount_%d", count);
    return name;
}

class GogoPomuMemberDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(563, 118); }
    std::string getDataKey() override { return DATA_KEY; }
    std::string getAnmName(ssize_t idx) override
    {
        return isMine(rowAt(idx)) ? "set_user_gogo_pomupomu/set_user_gogo_pomupomu_own"
                                  : "set_user_gogo_pomupomu/set_user_gogo_pomupomu";
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        // Null for an index outside the rows, which leaves the cell as it is.
        const SimplePlayerData* row = rowAt(idx);
        if (!player || !row)
            return;
        const bool mine = isMine(row);
        GogoPomuMemberDialog::setMemberRow(player, row, mine, s_myCount);
        if (!mine)
            return;
        // My row is drawn again on each reload: its listeners replace the last ones.
        for (engine::EventListenerCustom* old : _myListeners)
            _events.removeListener(old);
        _myListeners.clear();
        // The listeners hold a reference, so the row's player stays alive for them even if its
        // cell lets it go.
        engine::RefPtr<AnimationPlayer> keep(player);
        // Read while the row is drawn, so the end form has to set the flag before the reload that
        // draws my row.
        if (s_endMode)
            _myListeners.push_back(_events.addListener(EventName::EVENT_GOGO_POMU_END_ANIMATION, [keep](engine::EventCustom*) {
                keep->ss::Player::play("set_user_gogo_pomupomu/set_user_gogo_pomupomu_end", 1);
            }));
        _myListeners.push_back(_events.addListener(EventName::EVENT_GOGO_POMU_FAIL_ANIMATION, [keep](engine::EventCustom*) {
            // Resumes the badge that setMemberRow left paused on its first look.
            if (keep->spriteOfPart("anm_gogo_pomupomu_badge_remove"))
                keep->playerOfPart("anm_gogo_pomupomu_badge_remove")->animeResume();
        }));
    }

  private:
    static const SimplePlayerData* rowAt(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
    }

    EventManager _events;
    std::vector<engine::EventListenerCustom*> _myListeners;
};

} // namespace

GogoPomuMemberDialog* GogoPomuMemberDialog::create()
{
    auto* dialog = new GogoPomuMemberDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GogoPomuMemberDialog::~GogoPomuMemberDialog()
{
    // The rows are file-level and borrowed, so they would outlast the dialog if not dropped here.
    s_rows.clear();
    s_myCount = 0;
}

const std::vector<const SimplePlayerData*>& GogoPomuMemberDialog::getRows()
{
    return s_rows;
}

void GogoPomuMemberDialog::setEndMode(bool on)
{
    s_endMode = on;
}

int GogoPomuMemberDialog::getMySerialClearCoun() const
{
    return GogoPomuInfo::getInstance()->getSerialClearCount();
}

AnimationPlayer* GogoPomuMemberDialog::getLayout()
{
    const std::string name = getLayoutName();
    return _mainPlayer && _mainPlayer->spriteOfPart(name) ? settingPlayer(name.c_str()) : nullptr;
}

bool GogoPomuMemberDialog::init()
{
    // Rows left from an earlier list would otherwise show until the reply arrives.
    s_rows.clear();
    if (!UiListBaseDialog::init())
        return false;
    // The flag is shared by all forms of the list, so a value left by an end form is reset here;
    // the end form turns it on after this init returns.
    setEndMode(false);
    if (AnimationPlayer* layout = getLayout())
        CommonUtil::setEndDateToDialog(layout, GogoPomuInfo::getInstance()->getGogoPomuEndDate(), nullptr, 28);
    // The reply may come after the dialog is gone, so the handle is checked before "this" is
    // touched.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetGogoPomuInfo([this, alive](HttpData*) {
        if (!alive.expired())
            updateList();
    });
    return true;
}

engine::ui::TableView* GogoPomuMemberDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    ListLayer* list = createListLayer(this, new GogoPomuMemberDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                                      "scroll_area", "ui_dummy_area", layout, 0);
    if (list)
        list->setBounceable(false);
    return list;
}

void GogoPomuMemberDialog::sortRows(std::vector<const SimplePlayerData*>& rows)
{
    std::vector<const SimplePlayerData*> scratch;
    scratch.reserve(rows.size());
    mergeSort(rows, 0, rows.size(), scratch);
}

void GogoPomuMemberDialog::updateList()
{
    // Set before the reload, because playerSetting passes it on to my badge. The call is virtual,
    // so the fail and end forms supply the streak from before.
    s_myCount = getMySerialClearCoun();
    s_rows.clear();
    for (const auto& player : GogoPomuInfo::getInstance()->getClearKeepingPlayerDataList())
        if (player)
            s_rows.push_back(player.get());
    sortRows(s_rows);
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    // Sent last, since the end form's listener reads the first of the sorted rows.
    EventManager::dispatch(EventName::EVENT_GOGO_POMU_UPDATE_LIST);
}

// Keeps to its arguments and reads no list state, so the end form can also use it for a row
// outside the list. myCount goes to my badge alone; the flare and the count text follow the
// member's own count.
void GogoPomuMemberDialog::setMemberRow(AnimationPlayer* row, const SimplePlayerData* member, bool mine, int myCount)
{
    if (!row || !member)
        return;
    row->setPartVisible(mine ? "set_usericon_usericon_2" : "set_usericon_usericon_1", false);
    EventRankingParts::setMember(row, member);
    const int count = countOf(member);
    // The flare starts at a count of 7.
    row->setPartVisible("anm_gogo_pomupomu_flare_flare_1", count > 6);
    if (mine) {
        if (AnimationPlayer* badge = row->spriteOfPart("anm_gogo_pomupomu_badge_remove")
                                         ? row->playerOfPart("anm_gogo_pomupomu_badge_remove")
                                         : nullptr) {
            // The clamp keeps the cell name within the seven badges: 0 gives
            // "ui_badge_gogo_clearcount_1" and 9 gives "ui_badge_gogo_clearcount_7".
            badge->setPartCell("ui_badge_gogo_clearcount_1", DATA_KEY,
                               countPart(std::clamp(myCount, 1, TOP_COUNT)));
            badge->animePause();
        }
        // On my row the removable badge takes the place of the numbered ones, so they are all
        // hidden.
        for (int i = 1; i <= TOP_COUNT; ++i)
            row->setPartVisible(countPart(i), false);
    } else {
        // Shows the badge whose number equals the count and hides the rest: a count of 4 leaves
        // "ui_badge_gogo_clearcount_4".
        for (int i = 1; i <= TOP_COUNT; ++i)
            row->setPartVisible(countPart(i), i == count);
        row->setPartVisible("anm_gogo_pomupomu_badge_remove", false);
    }
    row->setSystemText("systemfont_count", std::to_string(count), 22, engine::Color3B(124, 97, 74));
}

void GogoPomuMemberDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
