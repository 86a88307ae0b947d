// Festival, craft and dojo ranks, rewards, medals, belts and certificates of CommonUtil. They only
// read the event holders and draw.

#include "Core/CommonUtil.h"

#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Master/EventCraftRankingRewardMast.h"
#include "Master/EventFesRankingRewardMast.h"
#include "Master/EventMast.h"
#include "Master/EventRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// Reward kinds of the festival ranking rows.
constexpr int REWARD_KIND_RANKING = 1;
// Rows of this kind are asked for with term 0, whereas the ranking kind takes the term from the
// caller.
constexpr int REWARD_KIND_POINT_RANKING = 3;
// A reward of this kind is a title. Its paramId serves both as the id of the title and as the
// number in the name of the medal image.
constexpr int COMMODITY_TITLE = 1501;
// Bounds a band of top places from outside data.
constexpr int MAX_PLACE = 99;

// The first three entries are indexed by place minus one, so their order matters. setFestRank
// hides the whole list before it shows a badge, so a badge that bandBadge can return has to be
// listed here too, or it would never be hidden again.
const char* const RANK_BADGES[] = {"ui_badge_rank_fes_1",  "ui_badge_rank_fes_2",  "ui_badge_rank_fes_3",
                                   "ui_badge_rank_fes_10", "ui_badge_rank_fes_25", "ui_badge_rank_fes_50",
                                   "ui_badge_rank_fes_99"};

// Indexed by term minus one. The two parts of a row are shown and hidden together.
const char* const TERM_PARTS[3][2] = {{"ui_dialog_stage_fes-a", "ui_fes_txt_stage_a"},
                                      {"ui_dialog_stage_fes-b", "ui_fes_txt_stage_b"},
                                      {"ui_dialog_stage_fes-c", "ui_fes_txt_stage_c"}};

// The badge of a place outside the first three; null from 100 on.
const char* bandBadge(int rank)
{
    if (rank >= 4 && rank <= 10)
        return "ui_badge_rank_fes_10";
    if (rank >= 11 && rank <= 25)
        return "ui_badge_rank_fes_25";
    if (rank >= 26 && rank <= 50)
        return "ui_badge_rank_fes_50";
    // Place 0 stands for not ranked and shares the badge of places 51 to 99.
    if (rank == 0 || (rank >= 51 && rank <= 99))
        return "ui_badge_rank_fes_99";
    // Places 1 to 3 would end up here as well, but setFestRank deals with them before it asks.
    return nullptr;
}

// A gift cell of a reward row in the nested player of the part, which shows.
template <typename Row> void drawReward(AnimationPlayer* player, const std::string& part, const Row& row)
{
    player->setPartVisible(part, true);
    CommonUtil::changeGiftIcon(nestedPlayer(player, part), row.commodityId, row.amount, row.paramId);
}

// The places of a band as text, white at 20 points, in "systemfont_txt".
void writeBandText(AnimationPlayer* player, const std::pair<int, int>& band)
{
    // A second value of 0 means that the band is a single place: {4, 10} takes the from-to text
    // with both numbers, {1, 0} the text with one.
    const std::string text =
        band.second != 0
            ? CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_FEST_RANK_FROM_TO"),
                                     {band.first, band.second})
            : CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_FEST_RANK"), {band.first});
    SSFontData writer;
    writer.initPivotX(player, "ui_dummy_systemfont_2");
    writer.fontSize = 20;
    writer.fontColor = engine::Color3B(255, 255, 255);
    writer.setTTFText(player, "systemfont_txt", text);
}

// The badges of a band's first and (when there is one) last place.
void showBandBadges(AnimationPlayer* player, const std::pair<int, int>& band)
{
    // The part is named after the place itself, not after the band's number: a band {4, 10} uses
    // "set_rank_set_rank_4" and "set_rank_set_rank_10".
    CommonUtil::setFestRank(nestedPlayer(player, partName("set_rank_set_rank_%d", band.first)), band.first);
    if (band.second != 0)
        CommonUtil::setFestRank(nestedPlayer(player, partName("set_rank_set_rank_%d", band.second)),
                                band.second);
}

// The sets for three, two and one reward are separate parts, six in all. All of them go, because
// the number of rewards may differ from what was drawn before.
void hideGiftSets(AnimationPlayer* player)
{
    CommonUtil::HideParts(player, "set_gift_3-%d", 1, 3);
    CommonUtil::HideParts(player, "set_gift_2-%d", 1, 2);
    player->setPartVisible("set_gift_1-1", false);
}

