// The gacha window's pages: one page player per gacha, its buttons by kind, the
// prices on the draw buttons, the sale and point buttons, the pickup panels of the
// event and start gachas, the box page and the window background.

#include "Wnd/Gacha/GachaWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Dialog/Gacha/GachaInfoDialog.h"
#include "Master/BoxGachaBonusRewardMast.h"
#include "Master/CommodityMast.h"
#include "Master/GachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/StartGachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Data key that makePagePlayer uses to create the page players. The animation shown inside a page
// comes from the gacha's own mainAnimeName, so pages share this key and differ by animation name.
constexpr const char* PMLIST_DATA_KEY = "ui_pmlist";
// The spotlight gacha takes its prices from these two fixed commodity rows, not from the row
// payingRow finds by gacha id. Changing a spotlight price therefore means changing these rows or
// these ids.
constexpr int SPOTLIGHT_PRICE_COMMODITY_ID = 42;
constexpr int SPOTLIGHT_SALE_PRICE_COMMODITY_ID = 41;
// Commodity id that marks a box bonus reward as a character. updateBoxGacha compares the reward's
// commodityId with it to choose between the two gift layouts.
constexpr int GIFT_POMU_COMMODITY_ID = 801;
constexpr int PANEL_NUMBER_STYLE = 6;
constexpr int BOX_LEFT_STYLE = 28;
constexpr int BOX_TOTAL_STYLE = 29;
// Highest score shown in the short score part. setGachaPomu tests with a strict greater-than, so
// 999 stays in "num_score" and 1000 moves to "num_pomu_score_4digit".
constexpr int SHORT_SCORE_MAX = 999;
// Digit layouts of the single-draw price: the coin gacha's prices are longer.
constexpr int COIN_PRICE_DIGITS = 4;
constexpr int PRICE_DIGITS = 2;

// The start gacha's strip: the part of slot j and the part that shows a character at its maximum skill.
const char* const STRIP_PARTS[7][2] = {
    {"umi_no_active_2", "umi_no_active_skill_max_2"}, {"umi_no_active_1", "umi_no_active_skill_max_1"},
    {"umi_no_active", "umi_no_active_skill_max"},     {"pomu_active", "pomu_active_skill_max"},
    {"umi_no_active_3", "umi_no_active_skill_max_3"}, {"umi_no_active_4", "umi_no_active_skill_max_4"},
    {"umi_no_active_5", "umi_no_active_skill_max_5"}};

// Returns null both when there is no player data and when the player has no record for the
// character, so callers treat the two cases alike, as "not owned".
const PlayerPomuData* ownedRecord(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getPlayerPomuData(pomuId) : nullptr;
}

// A character the player doesn't own counts as not done. The start gacha therefore keeps it
// drawable, since setStartGachaPickupPomu locks the draw button on a true result.
bool isSkillDone(int pomuId)
{
    const PlayerPomuData* mine = ownedRecord(pomuId);
    return mine && mine->isActiveSkillMax();
}

// A missing row gives a price of 0, not an error. Callers can't tell a free commodity from an
// unknown id by the result.
int commodityPrice(int commodityId)
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    return row ? row->price : 0;
}

// Returns a plain int so that the price helpers can compare it with the kind constants. An id
// without a master row gives 0.
int gachaKindOf(int gachaId)
{
    const GachaMast* master = GachaInfo::getInstance()->GetGachaMast(gachaId);
    return master ? master->gachaType : 0;
}

// Without player data the balance reads as 0, which makes isPointShort true whenever the point
// draw has a positive price.
int myGachaPoints()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getGachaPoint() : 0;
}

// Fewer gacha points than the point draw costs.
bool isPointShort()
{
    // The comparison is strict, so a balance equal to the price is enough: with a price of 10, 9
    // points are short and 10 are not. If the price row is missing the price is 0, and a balance
    // of 0 is then not short.
    return myGachaPoints() < commodityPrice(GachaWnd::GACHA_POINT_COMMODITY_ID);
}

// Single lookup point for the row that prices a normal draw, shared by the button initialisers and
// by the tutorial price. The result can be null, so each caller falls back to 0.
const CommodityMast* payingRow(int gachaId)
{
    return CommodityInfo::getInstance()->getGachaCommodityMast(gachaId, false);
}

// Writes a left-aligned number into a named part and skips a part that yields no player. The panel
// itself is not checked and must not be null.
void setNumberLeft(AnimationPlayer* panel, const char* part, int value)
{
    if (AnimationPlayer* cell = panel->playerOfPart(part))
        CommonUtil::SetNumberCellLeft(cell, value, PANEL_NUMBER_STYLE);
}

} // namespace

// --- Building the pages ---

void GachaWnd::openGacha()
{
    // Pages are attached under _mainPlayer by makePagePlayer, which uses it unchecked, so nothing
    // can be built before it exists.
    if (!_mainPlayer)
        return;
    // Builds each page hidden, then shows the current one after the loop. A page whose player
    // can't be created is skipped and the others are still built.
    for (const auto& data : _gachaDataList) {
        AnimationPlayer* page = makePagePlayer(*data);
        if (!page)
            continue;
        // The buttons common to a kind come first. The cases below then add what depends on the
        // pickup list, the box or the spotlight figure.
        initPageButtons(page, *data);
        switch (data->gachaType) {
        case GACHA_TYPE_RUBY:
            setPartVisible(page, data.get());
            setPartVisible_GachaPointBadge(page, data.get());
            break;
        case GACHA_TYPE_COIN:
            setPartVisible(page, data.get());
            break;
        case GACHA_TYPE_EVENT:
            initEventPage(page, *data);
            break;
        case GACHA_TYPE_SPOTLIGHT:
            setPartVisible_GachaTypeSpotlight(page, data.get());
            setSpotlightPhysicsBodyPomu(page, data.get());
            break;
        case GACHA_TYPE_START:
            initStartPage(page, *data);
            break;
        case GACHA_TYPE_BOX:
            initBoxPage(page, data->gachaId);
            break;
        default:
            break;
        }
        // Runs after the kind's own setup so that its choice between normal, sale and point
        // buttons is the last one applied to the page.
        updateGachaSaleShowing(page, data->gachaType, data->gachaId);
    }
    if (AnimationPlayer* current = getCurrentGachaPlayer()) {
        current->setVisible(true);
        const stGachaData* data = getCurrentGachaData();
        // The opening animation can outlast the window. The callback holds this weak handle and
        // checks it before touching any member through the captured this pointer.
        std::weak_ptr<bool> alive = getAliveHandle();
        // Copied now, so the callback starts the movie for the character that was selected when
        // the opening animation began.
        const int pomuId = data->selectedPomuId;
        auto ready = [this, alive, pomuId] {
            if (alive.expired())
                return;
            // The flag is set before setSkillMovie is called. This is the call that follows the
            // opening animation; earlier calls come from the pickup setup while the pages are
            // still being built.
            _isMovieReady = true;
            setSkillMovie(pomuId);
        };
        // If the animation can't be played there will be no end event to wait for, so ready runs
        // at once. Otherwise the movie would never be started for that page.
        if (current->play(data->mainAnimeName, "open", "opened", 1)) {
            // The callback removes itself first, so later animations that end on the same player
            // don't run the opening step again.
            current->setPlayEndCallback([ready](ss::Player* player) {
                player->setPlayEndCallback(nullptr);
                ready();
            });
        } else {
            ready();
        }
    }
    changeBg(getGachaType());
}

