/*
 * Asks the server for the exchange period, copies its offers into a file-wide row list and lets
 * the player trade tickets for one of them. The list's source draws straight from that row list,
 * and a tap copies the tapped row into a file-wide picked entry that the ask, request and done
 * steps read in turn. An information reply rebuilds and sorts the rows, while a finished trade
 * only refreshes them in place. Callbacks hold a weak alive handle, because a reply or a closing
 * dialog can come after this dialog is gone.
 */
#include "Dialog/Shop/PomukatuListDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/ItemInfo.h"
#include "Data/PomukatuInfo.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Shop/PomukatuTimeupDialog.h"
#include "Dialog/Shop/PomukatuTradeAskDialog.h"
#include "Dialog/Shop/PomukatuTradeDoneDialog.h"
#include "Dialog/Shop/PomukatuTradeNonDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int NUMBER_TYPE = 4;
const engine::Color3B TEXT_COLOUR{124, 97, 74};

// Shared by the dialog and its list source, which holds no pointer to the dialog. The static
// outlives every dialog, so the destructor has to empty it.
std::vector<std::unique_ptr<PomukatuLineUpData>>& rows()
{
    static std::vector<std::unique_ptr<PomukatuLineUpData>> kept;
    return kept;
}

// Holds a copy, not a reference into the rows, so the offer stays valid through the trade's
// dialogs and request even if the rows are rebuilt meanwhile.
PomukatuLineUpData& picked()
{
    static PomukatuLineUpData entry;
    return entry;
}

// Without player data the count is 0, so an offer with a positive cost shows as not affordable.
int myTickets()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getTicketCount() : 0;
}

// Asks for the part's player only once the part is known to exist. A null player gives null back,
// so calls can be nested to reach a part inside a part, as the trade buttons' cost numbers do.
AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