// A missing list and an empty one are treated alike: the event has no ranking rewards.
bool hasRows(const EventInfo::EventFesRankingRewardList* rows)
{
    return rows && !rows->empty();
}

// A list's rows into "set_gift_<row count>-<reward order>", then the band's text.
void drawGiftSets(AnimationPlayer* player, const std::vector<const EventFesRankingRewardMast*>& rows,
                  const std::pair<int, int>& band)
{
    // Hiding comes first, since drawReward only ever shows parts. Two rows with orders 1 and 2
    // then fill "set_gift_2-1" and "set_gift_2-2". The hiding covers sets of one to three rows.
    hideGiftSets(player);
    for (const EventFesRankingRewardMast* row : rows)
        drawReward(player, partName("set_gift_%d-%d", static_cast<int>(rows.size()), row->rewardDispOrder),
                   *row);
    writeBandText(player, band);
}

// A template, because the ranking rewards and the event rewards come as lists of different row
// types. The elements need only point to something with a commodityId and a paramId.
template <typename Rows>
void showTitleMedal(AnimationPlayer* player, const Rows& rows, const std::vector<int>& ownedTitleIds)
{
    engine::SpriteFrame* frame = nullptr;
    int titleId = 0;
    for (const auto& row : rows) {
        if (row->commodityId != COMMODITY_TITLE)
            continue;
        // A paramId of 12 looks for "ui_medal_0012.png". Only frames already in the cache are
        // found, and a title without one is passed over in favour of the next title row.
        frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            partName("ui_medal_%04d.png", row->paramId));
        if (frame) {
            titleId = row->paramId;
            break;
        }
    }
    // No title among the rewards, or none with a loaded image: the base, the medal and its caption
    // are hidden as a group, so that no empty frame remains.
    if (!frame) {
        player->setPartVisible("ui_fes_medal_base", false);
        player->setPartVisible("ui_medal_0000", false);
        player->setPartVisible("ui_fes_txt_medal_n", false);
        return;
    }
    if (AnimationPartSprite* holder = player->getNullPartSprite("ui_medal_0000")) {
        // The medal carries a name so that it can be found again here; without the removal,
        // repeated calls would stack medals in the same part.
        holder->removeChildByName("medal", true);
        if (engine::Sprite* medal = engine::Sprite::createWithSpriteFrame(frame))
            player->addChildNodeByName("ui_medal_0000", medal, 0, "medal");
    }
    // Ownership is tested for the title whose medal was chosen above, not for the other titles in
    // the list.
    if (std::find(ownedTitleIds.begin(), ownedTitleIds.end(), titleId) != ownedTitleIds.end()) {
        player->setPartVisible("ui_fes_txt_medal_n", false);
        player->setPartVisible("ui_fes_medal_base_get", true);
        player->setPartVisible("ui_fes_txt_medal_get", true);
    }
}

// Keeps the null check in one place for the dojo and craft setters, which hand their player over
// unchecked.
void setCell(AnimationPlayer* player, const std::string& part, const char* cellMap, const std::string& cell)
{
    if (player)
        player->setPartCell(part, cellMap, cell);
}

} // namespace

// --- Festival ranks ---

void CommonUtil::setFestRank(AnimationPlayer* player, int rank)
{
    if (!player)
        return;
    // The player may still show the badge of an earlier call, so all badges go before one is
    // chosen.
    for (const char* badge : RANK_BADGES)
        player->setPartVisible(badge, false);
    player->setPartVisible("num_rank", false);
    // The first three places have badges of their own and no number, so the method ends here with
    // "num_rank" still hidden.
    if (rank >= 1 && rank <= 3) {
        player->setPartVisible(RANK_BADGES[rank - 1], true);
        return;
    }
    if (const char* badge = bandBadge(rank))
        player->setPartVisible(badge, true);
    // Every other place shows its number, even if it got no badge: 12 has the badge of 11 to 25
    // with its number, 120 the number alone.
    player->setPartVisible("num_rank", true);
    AnimationPlayer* number = nestedPlayer(player, "num_rank_fes");
    if (!number)
        return;
    static const char* const MINUS[] = {"ui_num_28_b_minus", "ui_num_28_w_minus"};
    if (rank != 0) {
        SetNumberCellCenter(number, rank, 4);
        // The minus signs may still be visible from an earlier call with place 0.
        for (const char* part : MINUS)
            number->setPartVisible(part, false);
        return;
    }
    // Not ranked: only the minus sign.
    for (const char* part : {"ui_num_b_1digit_1", "ui_num_b_2digit_1", "ui_num_b_2digit_2",
                             "ui_num_w_1digit_1", "ui_num_w_2digit_1", "ui_num_w_2digit_2"})
        number->setPartVisible(part, false);
    for (const char* part : MINUS)
        number->setPartVisible(part, true);
}