// Creates a page, poses it and registers it under its gacha id, both as the node tag and in
// _gachaPlayerMap. The page returned is still hidden; openGacha decides which one to show.
AnimationPlayer* GachaWnd::makePagePlayer(stGachaData& data)
{
    AnimationPlayer* page = AnimationPlayer::create(PMLIST_DATA_KEY);
    if (!page)
        return nullptr;
    page->setVisible(false);
    // The base class play comes first so that the animation is loaded when its "opened" label is
    // looked up. The second play runs up to that frame. If loading fails, the page is still
    // attached, without a pose.
    if (page->ss::Player::play(data.mainAnimeName, 1, 0)) {
        const int opened = page->getLabelToFrame("opened");
        // A negative label result is clamped to 0, so a layout without an "opened" label uses
        // frame 0 as its end.
        page->play(data.mainAnimeName, 0, std::max(opened, 0), 1);
    }
    page->setTag(data.gachaId);
    _mainPlayer->addChildNode("inside", page, 0);
    _gachaPlayerMap[data.gachaId] = page;
    // The pickup figure starts with the placeholder character's texture in the dummy cell map. A
    // layout without this part is left as it is.
    if (AnimationPlayer* pickup = page->spriteOfPart("anm_gacha_pickup_wait_1")
                                      ? page->playerOfPart("anm_gacha_pickup_wait_1")
                                      : nullptr)
        pickup->changeAllPlayerCellMapTexture(
            "ch_dummy", ResourcesManager::getInstance()->getPomuTexture(PomuInfo::POMU_ID_INVALID, false));
    return page;
}

// Sets prices and tap handlers for the parts that belong to a kind. Normal and sale variants of a
// button get the same handler, because updateGachaSaleShowing later decides which of them is
// visible.
void GachaWnd::initPageButtons(AnimationPlayer* page, stGachaData& data)
{
    makeButton(page, "button_pmlist_close_s", [this](AnimationPartSprite*) { closeIfTapable(E_RESULT_OK); });
    // The info button's part name comes from the gacha data, and an empty name means that the page
    // has none.
    if (!data.infoButtonName.empty()) {
        makeButton(page, data.infoButtonName, [this](AnimationPartSprite*) {
            // Info dialogs are also blocked while the tutorial plays, a check the draw handlers
            // below don't make.
            if (!isTapable() || TutorialManager::getInstance()->isPlaying())
                return;
            GachaInfoDialog* dialog = GachaInfoDialog::createWithGachaData(getGachaType(), getGachaId(), 0);
            if (!dialog)
                return;
            // The movie is stopped after the dialog was created, so a failed creation leaves it
            // running. The close callback is what brings it back.
            stopMovie();
            openDialog(
                dialog, [this](EResultCode) { visibleMovie(true); }, 0, nullptr);
        });
    }
    if (!data.boxInfoButtonName.empty()) {
        makeButton(page, data.boxInfoButtonName, [this](AnimationPartSprite*) {
            // The beginner gacha is excluded at tap time by looking at the current page, not at
            // the page the button was made for.
            if (!isTapable() || TutorialManager::getInstance()->isPlaying() ||
                getGachaType() == GACHA_TYPE_BEGINNER)
                return;
            openDialog(makeBoxGachaInfoDialog(), nullptr, 0, nullptr);
        });
    }

    // The id is copied into a local because the handlers capture it by value and run long after
    // this method has returned.
    const int id = data.gachaId;
    // Ruby and event pages share their button parts. This flag reaches the handlers so that
    // ten-draws, point draws and the lack dialog stop the movie on the event page alone.
    const bool eventPage = data.gachaType == GACHA_TYPE_EVENT;
    switch (data.gachaType) {
    case GACHA_TYPE_RUBY:
    case GACHA_TYPE_EVENT:
        initSaleGachaButton(page, "button_gacha_pomugami_1-sale", id);
        initGachaButton(page, "button_gacha_pomugami_1", id);
        initSaleSerialGachaButton(page, "button_gacha_pomugami_10-sale", id);
        initSerialGachaButton(page, "button_gacha_pomugami_10", id);
        for (const char* part : {"button_gacha_pomugami_1-sale", "button_gacha_pomugami_1"})
            makeButton(page, part,
                       [this, id, eventPage](AnimationPartSprite*) { onSingleDraw(id, eventPage); });
        for (const char* part : {"button_gacha_pomugami_10-sale", "button_gacha_pomugami_10"})
            makeButton(page, part,
                       [this, id, eventPage](AnimationPartSprite*) { onSerialDraw(id, eventPage); });
        makeButton(page, "button_gacha_gachapo_act_1",
                   [this, id, eventPage](AnimationPartSprite*) { onPointDraw(id, eventPage); });
        makeButton(page, "button_gacha_gachapo_not_1",
                   [this, eventPage](AnimationPartSprite*) { onPointLack(eventPage); });
        break;
    case GACHA_TYPE_COIN:
        initSaleGachaButton(page, "button_gacha_tapioca_1-sale", id);
        initGachaButton(page, "button_gacha_tapioca_1", id);
        for (const char* part : {"button_gacha_tapioca_1-sale", "button_gacha_tapioca_1"})
            makeButton(page, part, [this, id](AnimationPartSprite*) {
                // The tutorial's draw is the free draw of gacha 0.
                onSingleDraw(getIsCompletedGachaTutorial() ? id : 0, false);
            });
        break;
    case GACHA_TYPE_SPOTLIGHT:
        initSaleGachaButton(page, "button_gacha_paid_first", id);
        initGachaButton(page, "button_gacha_paid", id);
        for (const char* part : {"button_gacha_paid_first", "button_gacha_paid"})
            makeButton(page, part, [this, id](AnimationPartSprite*) { onSingleDraw(id, false); });
        break;
    case GACHA_TYPE_START:
        initGachaButton(page, "button_gacha_beginner_1", id);
        makeButton(page, "button_gacha_beginner_1",
                   [this, id](AnimationPartSprite*) { onSingleDraw(id, false); });
        break;
    case GACHA_TYPE_BOX:
        initSaleBoxGachaButton(page, "button_gacha_pomugami_1-sale", id);
        initBoxGachaButton(page, "button_gacha_pomugami_1", id);
        // Box draws go straight to the resource check. They neither stop the movie nor pass the
        // start gacha completion test that onSingleDraw makes.
        for (const char* part : {"button_gacha_pomugami_1-sale", "button_gacha_pomugami_1"})
            makeButton(page, part, [this, id](AnimationPartSprite*) {
                if (isTapable())
                    doResourceCheck(id, false, false, false);
            });
        break;
    default:
        break;
    }
}