/// The exchange's rows: one offer a row with its two trade buttons.
class MissionDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(rows().size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(PomukatuListDialog::ROW_WIDTH, PomukatuListDialog::ROW_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getAnmName() override { return "set_pomukatu/set_mission"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts = {"button_pomukatu_trade_1", "button_pomukatu_trade_2"};
    }
    void playerSetting(AnimationPlayer* row, ssize_t idx) override
    {
        // The rows can be cleared or rebuilt independently of the source, so the index is checked
        // against their present size before it is used.
        if (!row || idx < 0 || static_cast<size_t>(idx) >= rows().size())
            return;
        const PomukatuLineUpData& entry = *rows()[static_cast<size_t>(idx)];
        row->setPartVisible("ui_dialog_subbase_black", false);
        CommonUtil::changeItemIcon(row, "ui_gifticon_dummy", entry.getCommodityId(), entry.getParamId(), false,
                                   entry.getCommodityId() == COMMODITY_POMU, true);
        CommonUtil::SetNumberCellRight(partPlayer(row, "num_set_right_num_3digit_1"), entry.getAvailableCount(),
                                       NUMBER_TYPE);
        std::vector<std::string> lines;
        // Must run before the text parts are set, since it fills the lines as well as returning
        // the size. A name of one line writes an empty string to the second part, clearing
        // whatever that part showed before.
        const float size =
            PomukatuListDialog::fitName(row, ItemInfo::getItemName(entry.getCommodityId(), entry.getParamId()), lines);
        row->setSystemText("ui_systemfont_1", lines.empty() ? std::string() : lines[0], size, TEXT_COLOUR);
        row->setSystemText("ui_systemfont_2", lines.size() > 1 ? lines[1] : std::string(), size, TEXT_COLOUR);
        row->setSystemText("ui_systemfont_3", std::to_string(entry.getOwnCount()), 20, TEXT_COLOUR);
        for (const char* button : {"button_pomukatu_trade_1", "button_pomukatu_trade_2"})
            CommonUtil::SetNumberCellRight(partPlayer(partPlayer(row, button), "num_set_right_num_gift_1"),
                                           entry.getTicketCost(), NUMBER_TYPE);
        const bool stock = entry.getAvailableCount() > 0;
        const bool affordable = myTickets() >= entry.getTicketCost();
        // At most one of the two buttons shows. With a cost of 50 and stock left, 50 tickets show
        // the first and 49 the second; with no stock both are hidden, whatever the tickets.
        row->setPartVisible("button_pomukatu_trade_1", stock && affordable);
        row->setPartVisible("button_pomukatu_trade_2", stock && !affordable);
    }
};

/// The exchange's help pages, with my tickets and the period's end.
class PomukatuDetailDialog : public EventDetailDialog
{
  public:
    static PomukatuDetailDialog* create()
    {
        auto* dialog = new PomukatuDetailDialog();
        if (!dialog->initWithPage("ui_menu_pomukatu", "set_pomukatu_tuto/set_pomukatu_tuto")) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
    std::string getLayoutName() override { return "dlg_pomukatu_tuto_dlg_tuto_1"; }
    void onEnter() override
    {
        NoTutorialBaseDialog::onEnter();
        // Entering can happen more than once; an existing page player means that the pages are
        // already built, so the set-up below is skipped.
        if (getPagePlayer())
            return;
        initPageView();
        AnimationPlayer* layout = getLayoutPlayer();
        if (!layout)
            return;
        CommonUtil::SetNumberCellRight(partPlayer(layout, "num_set_right_num_5digit_1"), myTickets(), NUMBER_TYPE);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        CommonUtil::setEndDateToDialog(layout, me ? me->getPomuActivityExpireDate() : 0, nullptr, 28);
    }

  protected:
    PomukatuDetailDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomukatu.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getSsaeName() override { return "anm_dlg_pomukatu_tuto"; }
    std::string getMotionName() override { return "dlg_pomukatu_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    }
};

} // namespace

const std::vector<std::unique_ptr<PomukatuLineUpData>>& PomukatuListDialog::getRows()
{
    return rows();
}

const PomukatuLineUpData& PomukatuListDialog::getPickedEntry()
{
    return picked();
}

// Splits the name again at each smaller size until it fits. A name that first takes two lines at
// 17 is split at 20, 19, 18 and 17, and 17 is returned. At 11 the loop ends either way, so the
// lines may still be three or more; only then is 10 returned, without another split.
float PomukatuListDialog::fitName(AnimationPlayer* row, const std::string& name, std::vector<std::string>& lines)
{
    float size = 20;
    lines = CommonUtil::SplitText(name, size, row, "ui_dummy_systemfont_1", false);
    while (lines.size() >= 3 && size > 11) {
        size -= 1;
        lines = CommonUtil::SplitText(name, size, row, "ui_dummy_systemfont_1", false);
    }
    return lines.size() >= 3 ? 10 : size;
}

PomukatuListDialog* PomukatuListDialog::create()
{
    auto* dialog = new PomukatuListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PomukatuListDialog::~PomukatuListDialog()
{
    // The rows belong to the file and not to this object, so a second exchange open at the same
    // time would lose its rows here too.
    rows().clear();
}

void PomukatuListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* PomukatuListDialog::getPanel() const
{
    return partPlayer(_mainPlayer, PANEL);
}

// The base init has to come first, because the panel and the list are used right after it. Init
// succeeds without any offers loaded: the rows are filled only when the information reply arrives.
bool PomukatuListDialog::init()
{
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* panel = getPanel()) {
        const std::weak_ptr<bool> alive = getAliveHandle();
        makeButton(panel, "button_pomukatu_tuto_1", [this, alive](AnimationPartSprite*) {
            if (!alive.expired())
                openHelp();
        });
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    setTapable(false);
    reqGetPomuActivityInfo();
    return true;
}

engine::ui::TableView* PomukatuListDialog::makeListLayer()
{
    AnimationPlayer* panel = getPanel();
    if (!panel)
        return nullptr;
    return createListLayer(this, new MissionDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           "anc_list_item", "scroll_area", panel, 0);
}

void PomukatuListDialog::openHelp()
{
    openDialogToFrontIfTapable([]() -> BaseDialog* { return PomukatuDetailDialog::create(); }, nullptr);
}

void PomukatuListDialog::reqGetPomuActivityInfo()
{
    // The callback captures a raw pointer to the dialog, so it tests this handle before touching
    // any member; a reply that comes after the dialog's end is dropped.
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetPomuActivityInfo([this, alive](HttpData* reply) {
        if (!alive.expired())
            onActivityInfo(reply);
    });
}

// The reply must not be null; both callers check that first. A reply without the id leaves the
// stored one as it is, and the stored one is also the fallback for the extraction.
void PomukatuListDialog::keepActivityId(HttpData* reply)
{
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const rapidjson::Value& json = reply->getResponseJson();
    if (me && JsonUtil::FindMember(json, "pomuActivityId"))
        me->setPomuActivityId(JsonUtil::ExtractInt(json, "pomuActivityId", me->getPomuActivityId()));
}

// A null reply changes nothing. The first time-up reply raises the count to 1, so closing its
// message sends the request again; a second in a row raises it to 2 and closing leads to the
// title. Any other reply in between sets the count back to 0.
void PomukatuListDialog::onActivityInfo(HttpData* reply)
{
    if (!reply)
        return;
    if (reply->systemResultCode == RESULT_ACTIVITY_CHANGED) {
        ++_retryCount;
        keepActivityId(reply);
        const std::weak_ptr<bool> alive = getAliveHandle();
        openDialogToFront(PomukatuTimeupDialog::create(), [this, alive](EResultCode) {
            if (alive.expired())
                return;
            if (_retryCount < MAX_TIMEUP_RETRIES)
                reqGetPomuActivityInfo();
            else
                GameManager::getInstance()->goToTitle(false);
        });
        return;
    }
    _retryCount = 0;
    // The reply is not parsed here: these calls read the player data and the line-up holder, and
    // the last one replaces the rows.
    updateExpireDate();
    updateTicketCount();
    setListData(false);
}

// A refresh matches on commodity id and param id together. It neither adds new offers nor removes
// rows whose offer has left the line-up; such rows keep their old values. An offer that has just
// sold out also keeps its place until the next rebuild.
void PomukatuListDialog::setListData(bool refresh)
{
    const PomukatuInfo::LineUpList& lineUp = PomukatuInfo::getInstance()->getPomukatuLineUpList();
    std::vector<std::unique_ptr<PomukatuLineUpData>>& kept = rows();
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (refresh) {
        for (const auto& entry : lineUp) {
            for (auto& row : kept)
                if (row->getCommodityId() == entry->getCommodityId() && row->getParamId() == entry->getParamId())
                    *row = *entry;
        }
        if (list)
            list->updateData();
        return;
    }
    kept.clear();
    // Each row is a copy, so a later change in the holder's line-up reaches the screen only
    // through another call of this method.
    for (const auto& entry : lineUp)
        kept.push_back(std::make_unique<PomukatuLineUpData>(*entry));
    // Stock is compared before display order: offers with stock 0 and order 1, stock 5 and order
    // 3, stock 2 and order 2 come out as orders 2, 3, 1. The stable sort keeps the holder's
    // sequence for equal orders.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        const bool stockA = a->getAvailableCount() >= 1;
        const bool stockB = b->getAvailableCount() >= 1;
        if (stockA != stockB)
            return stockA;
        return a->getDispOrder() < b->getDispOrder();
    });
    // Comes after the sort, as the source takes both the row count and the contents from the rows
    // when the list reloads.
    if (_list)
        _list->reloadData();
}

void PomukatuListDialog::updateExpireDate()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const LanguageType language = LocalizedManager::getInstance()->getCurrentLanguage();
    const int size = language == LanguageType::JAPANESE ? 26 : language == LanguageType::CHINESE_TRADITIONAL ? 23 : 20;
    CommonUtil::setEndDateToDialog(getPanel(), me ? me->getPomuActivityExpireDate() : 0, nullptr, size);
}