void CommonUtil::setFestTerm(AnimationPlayer* player, int term)
{
    if (!player)
        return;
    for (const auto& pair : TERM_PARTS)
        for (const char* part : pair)
            player->setPartVisible(part, false);
    // A term outside 1 to 3 leaves all the parts hidden, and the check also guards the table index
    // below.
    if (term < 1 || term > 3)
        return;
    for (const char* part : TERM_PARTS[term - 1])
        player->setPartVisible(part, true);
}

// --- Festival rewards ---

void CommonUtil::setFestRankReward(AnimationPlayer* player, const std::string& eventId, int term, int rankSet)
{
    EventInfo* events = EventInfo::getInstance();
    // An event without ranking rewards leaves the player untouched: the gift sets are not even
    // hidden.
    if (!player || !hasRows(events->GetEventFesRankingRewardMast(eventId)))
        return;
    drawGiftSets(player, events->getFestRankingRewardList(eventId, REWARD_KIND_RANKING, term, rankSet),
                 EventInfo::getFestRankSet(rankSet));
}

// Fills the overview layout, where each reward has a fixed slot: a row with rank order 2 and
// reward order 1 goes to "layout_set_gift_fes_set_gift_2_1". Slots without a row are not hidden
// here.
void CommonUtil::setFestRankRewardNormal(AnimationPlayer* player, const std::string& eventId, int term,
                                         int rankSet)
{
    if (!player)
        return;
    for (const EventFesRankingRewardMast* row :
         EventInfo::getInstance()->getFestRankingRewardList(eventId, REWARD_KIND_RANKING, term, rankSet))
        drawReward(player,
                   partName("layout_set_gift_fes_set_gift_%d_%d", row->rankDispOrder, row->rewardDispOrder),
                   *row);
    showBandBadges(player, EventInfo::getFestRankSet(rankSet));
}

void CommonUtil::setFestRankRewardLucky(AnimationPlayer* player, const std::string& eventId, int term)
{
    if (!player)
        return;
    HideParts(player, "set_rank_set_rank_lucky_%d", 1, 3);
    HideParts(player, "ui_badge_rank_fes_lucky_%d", 1, 3);
    EventInfo* events = EventInfo::getInstance();
    const std::vector<const EventFesRankingRewardMast*> rows = events->getFestRankLucky(eventId, term);
    // The gift is drawn from the first row only; the remaining rows add just their place or badge
    // below. The check is needed because front() on an empty list is undefined.
    if (!rows.empty())
        drawReward(player, partName("layout_set_gift_fes_set_gift_%d", rows.front()->rewardDispOrder),
                   *rows.front());
    // A past term shows the lucky places it drew; a current or coming one only their badges.
    const bool past = term < events->getFestTermId(eventId);
    for (const EventFesRankingRewardMast* row : rows) {
        if (past) {
            const std::string part = partName("set_rank_set_rank_lucky_%d", row->rankDispOrder);
            player->setPartVisible(part, true);
            setFestRank(nestedPlayer(player, part), row->dispRankFrom);
        } else {
            player->setPartVisible(partName("ui_badge_rank_fes_lucky_%d", row->rankDispOrder), true);
        }
    }
}

void CommonUtil::setFestRankLucky(AnimationPlayer* player, const std::string& eventId, int term)
{
    if (!player)
        return;
    HideParts(player, "set_rank_set_rank_lucky_%d", 1, 3);
    HideParts(player, "ui_badge_rank_fes_lucky_%d", 1, 3);
    for (const EventFesRankingRewardMast* row : EventInfo::getInstance()->getFestRankLucky(eventId, term)) {
        const std::string part = partName("set_rank_set_rank_%d", row->rankDispOrder);
        player->setPartVisible(part, true);
        setFestRank(nestedPlayer(player, part), row->dispRankFrom);
    }
}