// Common path for single draws of the ruby, event, coin, spotlight and start pages. The movie is
// stopped for all of them, so the event flag isn't needed. A true result from
// checkCompleteStartGacha ends the tap before any resource check.
void GachaWnd::onSingleDraw(int gachaId, bool /*eventPage*/)
{
    if (!isTapable() || checkCompleteStartGacha())
        return;
    stopMovie();
    doResourceCheck(gachaId, false, false, false);
}

void GachaWnd::onSerialDraw(int gachaId, bool eventPage)
{
    if (!isTapable())
        return;
    if (eventPage)
        stopMovie();
    // The second argument marks a ten-draw and the third a point draw. At most one of the two is
    // true in the calls made from these handlers.
    doResourceCheck(gachaId, true, false, false);
}

void GachaWnd::onPointDraw(int gachaId, bool eventPage)
{
    if (!isTapable())
        return;
    if (eventPage)
        stopMovie();
    doResourceCheck(gachaId, false, true, false);
}

// Offers the lack dialog when the point button is tapped without enough points. The event page
// needs the longer path, because its movie must stop before the dialog opens and return when it
// closes.
void GachaWnd::onPointLack(bool eventPage)
{
    if (!isTapable())
        return;
    BaseDialog* dialog = makeGachaPointLackDialog(getGachaId());
    if (!dialog)
        return;
    if (!eventPage) {
        openDialog(dialog, nullptr, 0, nullptr);
        return;
    }
    stopMovie();
    // The event page passes the z-order and destination used for opening the shop dialog, where
    // the other pages pass 0 and null.
    openDialog(
        dialog, [this](EResultCode) { visibleMovie(true); }, getZOrderForOpenShopDialog(),
        getDstForOpenShopDialog());
}

// Ownership is read at tap time, so a character gained since the page was built opens the dialog
// for owned characters without the page being rebuilt.
void GachaWnd::openPomuDetail(int pomuId)
{
    if (!isTapable())
        return;
    BaseDialog* dialog = nullptr;
    if (ownedRecord(pomuId))
        dialog = PmlistGachaAfterDetailDialog::createWithPomuId(pomuId);
    else
        dialog = PmlistGachaUnGainedDetailDialog::createWithPomuId(pomuId, 0);
    if (!dialog)
        return;
    // Stopping comes after the null check: if no dialog was created, no close callback would ever
    // run to show the movie again.
    stopMovie();
    openDialog(
        dialog, [this](EResultCode) { visibleMovie(true); }, getZOrderForOpenShopDialog(),
        getDstForOpenShopDialog());
}

// Wires the event page: left and right paging, the detail button and the level switch. The shared
// state is the gacha's record, whose selectedIndex and isLevelMax are changed by the handlers and
// read back by setPickupPomu and setGachaPomu.
void GachaWnd::initEventPage(AnimationPlayer* page, stGachaData& data)
{
    const int id = data.gachaId;
    // The handlers keep this pointer instead of a copy, so that they see the current index and
    // level choice. The record must therefore live as long as the page's buttons can be tapped.
    stGachaData* record = &data;
    // Called before the handlers are made, because it registers the paging and level buttons with
    // null handlers. Moving it below would put those null handlers in last.
    setPartVisible_GachaTypeEvent(page, record);
    AnimationPlayer* pickup = page->playerOfPart("anm_gacha_pickup_wait_event");
    if (pickup) {
        auto step = [this, page, pickup, record, id](int delta) {
            if (!isTapable())
                return;
            // Paging stops at both ends and doesn't wrap. With 3 characters and index 2, a step of
            // +1 gives 3 and is ignored; from index 0 a step of -1 is ignored too.
            const int next = record->selectedIndex + delta;
            if (next < 0 || next >= static_cast<int>(record->pickupPomuIds.size()))
                return;
            // The index is stored first, since the three calls after it all read the selection
            // from the record. They refresh the figure, the level and score panel, and the arrows.
            record->selectedIndex = next;
            setPickupPomu(page, id);
            setGachaPomu(page, id, record->isLevelMax);
            setVisibleButtonPagePomu(pickup, record);
        };
        makeButton(pickup, "button_page_pomu_left", [step](AnimationPartSprite*) { step(-1); });
        makeButton(pickup, "button_page_pomu_right", [step](AnimationPartSprite*) { step(+1); });
        setVisibleButtonPagePomu(pickup, record);
    }
    setPickupPomu(page, id);
    makeButton(page, "button_pmlist_pomu_detail_1", [this, record](AnimationPartSprite*) {
        // The list can be empty, in which case index 0 is already out of range and the tap does
        // nothing.
        if (record->selectedIndex >= 0 &&
            record->selectedIndex < static_cast<int>(record->pickupPomuIds.size()))
            openPomuDetail(record->pickupPomuIds[static_cast<size_t>(record->selectedIndex)]);
    });
    if (page->spriteOfPart("set_pmlist_pomu_event")) {
        if (AnimationPlayer* panel = page->playerOfPart("set_pmlist_pomu_event")) {
            panel->makeCheckButton("button_pmlist_lv_lv1", "button_pmlist_lv_max", record->isLevelMax,
                                   [this, page, panel, record, id](bool levelMax) {
                                       if (!isTapable()) {
                                           // The look follows the state, which stays.
                                           panel->checkButton("button_pmlist_lv_lv1", "button_pmlist_lv_max",
                                                              record->isLevelMax);
                                           return;
                                       }
                                       // The choice is kept in the record, so paging to another
                                       // character and setLayout's copy of the page show the same
                                       // level mode.
                                       record->isLevelMax = levelMax;
                                       setGachaPomu(page, id, levelMax);
                                   });
        }
    }
    // Fills the level and score panel once at start, using the same path that paging and the level
    // switch use later.
    setGachaPomu(page, id, record->isLevelMax);
}

// Fills the list in display order and returns the index of the row whose order is 1, so the strip
// opens on it. Without such a row, or without any rows, the result is 0; the caller must still
// check for an empty list.
int GachaWnd::makeStartGachaPickupList(std::vector<int>& pickup)
{
    pickup.clear();
    const auto* rows = GachaInfo::getInstance()->GetStartGachaLineupMast(START_GACHA_LINEUP_ID);
    if (!rows)
        return 0;
    std::vector<const StartGachaLineupMast*> sorted;
    for (const auto& row : *rows)
        sorted.push_back(row.get());
    // Rows without an order come after the ordered ones.
    auto key = [](const StartGachaLineupMast* row) { return row->order >= 1 ? row->order : 10; };
    // A stable sort keeps rows with equal keys in master order, which matters for the unordered
    // rows, as they all share key 10.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [&key](const StartGachaLineupMast* a, const StartGachaLineupMast* b) { return key(a) < key(b); });
    int firstChoice = 0;
    bool hasFirst = false;
    // Rows A, B, C, D with orders 1, 2, 3 and 0 get keys 1, 2, 3 and 10. The list grows as A, then
    // B A, then B A C, then D B A C. The first choice A ends at index 2, and the best-ranked rows
    // stay next to it.
    for (size_t k = 0; k < sorted.size(); ++k) {
        // The list grows from the middle: odd rows to the right, even rows to the left.
        if (k % 2 == 0)
            pickup.push_back(sorted[k]->pomuId);
        else
            pickup.insert(pickup.begin(), sorted[k]->pomuId);
        if (sorted[k]->order == 1) {
            firstChoice = sorted[k]->pomuId;
            hasFirst = true;
        }
    }
    if (!hasFirst)
        return 0;
    // The position is searched after the loop because every insertion at the front shifts the
    // entries already placed, so an index noted during the loop would be out of date.
    const auto at = std::find(pickup.begin(), pickup.end(), firstChoice);
    return at == pickup.end() ? 0 : static_cast<int>(at - pickup.begin());
}