void PomukatuListDialog::updateTicketCount()
{
    AnimationPlayer* own = partPlayer(getPanel(), "set_pomukatu_own_ticket_dlg_po_1");
    CommonUtil::SetNumberCellRight(partPlayer(own, "num_set_right_num_5digit_1"), myTickets(), NUMBER_TYPE);
}

void PomukatuListDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    const std::vector<std::unique_ptr<PomukatuLineUpData>>& kept = rows();
    // One trade at a time: the list waits untappable for its dialogs and replies.
    if (!row || !isTapable() || row->getIdx() < 0 || static_cast<size_t>(row->getIdx()) >= kept.size())
        return;
    // Picked before the button is known, so a tap beside the buttons changes the picked entry too,
    // without opening anything.
    picked() = *kept[static_cast<size_t>(row->getIdx())];
    const std::string part = row->getTouchedButton();
    // The name was copied just before, so it can be cleared here; otherwise a later tap beside the
    // buttons could act on the old button again.
    row->setTouchedButton("");
    if (part == "button_pomukatu_trade_1")
        openTrade();
    else if (part == "button_pomukatu_trade_2")
        openDialogToFront(PomukatuTradeNonDialog::createWithTicketCost(picked().getTicketCost()), nullptr);
}

// Runs the trade in steps: the question gives the count, the request sends it with the picked
// offer's ids, and the reply goes to onTradeReply with the same count. Anything but OK ends the
// trade before a request is made.
void PomukatuListDialog::openTrade()
{
    PomukatuTradeAskDialog* ask = PomukatuTradeAskDialog::createWithPomukatuLineUpData(picked());
    if (!ask)
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    // Keeps the question dialog alive inside the callback, where its count is read after it has
    // closed.
    engine::RefPtr<PomukatuTradeAskDialog> held(ask);
    openDialogToFront(ask, [this, alive, held](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        const int count = held->getCount();
        // Blocks a second trade while this request is out; onTradeReply lifts the block.
        setTapable(false);
        const std::weak_ptr<bool> stillAlive = getAliveHandle();
        HttpInfo::getInstance()->reqUsePomuActivityTicket(
            [this, stillAlive, count](HttpData* reply) {
                if (!stillAlive.expired())
                    onTradeReply(reply, count);
            },
            picked().getCommodityId(), picked().getParamId(), count);
    });
}

void PomukatuListDialog::onTradeReply(HttpData* reply, int count)
{
    // Done before the null check, so that a request without a reply does not leave the list
    // blocked.
    setTapable(true);
    if (!reply)
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    // The new period id is stored first, and closing the message then asks for the information
    // again. The retry count is not raised here, as it counts information replies only.
    if (reply->systemResultCode == RESULT_ACTIVITY_CHANGED) {
        keepActivityId(reply);
        openDialogToFront(PomukatuTimeupDialog::create(), [this, alive](EResultCode) {
            if (!alive.expired())
                reqGetPomuActivityInfo();
        });
        return;
    }
    openDialogToFront(PomukatuTradeDoneDialog::createWithPomukatuLineUpData(picked(), count), [this, alive](EResultCode) {
        if (alive.expired())
            return;
        updateExpireDate();
        updateTicketCount();
        // Refreshes in place, so the row just traded does not jump away from under the player even
        // when its stock has run out.
        setListData(true);
    });
}