// Returns true only when rewards were drawn. On false the gift sets and the band text stay as an
// earlier call left them, so the caller has to decide what happens to the player.
bool CommonUtil::setFestPointRankingReward(AnimationPlayer* player, const std::string& eventId, int rankSet)
{
    EventInfo* events = EventInfo::getInstance();
    if (!player || !hasRows(events->GetEventFesRankingRewardMast(eventId)))
        return false;
    // Point rankings pass 0 for the term, and their bands come from getFestPointRankSet instead of
    // getFestRankSet.
    const std::vector<const EventFesRankingRewardMast*> rows =
        events->getFestRankingRewardList(eventId, REWARD_KIND_POINT_RANKING, 0, rankSet);
    // A place without a band (0) or a band without rewards shows nothing.
    if (rows.empty())
        return false;
    drawGiftSets(player, rows, EventInfo::getFestPointRankSet(rankSet));
    return true;
}

void CommonUtil::setFestPointRankingRewardNormal(AnimationPlayer* player, const std::string& eventId,
                                                 int rankSet)
{
    if (!player)
        return;
    // All five slots of the row go, because a draw uses either the first ones or the shifted ones,
    // and the number of rewards may have changed since the last call.
    for (int order = 1; order <= 5; ++order)
        player->setPartVisible(partName("layout_set_gift_fes_set_gift_%d_%d", rankSet, order), false);
    const std::vector<const EventFesRankingRewardMast*> rows =
        EventInfo::getInstance()->getFestRankingRewardList(eventId, REWARD_KIND_POINT_RANKING, 0, rankSet);
    // Three rewards or more take the wide slots of the row.
    const int shift = rows.size() >= 3 ? 2 : 0;
    // With two rewards the shift is 0 and they go to slots 1 and 2. With three it is 2, so reward
    // orders 1, 2 and 3 go to slots 3, 4 and 5.
    for (const EventFesRankingRewardMast* row : rows)
        drawReward(
            player,
            partName("layout_set_gift_fes_set_gift_%d_%d", row->rankDispOrder, row->rewardDispOrder + shift),
            *row);
    showBandBadges(player, EventInfo::getFestPointRankSet(rankSet));
}

void CommonUtil::setFestHighRankRewardTitle(AnimationPlayer* player, const std::string& eventId,
                                            const std::vector<int>& ownedTitleIds)
{
    if (!player)
        return;
    // The medal is taken from term 1 and rank set 1, whichever term the caller is showing.
    showTitleMedal(player,
                   EventInfo::getInstance()->getFestRankingRewardList(eventId, REWARD_KIND_RANKING, 1, 1),
                   ownedTitleIds);
}

void CommonUtil::setFestMissionRewardTitle(AnimationPlayer* player, const std::string& eventId,
                                           const std::vector<int>& ownedTitleIds)
{
    if (!player)
        return;
    // Stands in for a missing list. Being static and of the same type, it lets the expression
    // below bind to a reference without copying the rows, and showTitleMedal then hides the medal
    // as it does for any list without a title.
    static const EventInfo::EventRewardList NONE;
    const EventInfo::EventRewardList* rows = EventInfo::getInstance()->getEventRewardMastList(eventId);
    showTitleMedal(player, rows ? *rows : NONE, ownedTitleIds);
}

// --- Craft rewards ---

void CommonUtil::setCraftRankRewardNormal(AnimationPlayer* player, int rankSet, int craftItemId,
                                          const std::string& eventId)
{
    CraftInfo* craft = CraftInfo::getInstance();
    const CraftInfo::EventCraftRankingRewardList* all = craft->GetEventCraftRankingRewardMast(eventId);
    // Looks at the event's whole list: without craft rewards nothing is drawn, the badges of the
    // band included.
    if (!player || !all || all->empty())
        return;
    for (const EventCraftRankingRewardMast* row :
         craft->getCraftRankingRewardList(eventId, craftItemId, rankSet)) {
        // A row from place 2 to 3 with reward order 1 fills "layout_set_gift_craft_2_1" and
        // "layout_set_gift_craft_3_1". The test looks only at where the row starts, so the end is
        // limited to MAX_PLACE to keep the loop short.
        if (row->dispRankFrom >= 1 && row->dispRankFrom <= 3) {
            // One cell for each of the top places the row covers.
            const int last = std::min(row->dispRankTo, MAX_PLACE);
            for (int rank = row->dispRankFrom; rank <= last; ++rank)
                drawReward(player, partName("layout_set_gift_craft_%d_%d", rank, row->rewardDispOrder), *row);
            continue;
        }
        // From place 4 on, the slot is named after the band the row starts in, not after the
        // place, so a row gets one cell however many places it covers.
        drawReward(player,
                   partName("layout_set_gift_craft_%d_%d", EventInfo::getFestRankToSet(row->dispRankFrom),
                            row->rewardDispOrder),
                   *row);
    }
    showBandBadges(player, EventInfo::getFestRankSet(rankSet));
}