// Builds the start page around one selection that can be moved by the arrows or by the slider.
// Figure, strip, arrows and page number all have to be refreshed from that same selection.
void GachaWnd::initStartPage(AnimationPlayer* page, stGachaData& data)
{
    stGachaData* record = &data;
    setPartVisible_GachaTypeStart(page, record);
    makeButton(page, "button_pmlist_pomu_detail_1",
               [this, record](AnimationPartSprite*) { openPomuDetail(record->selectedPomuId); });
    // The list has to be filled before selectedPomuId is set and before the figure, arrows and
    // strip are drawn, as all of them read it.
    record->selectedIndex = makeStartGachaPickupList(record->pickupPomuIds);
    // An empty list gives character id 0 instead of reading element 0 of an empty vector.
    record->selectedPomuId =
        record->pickupPomuIds.empty() ? 0 : record->pickupPomuIds[static_cast<size_t>(record->selectedIndex)];
    AnimationPlayer* pickup = page->spriteOfPart("anm_gacha_pickup_wait_beginner_1")
                                  ? page->playerOfPart("anm_gacha_pickup_wait_beginner_1")
                                  : nullptr;
    if (pickup) {
        makeButton(pickup, "button_page_pomu_left", [this, page, record](AnimationPartSprite*) {
            if (isTapable())
                pagePomuLeft(page, record);
        });
        makeButton(pickup, "button_page_pomu_right", [this, page, record](AnimationPartSprite*) {
            if (isTapable())
                pagePomuRight(page, record);
        });
    }
    setStartGachaPickupPomu(page);
    if (pickup)
        setVisibleButtonPagePomu(pickup, record);
    if (page->spriteOfPart("layout_pmlist_h_scroll")) {
        if (AnimationPlayer* strip = page->playerOfPart("layout_pmlist_h_scroll")) {
            // The strip's origin is stored in world coordinates, so it can be compared with
            // positions that aren't relative to this page.
            _pickupStripPos = strip->convertToWorldSpace(engine::Vec2(0, 0));
            strip->makeSlider("slider_page", "button_pmlist_page_page_1", START_SLIDER_WIDTH, 0,
                              [this, page, pickup, record](float value, bool) {
                                  const int count = static_cast<int>(record->pickupPomuIds.size());
                                  // One character (or none) leaves nothing to slide to.
                                  if (count <= 1)
                                      return;
                                  // The slider value is mapped to a zero-based list index, while
                                  // setPage takes a page number counted from 1. Index 0 is
                                  // therefore page 1.
                                  const int index = sliderIndex(value, count);
                                  setPage(index + 1, false);
                                  // The selection moves before the redraws, because
                                  // setStartGachaPickupPomu reads the chosen character from the
                                  // record and not from an argument.
                                  setSelectedPomuIndex(index);
                                  setStartGachaPickupPomu(page);
                                  setStartGachaPickupPmlist(page, index);
                                  if (pickup)
                                      setVisibleButtonPagePomu(pickup, record);
                              });
            // The page number sits inside the slider's knob, three players deep. Each level is
            // checked before the next one is asked for.
            AnimationPlayer* slider = strip->playerOfPart("slider_page");
            AnimationPlayer* knob = slider ? slider->playerOfPart("button_pmlist_page_page_1") : nullptr;
            AnimationPlayer* number = knob ? knob->playerOfPart("num_set_right_num_page_1") : nullptr;
            _pageNumberCell = CommonUtil::SetNumberCellRight(number, 1, PANEL_NUMBER_STYLE);
        }
    }
    // The strip, the slider position and the number are brought to the initial selection last,
    // once the slider and _pageNumberCell have been set up.
    setStartGachaPickupPmlist(page, record->selectedIndex);
    setPage(record->selectedIndex + 1, true);
    setPageNum();
}

// The texture must be loaded before applyBoxTexture, which leaves the dummy images in place when
// there is none. Passing null to updateBoxGacha makes it look up the window's own box page.
void GachaWnd::initBoxPage(AnimationPlayer* page, int gachaId)
{
    setPartVisible(page, getGachaData(gachaId));
    ResourcesManager::getInstance()->loadBoxGachaTexture(gachaId);
    applyBoxTexture(page);
    updateBoxGacha(nullptr);
}

void GachaWnd::applyBoxTexture(AnimationPlayer* page)
{
    engine::Texture2D* texture = ResourcesManager::getInstance()->getBoxGachaTexture();
    if (!texture)
        return;
    page->changeCellMapTexture("ui_dummy_bx", texture);
    // The waiting and active box images are nested players, so the texture is replaced in each of
    // them as well as in the page.
    for (const char* part : {"set_box_box_wait_1", "set_box_box_act_1"})
        if (page->spriteOfPart(part))
            if (AnimationPlayer* nested = page->playerOfPart(part))
                nested->changeCellMapTexture("ui_dummy_bx", texture);
}

// --- Price cells ---

void GachaWnd::initGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    const int kind = gachaKindOf(gachaId);
    const CommodityMast* row = payingRow(gachaId);
    const int price = kind == GACHA_TYPE_SPOTLIGHT ? commodityPrice(SPOTLIGHT_PRICE_COMMODITY_ID)
                      : row                        ? row->price
                                                   : 0;
    // The digit count selects the layout inside the button, so it has to match the button's
    // artwork. The tutorial price in updateGachaSaleShowing uses the same coin constant for that
    // reason.
    CommonUtil::SetNumberCellPriceButton(button, kind == GACHA_TYPE_COIN ? COIN_PRICE_DIGITS : PRICE_DIGITS,
                                         price);
}

// Sale buttons show two prices, the regular one and the reduced one. For the spotlight gacha both
// come from fixed rows, and the button that shows them is the first-draw button.
void GachaWnd::initSaleGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    if (gachaKindOf(gachaId) == GACHA_TYPE_SPOTLIGHT) {
        CommonUtil::SetNumberCellSalePriceButton(button, commodityPrice(SPOTLIGHT_PRICE_COMMODITY_ID),
                                                 commodityPrice(SPOTLIGHT_SALE_PRICE_COMMODITY_ID));
        return;
    }
    const CommodityMast* row = payingRow(gachaId);
    CommonUtil::SetNumberCellSalePriceButton(button, row ? row->price : 0, row ? row->discountPrice : 0);
}

void GachaWnd::initSerialGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    const CommodityMast* row = payingRow(gachaId);
    // The price of ten draws is ten times the single price, with no bulk rate. It uses a 3-digit
    // layout, as a two-digit price such as 30 becomes 300.
    CommonUtil::SetNumberCellPriceButton(button, 3, row ? row->price * 10 : 0);
}

void GachaWnd::initSaleSerialGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    const CommodityMast* row = payingRow(gachaId);
    // Both prices are multiplied by ten: a regular price of 30 and a reduced one of 20 show as 300
    // and 200.
    CommonUtil::SetNumberCellSalePriceButton(button, row ? row->price * 10 : 0,
                                             row ? row->discountPrice * 10 : 0);
}

void GachaWnd::initBoxGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    const CommodityMast* row = payingRow(gachaId);
    CommonUtil::SetNumberCellPriceButton(button, 2, row ? row->price : 0);
}

void GachaWnd::initSaleBoxGachaButton(AnimationPlayer* page, const std::string& part, int gachaId)
{
    AnimationPlayer* button = page && page->spriteOfPart(part) ? page->playerOfPart(part) : nullptr;
    if (!button)
        return;
    const CommodityMast* row = payingRow(gachaId);
    CommonUtil::SetNumberCellSalePriceButton(button, row ? row->price : 0, row ? row->discountPrice : 0);
}

// --- Sale display ---

void GachaWnd::updateGachaSaleShowing(AnimationPlayer* page, EGachaType kind, int gachaId)
{
    _isRubySale = getIsRubyGachaOpenSaleEvent();
    _isCoinSale = getIsCoinGachaOpenSaleEvent();
    _isBoxSale = getIsBoxGachaOpenSaleEvent();
    // Unlike the other three flags, this one depends on the gacha id, so it holds the answer for
    // the id of the latest call.
    _isEventSale = getIsEventGachaOpenSaleEvent(gachaId);
    if (!page)
        return;
    const bool tutorialDone = getIsCompletedGachaTutorial();
    switch (kind) {
    case GACHA_TYPE_RUBY:
    case GACHA_TYPE_EVENT: {
        const bool isShort = isPointShort();
        const bool sale = kind == GACHA_TYPE_RUBY ? _isRubySale : _isEventSale;
        // For the single draw exactly one of three buttons is visible. With enough points it is
        // the point button, whatever the sale; when points are short it is the sale button during
        // a sale and the normal one otherwise. The ten-draw pair follows the sale alone.
        page->setPartVisible("button_gacha_gachapo_not_1", false);
        page->setPartVisible("button_gacha_gachapo_act_1", !isShort);
        page->setPartVisible("button_gacha_pomugami_1", isShort && !sale);
        page->setPartVisible("button_gacha_pomugami_1-sale", isShort && sale);
        page->setPartVisible("button_gacha_pomugami_10", !sale);
        page->setPartVisible("button_gacha_pomugami_10-sale", sale);
        for (const char* part : {"layout_gachapoint_1", "layout_gachapoint"})
            if (page->spriteOfPart(part))
                updateGachaPoint(page->playerOfPart(part));
        page->setPartVisible("layout_gachapoint", !isShort);
        break;
    }
    case GACHA_TYPE_COIN:
        // Until the tutorial is done the normal button stays visible even during a sale, because
        // its cell is the one that receives the tutorial price below.
        page->setPartVisible("button_gacha_tapioca_1", !tutorialDone || !_isCoinSale);
        page->setPartVisible("button_gacha_tapioca_1-sale", tutorialDone && _isCoinSale);
        break;
    case GACHA_TYPE_SPOTLIGHT: {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // The first-draw button is shown while the player's count for this gacha is 0, and from
        // the first draw on the regular one replaces it. Missing player data counts as no draws.
        const int draws = me ? me->getPlayerGachaCount(gachaId) : 0;
        page->setPartVisible("button_gacha_paid_first", draws < 1);
        page->setPartVisible("button_gacha_paid", draws > 0);
        if (page->spriteOfPart("layout_gachapoint_1"))
            updateGachaPoint(page->playerOfPart("layout_gachapoint_1"));
        break;
    }
    case GACHA_TYPE_BOX: {
        // When the box can't be played, neither button is shown, with or without a sale.
        const bool left = GachaInfo::getInstance()->isPlayBoxGacha();
        page->setPartVisible("button_gacha_pomugami_1", left && !_isBoxSale);
        page->setPartVisible("button_gacha_pomugami_1-sale", left && _isBoxSale);
        break;
    }
    default:
        break;
    }
    // The tutorial's coin draw is the draw of gacha 0, which is free; its price goes into the coin
    // button's own digit layout, where the coin price was.
    if (kind == GACHA_TYPE_COIN && !tutorialDone) {
        if (AnimationPlayer* button = page->spriteOfPart("button_gacha_tapioca_1")
                                          ? page->playerOfPart("button_gacha_tapioca_1")
                                          : nullptr) {
            const CommodityMast* row = payingRow(0);
            CommonUtil::SetNumberCellPriceButton(button, COIN_PRICE_DIGITS, row ? row->price : 0);
        }
    }
}

// --- Display-only copy of a page ---

void GachaWnd::hidePickupWaitParts(AnimationPlayer* page)
{
    if (!page->spriteOfPart("anm_gacha_pickup_wait_1"))
        return;
    AnimationPlayer* pickup = page->playerOfPart("anm_gacha_pickup_wait_1");
    if (!pickup)
        return;
    for (const char* part :
         {"anm_pmlist_ch_wait_gacha_1", "anm_pmlist_ch_wait_gacha_2", "ui_badge_event_2", "ui_badge_new_2",
          "ui_badge_fever_pmlist", "ui_badge_get_pmlist", "ui_badge_recomend"})
        pickup->setPartVisible(part, false);
}