// --- Dojo ---

void CommonUtil::setDojoBelt(AnimationPlayer* player, int dojoRank)
{
    // Ranks below 1 give belt 1 and ranks 1 to 29 belt 2. From 30 on the tens decide: 30 gives 3,
    // 47 gives 4, and from 90 on it stays at 9. The number is written with two digits, as in
    // "ui_dojo_belt_03".
    const int belt = dojoRank < 1 ? 1 : dojoRank < 30 ? 2 : std::min(dojoRank / 10, 9);
    setCell(player, "ui_dojo_belt", "ui_dojo_belt", partName("ui_dojo_belt_%02d", belt));
}

void CommonUtil::setCertificate(AnimationPlayer* player, int dojoRank)
{
    // One grade for every ten ranks: 0 to 9 give 1, 35 gives 4, and from 90 on it stays at 10.
    // Negative ranks are raised to 0 first, so the grade never falls below 1.
    const int grade = std::min(std::max(dojoRank, 0) / 10 + 1, 10);
    setCell(player, "certificate_1", "ui_dojo_certificate", partName("certificate_%02d", grade));
}

void CommonUtil::setCertificateStamp(AnimationPlayer* player, int dojoRank)
{
    // The same steps as in setCertificate. The two have to change together, or the stamp would no
    // longer match the certificate's grade.
    const int grade = std::min(std::max(dojoRank, 0) / 10 + 1, 10);
    setCell(player, "dojo_certificate_stamp_1", "ui_dojo_certificate_stamp",
            partName("dojo_certificate_stamp_%02d", grade));
}

// The round is kept as text in the event's extraId. An unknown event counts as round 1.
std::string CommonUtil::getDojoRoundStr(const std::string& eventId)
{
    const EventMast* row = EventInfo::getInstance()->GetEventMast(eventId);
    return row ? row->extraId : "1";
}

int CommonUtil::getDojoRound(const std::string& eventId)
{
    const std::string text = getDojoRoundStr(eventId);
    // strtol sets errno on overflow but doesn't reset it on success, so an old ERANGE would
    // otherwise be taken for a failure of this call.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long is wider than int, a number can fit the one and not the other, so the int limits
    // are checked besides ERANGE. Such values give 0, as does text that doesn't start with a
    // number; "3a" gives 3.
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return 0;
    return static_cast<int>(value);
}

// --- Craft cells ---

void CommonUtil::setCraftCell(AnimationPlayer* player, int materialId)
{
    // The short form for layouts that keep the material in the usual part; the other overload
    // takes the part's name.
    setCraftCell(player, "ui_deliverables_dummy_1", materialId);
}

void CommonUtil::setCraftCell(AnimationPlayer* player, const std::string& part, int materialId)
{
    setCell(player, part, "ui_dummy_craft_cr", partName("ui_craft_cr%d", materialId));
}

void CommonUtil::setCraftGlowCell(AnimationPlayer* player, const std::string& part, int materialId)
{
    // The glowing picture lies in the same cell map as the plain one and differs only by the
    // suffix: material 5 is "ui_craft_cr5" there and "ui_craft_cr5_glow" here.
    setCell(player, part, "ui_dummy_craft_cr", partName("ui_craft_cr%d_glow", materialId));
}

void CommonUtil::setCraftItemCell(AnimationPlayer* player, const std::string& part, int itemId)
{
    setCell(player, part, "ui_dummy_craft_it", partName("ui_item%d", itemId));
}

void CommonUtil::setCraftSelectItemButtonCell(AnimationPlayer* player, const std::string& part, int itemId)
{
    // Uses the cell map of setCraftItemCell with another cell name: item 7 is "ui_selectitem_7" on
    // the button and "ui_item7" elsewhere.
    setCell(player, part, "ui_dummy_craft_it", partName("ui_selectitem_%d", itemId));
}