// Prepares a copy of a page that looks like the original but doesn't react to taps: buttons are
// registered with null handlers. It reads the same gacha record as the live page, so index and
// level mode carry over.
void GachaWnd::setLayout(AnimationPlayer* page, int gachaId, EGachaType kind)
{
    if (!page)
        return;
    // The record may be missing. The direct uses below fall back to a maximum level view or to
    // index 0.
    stGachaData* data = getGachaData(gachaId);
    auto inert = [page](const std::string& part) {
        if (!part.empty())
            page->makeButton(part, nullptr);
    };
    for (const char* part : {"button_gacha_gachapo_not_1", "button_gacha_gachapo_act_1",
                             "button_pmlist_close_s", "button_pmlist_pomu_detail_1"})
        inert(part);
    if (data) {
        inert(data->infoButtonName);
        inert(data->boxInfoButtonName);
    }
    // The movie is removed before the copy is filled.
    removeMovie();
    switch (kind) {
    case GACHA_TYPE_RUBY:
    case GACHA_TYPE_EVENT:
        initSaleGachaButton(page, "button_gacha_pomugami_1-sale", gachaId);
        initGachaButton(page, "button_gacha_pomugami_1", gachaId);
        initSaleSerialGachaButton(page, "button_gacha_pomugami_10-sale", gachaId);
        initSerialGachaButton(page, "button_gacha_pomugami_10", gachaId);
        for (const char* part : {"button_gacha_pomugami_1-sale", "button_gacha_pomugami_1",
                                 "button_gacha_pomugami_10-sale", "button_gacha_pomugami_10"})
            inert(part);
        if (kind == GACHA_TYPE_RUBY) {
            setPartVisible(page, data);
            setPartVisible_GachaPointBadge(page, data);
            hidePickupWaitParts(page);
        } else {
            setPartVisible_GachaTypeEvent(page, data);
            // The figure comes first because it brings selectedPomuId in line with the index; the
            // level and score panel then follows for the same entry.
            setPickupPomu(page, gachaId);
            setGachaPomu(page, gachaId, data ? data->isLevelMax : true);
        }
        break;
    case GACHA_TYPE_COIN:
        initSaleGachaButton(page, "button_gacha_tapioca_1-sale", gachaId);
        initGachaButton(page, "button_gacha_tapioca_1", gachaId);
        inert("button_gacha_tapioca_1-sale");
        inert("button_gacha_tapioca_1");
        setPartVisible(page, data);
        hidePickupWaitParts(page);
        break;
    case GACHA_TYPE_SPOTLIGHT:
        initSaleGachaButton(page, "button_gacha_paid_first", gachaId);
        initGachaButton(page, "button_gacha_paid", gachaId);
        inert("button_gacha_paid_first");
        inert("button_gacha_paid");
        hidePickupWaitParts(page);
        break;
    case GACHA_TYPE_START:
        initGachaButton(page, "button_gacha_beginner_1", gachaId);
        inert("button_gacha_beginner_1");
        setPartVisible_GachaTypeStart(page, data);
        // Hidden after the general visibility setup, so the copy of the start page shows no detail
        // button.
        page->setPartVisible("button_pmlist_pomu_detail_1", false);
        setStartGachaPickupPomu(page);
        setStartGachaPickupPmlist(page, data ? data->selectedIndex : 0);
        break;
    case GACHA_TYPE_BOX:
        initSaleBoxGachaButton(page, "button_gacha_pomugami_1-sale", gachaId);
        initBoxGachaButton(page, "button_gacha_pomugami_1", gachaId);
        inert("button_gacha_pomugami_1-sale");
        inert("button_gacha_pomugami_1");
        applyBoxTexture(page);
        // The copy is passed explicitly. With null the update would go to the window's own box
        // page and leave the copy unchanged.
        updateBoxGacha(page);
        setPartVisible(page, data);
        break;
    default:
        break;
    }
    // Comes last, as in openGacha, so that the sale and point rules have the final say over the
    // buttons set up above.
    updateGachaSaleShowing(page, kind, gachaId);
}

// --- Part visibility by kind ---

void GachaWnd::setPartVisible_GachaTypePomugami(AnimationPlayer* page, stGachaData* data)
{
    setPartVisible(page, data);
    setPartVisible_GachaPointBadge(page, data);
}

void GachaWnd::setPartVisible_GachaTypeTapioka(AnimationPlayer* page, stGachaData* data)
{
    setPartVisible(page, data);
}

void GachaWnd::setPartVisible_GachaTypeBox(AnimationPlayer* page, stGachaData* data)
{
    setPartVisible(page, data);
}

// Adds the event page's level and paging buttons to the ruby page's visibility rules. They get
// null handlers here, which setLayout's copy keeps and initEventPage replaces on the live page.
void GachaWnd::setPartVisible_GachaTypeEvent(AnimationPlayer* page, stGachaData* data)
{
    if (!page)
        return;
    setPartVisible_GachaTypePomugami(page, data);
    if (page->spriteOfPart("set_pmlist_pomu_event"))
        if (AnimationPlayer* panel = page->playerOfPart("set_pmlist_pomu_event"))
            for (const char* part : {"button_pmlist_lv_lv1", "button_pmlist_lv_max"})
                panel->makeButton(part, nullptr);
    if (page->spriteOfPart("anm_gacha_pickup_wait_event")) {
        if (AnimationPlayer* pickup = page->playerOfPart("anm_gacha_pickup_wait_event")) {
            for (const char* part : {"button_page_pomu_left", "button_page_pomu_right"})
                pickup->makeButton(part, nullptr);
            setVisibleButtonPagePomu(pickup, data);
        }
    }
}

// Same scheme as for the event page: the arrows get null handlers here, and initStartPage, which
// calls this first, then installs the real ones.
void GachaWnd::setPartVisible_GachaTypeStart(AnimationPlayer* page, stGachaData* data)
{
    if (!page)
        return;
    setPartVisible(page, data);
    if (page->spriteOfPart("anm_gacha_pickup_wait_beginner_1")) {
        if (AnimationPlayer* pickup = page->playerOfPart("anm_gacha_pickup_wait_beginner_1")) {
            for (const char* part : {"button_page_pomu_left", "button_page_pomu_right"})
                pickup->makeButton(part, nullptr);
            setVisibleButtonPagePomu(pickup, data);
        }
    }
}

void GachaWnd::setPartVisible_GachaTypeSpotlight(AnimationPlayer* page, stGachaData* data)
{
    if (!page)
        return;
    setPartVisible(page, data);
    // Without a record the sale lookups run with id -1.
    const int id = data ? data->gachaId : -1;
    GameInfo* game = GameInfo::getInstance();
    // Points to the list of badges to hide, so each array names the parts that go away and not the
    // ones that stay. During a double event, for example, the plain and the triple badges are
    // hidden.
    const char* const* hidden = nullptr;
    static const char* const KEEP_DOUBLE[] = {"anm_badge_pointget_1", "anm_badge_pointget_10",
                                              "anm_badge_pointget_1_triple", "anm_badge_pointget_10_triple"};
    static const char* const KEEP_TRIPLE[] = {"anm_badge_pointget_1", "anm_badge_pointget_10",
                                              "anm_badge_pointget_1-double", "anm_badge_pointget_10-double"};
    static const char* const KEEP_PLAIN[] = {"anm_badge_pointget_1-double", "anm_badge_pointget_10-double",
                                             "anm_badge_pointget_1_triple", "anm_badge_pointget_10_triple"};
    // Double is tested before triple, so if both events are open the double badges remain.
    if (game->getOpenGachaSaleEventData(SALE_TARGET_GACHA_POINT_GACHA, id))
        hidden = KEEP_DOUBLE;
    else if (game->getOpenGachaSaleEventData(SALE_TARGET_GACHA_POINT_TRIPLE, id))
        hidden = KEEP_TRIPLE;
    else
        hidden = KEEP_PLAIN;
    // The bound matches the length of the three arrays. A list with another number of parts needs
    // this loop changed too.
    for (int i = 0; i < 4; ++i)
        page->setPartVisible(hidden[i], false);
}

void GachaWnd::setVisibleButtonPagePomu(AnimationPlayer* pickup, stGachaData* data)
{
    if (!pickup || !data)
        return;
    const int size = static_cast<int>(data->pickupPomuIds.size());
    // An arrow is visible while there is an entry on its side. With 3 characters, index 0 shows
    // the right arrow, index 1 both and index 2 the left one. An empty list at index 0 shows
    // neither.
    pickup->setPartVisible("button_page_pomu_left", data->selectedIndex > 0);
    pickup->setPartVisible("button_page_pomu_right", size > 0 && data->selectedIndex < size - 1);
}

// --- Event pickup panel ---

void GachaWnd::setPickupPomu(AnimationPlayer* page, int gachaId)
{
    stGachaData* data = getGachaData(gachaId);
    if (!page || !data)
        return;
    const int size = static_cast<int>(data->pickupPomuIds.size());
    // Derives the selected character from the index and stores it in the record, where openGacha
    // reads it for the movie. An index outside the list gives 0.
    data->selectedPomuId = data->selectedIndex >= 0 && data->selectedIndex < size
                               ? data->pickupPomuIds[static_cast<size_t>(data->selectedIndex)]
                               : 0;
    page->setPartVisible("button_pmlist_pomu_detail_1", true);
    AnimationPlayer* pickup = page->spriteOfPart("anm_gacha_pickup_wait_event")
                                  ? page->playerOfPart("anm_gacha_pickup_wait_event")
                                  : nullptr;
    if (!pickup)
        return;
    const int pomuId = data->selectedPomuId;
    const GachaLineupMast* row = GachaInfo::getInstance()->getGachaLineupMast(gachaId, pomuId);
    // Without a lineup row the flag is 0, which matches none of the badge tests below. Flags 2 and
    // 3 share one badge.
    const int badge = row ? row->badgeFlg : 0;
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    pickup->setPartVisible("ui_badge_new_2", badge == 1);
    pickup->setPartVisible("ui_badge_event_2", badge == 2 || badge == 3);
    pickup->setPartVisible("ui_badge_get_pmlist", false);
    // Recommends characters of grade 4 and above, and none when the master row is missing.
    pickup->setPartVisible("ui_badge_recomend", pomu && pomu->pomuGrade > 3);
    if (pickup->spriteOfPart("anm_pmlist_ch_wait_gacha_1"))
        CommonUtil::changePomuCell(pickup->playerOfPart("anm_pmlist_ch_wait_gacha_1"), pomuId);
    if (pickup->spriteOfPart("gacha_name_gacha_name_1"))
        CommonUtil::setPomuName(pickup->playerOfPart("gacha_name_gacha_name_1"), pomuId);
    setSkillMovie(pomuId);
    pickup->setPartVisible("anm_pmlist_ch_wait_gacha_2", false);
}

// Shows level and score of the selected character, either at level 1 or at the maximum. It takes
// the character from the record's index, so the index must be updated before the call.
void GachaWnd::setGachaPomu(AnimationPlayer* page, int gachaId, bool levelMax)
{
    stGachaData* data = getGachaData(gachaId);
    AnimationPlayer* panel = page && page->spriteOfPart("set_pmlist_pomu_event")
                                 ? page->playerOfPart("set_pmlist_pomu_event")
                                 : nullptr;
    if (!panel)
        return;
    const int size = data ? static_cast<int>(data->pickupPomuIds.size()) : 0;
    const int pomuId = data && data->selectedIndex >= 0 && data->selectedIndex < size
                           ? data->pickupPomuIds[static_cast<size_t>(data->selectedIndex)]
                           : 0;
    PomuInfo* pomus = PomuInfo::getInstance();
    int score = 0;
    int bonus = 0;
    int maxLevel = 0;
    int shownLevel = 1;
    if (levelMax) {
        // The bonus and the maximum level come back through the first two arguments. shownLevel
        // can therefore be set only after this call.
        score = pomus->getPomuMaxScore(bonus, maxLevel, pomuId);
        shownLevel = maxLevel;
    } else {
        // The bonus stays 0 here, which is what hides the bonus breakdown further down.
        score = pomus->getPomuLv1Score(maxLevel, pomuId);
    }
    panel->setPartVisible("num_pomu_level_max", !levelMax);
    panel->setPartVisible("num_pomu_level_limit-break", levelMax);
    setNumberLeft(panel, "num_pomu_level_now", shownLevel);
    setNumberLeft(panel, "num_pomu_level_max", maxLevel);
    setNumberLeft(panel, "num_pomu_level_limit-break", maxLevel);
    // The two score parts are alternatives, so the number goes into the one that fits and the
    // other is hidden. A score of 850 uses the short part and 1200 the long one.
    const bool longScore = score > SHORT_SCORE_MAX;
    setNumberLeft(panel, longScore ? "num_pomu_score_4digit" : "num_score", score);
    panel->setPartVisible("num_pomu_score_4digit", longScore);
    panel->setPartVisible("num_score", !longScore);
    // The total already contains the bonus, so the base is found by subtraction: a score of 1200
    // with a bonus of 200 is shown as 1000 plus 200.
    setNumberLeft(panel, "num_pomu_score_org_1", score - bonus);
    setNumberLeft(panel, "num_pomu_score_plus_1", bonus);
    for (const char* part :
         {"num_pomu_score_org_1", "num_pomu_score_plus_1", "ui_pmlist_score_parentheses_1"})
        panel->setPartVisible(part, bonus > 0);
    for (const char* part : {"num_pomu_score_double", "num_pomu_score_150", "num_pomu_score_double_4digit",
                             "num_pomu_score_150_4digit", "badge_score_double", "badge_score_150"})
        panel->setPartVisible(part, false);
    setSkillPart(pomus->GetPomuMast(pomuId), levelMax, panel);
}

// --- Start gacha panel ---

GachaWnd::stGachaData* GachaWnd::startGachaData() const
{
    // The start page helpers find their record by the active gacha of the start kind and not by
    // the page passed to them, so a page and its copy share one selection.
    return getGachaData(GachaInfo::getInstance()->getActiveGachaID(GACHA_TYPE_START));
}

AnimationPlayer* GachaWnd::startGachaPlayer() const
{
    return getGachaPlayer(GachaInfo::getInstance()->getActiveGachaID(GACHA_TYPE_START));
}

// Redraws everything on the page that depends on the chosen character, including whether it can
// still be drawn. Call it after the selection in the record has changed.
void GachaWnd::setStartGachaPickupPomu(AnimationPlayer* page)
{
    stGachaData* data = startGachaData();
    AnimationPlayer* pickup = page && page->spriteOfPart("anm_gacha_pickup_wait_beginner_1")
                                  ? page->playerOfPart("anm_gacha_pickup_wait_beginner_1")
                                  : nullptr;
    if (!pickup)
        return;
    const int pomuId = data ? data->selectedPomuId : 0;
    AnimationPlayer* figure = pickup->spriteOfPart("anm_pmlist_ch_wait_gacha_1")
                                  ? pickup->playerOfPart("anm_pmlist_ch_wait_gacha_1")
                                  : nullptr;
    CommonUtil::changePomuCell(figure, pomuId);
    if (pickup->spriteOfPart("gacha_name_gacha_name_1"))
        CommonUtil::setPomuName(pickup->playerOfPart("gacha_name_gacha_name_1"), pomuId);
    setSkillMovie(pomuId);
    if (pickup->spriteOfPart("badge_max_score")) {
        AnimationPlayer* badge = pickup->playerOfPart("badge_max_score");
        int bonus = 0;
        int maxLevel = 0;
        // The call fills bonus and maxLevel as well, but the badge needs just the returned score.
        const int score = PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, pomuId);
        if (badge && badge->spriteOfPart("num_badge_max_score"))
            CommonUtil::SetNumberCellCenter(badge->playerOfPart("num_badge_max_score"), score,
                                            PANEL_NUMBER_STYLE);
    }
    // A character whose skill is at its maximum gets the "ungained" cell and the other choice
    // mark, and its draw button is disabled. The button is also disabled for every character once
    // the start gacha is complete.
    const bool done = isSkillDone(pomuId);
    if (figure)
        figure->setPartCell("ch_dummy", "ch_dummy", done ? "ch_0000_ungained" : "ch_0000_r");
    page->setPartVisible("anm_pmlist_choice_pmlist_choice_3", !done);
    page->setPartVisible("anm_pmlist_choice_pmlist_choic_1", done);
    page->enabledButton("button_gacha_beginner_1", !done && !_isStartGachaComplete);
}

// Draws a window of seven slots centred on the given index, while the list can be longer or
// shorter. The slots stay in place and the characters move through them.
void GachaWnd::setStartGachaPickupPmlist(AnimationPlayer* page, int index)
{
    stGachaData* data = startGachaData();
    AnimationPlayer* strip = page && page->spriteOfPart("layout_pmlist_h_scroll")
                                 ? page->playerOfPart("layout_pmlist_h_scroll")
                                 : nullptr;
    AnimationPlayer* row = strip && strip->spriteOfPart("set_pmlist_h_scroll")
                               ? strip->playerOfPart("set_pmlist_h_scroll")
                               : nullptr;
    if (!row)
        return;
    const int size = data ? static_cast<int>(data->pickupPomuIds.size()) : 0;
    for (int j = 0; j < 7; ++j) {
        // The row number in STRIP_PARTS is the slot's position from left to right, with the active
        // part in row 3. Reordering the table would put characters in the wrong slots.
        const char* normal = STRIP_PARTS[j][0];
        const char* skillMax = STRIP_PARTS[j][1];
        // Slot 3 holds the selected entry. With index 1 and 5 characters, slots 0 to 6 ask for
        // entries -2 to 4, so the first two slots are empty and the other five show entries 0 to
        // 4.
        const int entry = index - 3 + j;
        if (entry < 0 || entry >= size) {
            // Both variants are hidden for an empty slot, since either may have been visible
            // before the strip moved.
            row->setPartVisible(normal, false);
            row->setPartVisible(skillMax, false);
            continue;
        }
        const int pomuId = data->pickupPomuIds[static_cast<size_t>(entry)];
        const bool done = isSkillDone(pomuId);
        const char* shown = done ? skillMax : normal;
        if (row->spriteOfPart(shown))
            CommonUtil::changePomuCell(row->playerOfPart(shown), pomuId);
        row->setPartVisible(shown, true);
        // The other variant is hidden because the same slot may just have shown a character in the
        // opposite skill state.
        row->setPartVisible(done ? normal : skillMax, false);
    }
}

// --- Box page ---

void GachaWnd::updateBoxGacha(AnimationPlayer* page)
{
    GachaInfo* gacha = GachaInfo::getInstance();
    const int boxId = gacha->getBoxGachaId();
    if (!page)
        page = getGachaPlayer(boxId);
    if (!page)
        return;
    if (gacha->isPlayBoxGacha()) {
        page->setPartVisible("set_box_box_wait_1", false);
        page->setPartVisible("set_box_box_act_1", true);
        for (const char* part :
             {"ui_bx_001_get_bonus", "ui_txt_box_got", "ui_box_soldout_base", "ui_txt_box_soldout"})
            page->setPartVisible(part, false);
        int left = 0;
        int total = 0;
        // Both counts are returned through the arguments, remaining first and total second.
        gacha->getBoxGachaCount(left, total);
        const std::pair<const char*, std::pair<int, int>> counts[] = {
            {"num_set_box_num_box_1", {BOX_LEFT_STYLE, left}},
            {"num_set_box_num_box_2", {BOX_TOTAL_STYLE, total}}};
        for (const auto& [part, styleAndValue] : counts) {
            page->setPartVisible(part, true);
            // The previous number is removed first, because this method runs again on the same
            // page and the digits would otherwise be drawn on top of each other.
            page->removeChildNodeByName(part, "NumberSprite");
            if (NumberSpriteCell* cell =
                    CommonUtil::MakeNumberSpriteCell(styleAndValue.first, styleAndValue.second))
                page->addChildNodeByName(part, cell, 0, "NumberSprite");
        }
    } else {
        for (const char* part : {"set_box_box_wait_1", "ui_bx_001_get_bonus", "ui_txt_box_got",
                                 "ui_box_soldout_base", "ui_txt_box_soldout"})
            page->setPartVisible(part, true);
        for (const char* part : {"set_box_box_act_1", "ui_txt_box_bonus", "ui_txt_box_left",
                                 "num_set_box_num_box_1", "num_set_box_num_box_2"})
            page->setPartVisible(part, false);
    }
    // The reward is filled in for both looks of the box. With no bonus rows the gift parts are
    // left as they were.
    const auto* rewards = gacha->GetBoxGachaBonusRewardMast(boxId);
    if (rewards && !rewards->empty()) {
        // The panel has room for one gift, so the first row is the one shown.
        const BoxGachaBonusRewardMast& reward = *rewards->front();
        if (page->spriteOfPart("layout_set_gift_box"))
            CommonUtil::changeGiftIcon(page->playerOfPart("layout_set_gift_box"), reward.commodityId,
                                       reward.amount, reward.paramId);
        const bool pomu = reward.commodityId == GIFT_POMU_COMMODITY_ID;
        const char* used = pomu ? "layout_set_gift_box_pomu" : "layout_set_gift_box";
        // Character gifts and other gifts have separate layouts in the same place. The unused one
        // is hidden.
        page->setPartVisible(pomu ? "layout_set_gift_box" : "layout_set_gift_box_pomu", false);
        if (page->spriteOfPart(used)) {
            if (AnimationPlayer* gift = page->playerOfPart(used)) {
                CommonUtil::changeGiftIcon(gift, reward.commodityId, reward.amount, reward.paramId);
                // Resumes the gift's animation after its icon has been changed.
                gift->animeResume();
            }
        }
    }
    if (page->spriteOfPart("set_box_list"))
        setBoxIcon(page->playerOfPart("set_box_list"));
}

// --- Background ---

void GachaWnd::changeBg(EGachaType kind)
{
    if (!_mainPlayer)
        return;
    const bool spotlight = kind == GACHA_TYPE_SPOTLIGHT;
    if (spotlight)
        _mainPlayer->setPartCell("ui_bg_gacha", "ui_pmlist_pickup_gacha", "ui_bg_book_2");
    else
        _mainPlayer->setPartCell("ui_bg_gacha", "ui_pmlist", "ui_bg_book");
    for (const char* part : {"ui_bg_cloud_1", "ui_bg_cloud_2", "ui_bg_cloud_3"})
        _mainPlayer->setPartVisible(part, !spotlight);
}
