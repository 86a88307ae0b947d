/*
 * Turns the gifts of the box into list rows. The table asks for the row count, the animation name
 * and the row's content by index, and each answer goes back to the list PlayerInfo built last, so
 * that list must be rebuilt before the table reloads. Filling a row picks its button, writes the
 * time left, then sets the icon, the sender and the text lines, mostly by gift type and commodity.
 * Rows are recycled, so each step also undoes what an earlier gift left behind. The text functions
 * are static and depend on the gift, the language and the master data, not on a row.
 */
#include "Dialog/Gift/GiftListDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GiftboxData.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/EventMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/EditBox.h"

#include <cstdio>
#include <limits>

namespace {

// These types need more than a fixed title: a name in the text, a sender's picture, another row
// animation or another button. Of them only 61 also has a title in fixedTitleOf.
constexpr int TYPE_FRIEND_PRESENT = 12;
constexpr int TYPE_FRIEND_REQUEST = 13;
constexpr int TYPE_MAP_SKILL_ROLLING = 14;
constexpr int TYPE_MAP_SKILL_ROLLING_2 = 15;
constexpr int TYPE_REPLY_REQUEST = 17;
constexpr int TYPE_MAP_UNLOCK_GRATITUDE = 18;
constexpr int TYPE_NPC_PRESENT = 50;
constexpr int TYPE_DRUM_PARTY = 61;
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_AREA_KEY = 701;
constexpr int COMMODITY_REAL_GOODS = 5000;
constexpr int EVENT_TYPE_REAL_GOODS = 23;
constexpr int LANG_JAPANESE = 1;
constexpr float TEXT_SIZE = 18;
const engine::Color3B TEXT_COLOR(124, 97, 74);
const engine::Color3B TIME_COLOR(173, 142, 60);

// The first line of each type that names no one: a text key, or the fixed title of a collaboration.
const char* fixedTitleOf(int type)
{
    // Null means that the type has no fixed title, and firstLine goes on to the collaboration
    // titles and the named lines.
    switch (type) {
    case 1: return "LS_TEXT_GIFT_LOGIN_BONUS";
    case 2:
    case 45: return "LS_TEXT_GIFT_MISSION";
    case 3: return "LS_TEXT_GIFT_WORLD_RECORD";
    case 4: return "LS_TEXT_GIFT_GACHA";
    case 5: return "LS_TEXT_GIFT_STAGE_CLEAR_FIRST";
    case 6: return "LS_TEXT_GIFT_INVITE";
    case 7:
    case 38: return "LS_TEXT_GIFT_EVENT";
    case 8: return "LS_TEXT_GIFT_OVERTAKE_STAGE";
    case 9: return "LS_TEXT_GIFT_OVERTAKE_SCORE";
    case 10: return "LS_TEXT_GIFT_SPECIAL";
    case 11: return "LS_TEXT_GIFT_APOLOGY";
    case 19: return "LS_TEXT_GIFT_TAPJOY_REWARD";
    case 20: return "LS_TEXT_GIFT_FROM_GM";
    case 21:
    case 40: return "LS_TEXT_GIFT_PACK_SALE";
    case 22: return "LS_TEXT_GIFT_OFFER_REWARD";
    case 23: return "LS_TEXT_GIFT_BOX_GACHA_BONUS";
    case 24: return "LS_TEXT_GIFT_FEST_RANKING_REWARD";
    case 25: return "LS_TEXT_GIFT_FEST_RANKING_LUCKY";
    case 26: return "LS_TEXT_GIFT_FEST_MY_FESPO";
    case 27: return "LS_TEXT_GIFT_FEST_ALL_FESPO";
    case 28: return "LS_TEXT_GIFT_FEST_POINT_RANKING_REWARD";
    case 29: return "LS_TEXT_GIFT_HI_SCORE_UPDATE_REWARD";
    case 30: return "LS_TEXT_GIFT_GARA_GARA_CP";
    case 31: return "LS_TEXT_GIFT_DROP_STAGEPLAY";
    case 32: return "LS_TEXT_GIFT_GARDENING_REWARD";
    case 33: return "LS_TEXT_DOJO_STAGE_CLEAR_REWARD";
    case 34: return "LS_TEXT_DOJO_LEVEL_RANKING_REWARD";
    case 35: return "LS_TEXT_DOJO_LEVEL_UP_REWARD";
    case 36: return "LS_TEXT_CRAFT_LEVEL_UP_REWARD";
    case 37: return "LS_TEXT_CRAFT_ITEM_RANKING_REWARD";
    case 39: return "LS_TEXT_EVENT_SERIAL_COUNT_REWARD";
    case 41: return "LS_TEXT_SHARE_BONUS";
    case 42: return "LS_TEXT_GIFT_DINNER_AREA_MISSION";
    case 43: return "LS_TEXT_GIFT_DINNER_STAGE_CLEAR_FIRST";
    case 44: return "LS_TEXT_GIFT_DINNER_STAGE_STAR_CHALLENGE_CLEAR_FIRST";
    case 46: return "LS_TEXT_GIFT_SUGOROKU_BLOCK";
    case 47: return "LS_TEXT_GIFT_SUGOROKU_POINT";
    case 48: return "LS_TEXT_GIFT_SUGOROKU_ITEM";
    case 49: return "LS_MSG_GIFT_PROFILE_PICTURE";
    case 52: return "LS_TEXT_GIFT_CAMPAIGN";
    case 53: return "LS_TEXT_GIFT_POMU_ACTIVITY";
    case 55: return "LS_TEXT_GIFT_OTOMO_POMU_MISSION";
    case 57: return "LS_TEXT_GIFT_GOGO_POMU";
    case 58: return "LS_TEXT_GIFT_WEBSTORE";
    case 59: return "LS_TEXT_GIFT_FLAG_CLEAR_CHALLENGE";
    case 60: return "LS_TEXT_GIFT_GREAT_FLAG_CLEAR_CHALLENGE";
    case 61: return "LS_TEXT_GIFT_DRUM_PARTY";
    default: return nullptr;
    }
}

// The collaborations' rewards carry a title of their own, not a text key.
const char* collaborationTitleOf(int type)
{
    // These strings are shown as they stand, so firstLine must not pass them through the text
    // lookup.
    switch (type) {
    case 51: return "コラボレーション記念報酬";
    case 54: return "コラボレーション特別報酬";
    case 56: return "コラボレーション感謝報酬";
    default: return nullptr;
    }
}

std::string text(const char* key)
{
    return getLocalizedString(key);
}

std::string format(const char* key, const std::string& value)
{
    return CommonUtil::formatText(getLocalizedString(key), {value});
}

// The two keys of the types whose first line names someone, the name first.
struct NamedLines
{
    const char* first;
    const char* second;
};

// A null first key marks a type without named lines, which firstLine reports as unsupported. A
// null second key means that there is no fixed second line; for a friend request secondLine builds
// its own.
NamedLines namedLinesOf(int type)
{
    switch (type) {
    case TYPE_FRIEND_PRESENT:
        return {"LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_0", "LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_1"};
    case TYPE_FRIEND_REQUEST: return {"LS_MSG_FORMAT_GIFT_REQUEST", nullptr};
    case TYPE_MAP_SKILL_ROLLING:
    case TYPE_MAP_SKILL_ROLLING_2:
        return {"LS_MSG_FORMAT_GIFT_MAP_SKILL_ROLLING_0", "LS_MSG_FORMAT_GIFT_MAP_SKILL_ROLLING_1"};
    case TYPE_REPLY_REQUEST:
        return {"LS_MSG_FORMAT_GIFT_REPLY_REQUEST_0", "LS_MSG_FORMAT_GIFT_REPLY_REQUEST_1"};
    case TYPE_MAP_UNLOCK_GRATITUDE:
        return {"LS_MSG_FORMAT_GIFT_MAP_UNLOCK_GRATITUDE_0", "LS_MSG_FORMAT_GIFT_MAP_UNLOCK_GRATITUDE_1"};
    case TYPE_NPC_PRESENT:
        // The first line has a wording of its own in Japanese; other languages reuse the friend
        // present's line. The second line is shared by both.
        return {LocalizedManager::getInstance()->getLangId() == LANG_JAPANESE ? "LS_MSG_FORMAT_GIFT_NPC_PRESENT_0"
                                                                               : "LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_0",
                "LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_1"};
    default: return {nullptr, nullptr};
    }
}

// Empties the four text parts before a row is filled again; otherwise the labels of the gift shown
// earlier would stay under the new ones.
void clearTexts(AnimationPlayer* row)
{
    for (const char* part : {"systemfont_1", "systemfont_2", "systemfont_3", "systemfont_4"})
        row->removeAllChildNode(part);
}

} // namespace

// Maps a row index to its gift in the list built last. An index out of range gives null: with
// three gifts, 0 to 2 are valid while -1 and 3 are not. The pointer belongs to the box, so a
// caller that outlives a refresh has to copy the gift.
GiftboxData* GiftListDataSource::giftAt(ssize_t idx)
{
    PlayerInfo* box = PlayerInfo::getInstance();
    if (!box)
        return nullptr;
    const PlayerInfo::GiftList& gifts = box->getLastGiftList();
    if (idx < 0 || static_cast<size_t>(idx) >= gifts.size())
        return nullptr;
    return gifts[static_cast<size_t>(idx)];
}

ssize_t GiftListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    // Counts the same list that giftAt reads, so that rows and gifts agree.
    PlayerInfo* box = PlayerInfo::getInstance();
    return box ? static_cast<ssize_t>(box->getLastGiftList().size()) : 0;
}

std::string GiftListDataSource::getAnmName(ssize_t idx)
{
    // A row without a gift is treated as type 0 and gets the common animation.
    const GiftboxData* gift = giftAt(idx);
    const int type = gift ? gift->getType() : 0;
    if (type == TYPE_DRUM_PARTY)
        return "set_user_7/set_user_dramparty";
    if (type == TYPE_NPC_PRESENT)
        return "set_npc/set_npc";
    return "set_user_7/set_user_7";
}

void GiftListDataSource::getBtnVec(std::vector<std::string>& parts)
{
    // Both buttons are registered for each row; playerSetting then shows the one that fits the
    // gift.
    parts.push_back("button_all_get_1");
    parts.push_back("button_all_send_1");
}

void GiftListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const GiftboxData* gift = giftAt(idx);
    if (!player || !gift)
        return;
    // A friend request is answered, not claimed, so it shows the send button. Both visibilities
    // are set in either branch because a recycled row may come from the other kind.
    if (gift->getType() == TYPE_FRIEND_REQUEST) {
        player->setPartVisible("button_all_get_1", false);
        player->setPartVisible("button_all_send_1", true);
    } else {
        player->setPartVisible("button_all_send_1", false);
        player->setPartVisible("button_all_get_1", true);
        // The receive button follows the gift's receivable flag, which GiftListDialog clears for
        // area keys that were refused.
        player->enabledButton("button_all_get_1", gift->getReceivable());
    }
    // The texts go before any label is added, as the time label and showTexts both add to these
    // parts.
    clearTexts(player);
    const std::string left =
        timeLeftText(gift->getLimitDate(), GameManager::getInstance()->getRealCurrentTimeInMillisec());
    // The anchor at x = 1 ties the time's right edge to the part, while the other texts start at
    // their left edge.
    if (engine::Label* label = CommonUtil::MakeLabel(left, engine::Vec2(1, 0.5f), TEXT_SIZE, TIME_COLOR))
        player->addChildNode("systemfont_4", label, 0);
    showIcon(player, *gift);
    showSender(player, *gift);
    showTexts(player, *gift);
}

std::string GiftListDataSource::timeLeftText(int64_t limitDate, int64_t now)
{
    // Checked before any arithmetic: a limit equal to LIMITLESS_DATE already counts as endless,
    // one millisecond less is counted down.
    if (limitDate >= LIMITLESS_DATE)
        return text("LS_TEXT_LIMITLESS");
    // A limit passed shows no time left; the difference is taken so that it cannot overflow either way.
    constexpr int64_t LATEST = std::numeric_limits<int64_t>::max();
    // A limit of 5,000 at 2,000 leaves 3,000 ms, and at 5,000 or later it leaves 0. The
    // subtraction can overflow only when now is negative; LATEST + now is then itself in range, so
    // the test is sound and the result is capped at LATEST.
    const int64_t left = limitDate <= now ? 0 : (now < 0 && limitDate > LATEST + now) ? LATEST : limitDate - now;
    std::string out;
    // The callback writes into a local by reference, so this relies on TimeDecode calling it
    // before it returns.
    CommonUtil::TimeDecode(left, [&out](int days, int hours, int minutes, int seconds) {
        const auto count = [](const char* key, int value) {
            return CommonUtil::formatText(getLocalizedString(key), {value});
        };
        // The largest unit that reaches 1 wins and the rest is dropped: 90,000,000 ms is 25 hours
        // and reads as 1 day. Under a minute the seconds are shown, down to 0.
        if (days >= 1)
            out = count("LS_TEXT_FORMAT_REMAINING_DAY", days);
        else if (hours >= 1)
            out = count("LS_TEXT_FORMAT_REMAINING_HOUR", hours);
        else if (minutes >= 1)
            out = count("LS_TEXT_FORMAT_REMAINING_MIN", minutes);
        else
            out = count("LS_TEXT_FORMAT_REMAINING_SEC", seconds < 1 ? 0 : seconds);
    });
    return out;
}

std::string GiftListDataSource::firstLine(const GiftboxData& gift)
{
    // The gift's own message beats any text of its type. After it come the fixed titles, the
    // collaboration titles and the named lines, and the first that fits is returned.
    if (!gift.getGiftboxMessage().empty())
        return gift.getGiftboxMessage();
    const int type = gift.getType();
    if (const char* key = fixedTitleOf(type))
        return text(key);
    if (const char* title = collaborationTitleOf(type))
        return title;
    const NamedLines lines = namedLinesOf(type);
    if (!lines.first) {
        // A type found in none of the tables shows its number instead of an empty line. The text
        // stays within 64 bytes for any int, and snprintf bounds it in any case.
        char unknown[64];
        std::snprintf(unknown, sizeof unknown, "未対応タイプ(%d)", type);
        return unknown;
    }
    // These two types name the pomu of the gift, not a sender. When its master entry is missing,
    // the name is left empty in the text.
    if (type == TYPE_MAP_SKILL_ROLLING || type == TYPE_MAP_SKILL_ROLLING_2) {
        const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(gift.getPomuId());
        return format(lines.first, pomu ? pomu->pomuName : std::string());
    }
    return format(lines.first, gift.getDisplayName());
}

std::string GiftListDataSource::secondLine(const GiftboxData& gift)
{
    // A message of its own stands alone.
    if (!gift.getGiftboxMessage().empty())
        return "";
    // Handled before the named lines, whose second key is null for requests. An area key request
    // names the map by its id; any other request gets the clover text.
    if (gift.getType() == TYPE_FRIEND_REQUEST) {
        if (gift.getCommodityId() == COMMODITY_AREA_KEY)
            return CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_GIFT_SEND_MATERIAL"), {gift.getMapId()});
        return text("LS_MSG_GIFT_SEND_CLOVER");
    }
    const NamedLines lines = namedLinesOf(gift.getType());
    return lines.second ? text(lines.second) : "";
}

std::string GiftListDataSource::thirdLine(const GiftboxData& gift)
{
    // Timed items tell their length instead of an amount, and two ids may share one text: 110 and
    // 6010 both read as 30 minutes. Commodities not listed show their number, so a gift of 5 gives
    // "5".
    switch (gift.getCommodityId()) {
    case 109: return text("LS_TEXT_GIFT_CLOVER_15MIN");
    case 110:
    case 6010: return text("LS_TEXT_GIFT_CLOVER_30MIN");
    case 111:
    case 6011: return text("LS_TEXT_GIFT_CLOVER_1HR");
    case 1502: return text("LS_TEXT_PROFILE_PICTURE");
    default: return std::to_string(gift.getNumber());
    }
}

void GiftListDataSource::showIcon(AnimationPlayer* row, const GiftboxData& gift)
{
    static const char ICON_PART[] = "ui_gifticon";
    // A recycled row drops the icon it showed.
    row->removeAllChildNode(ICON_PART);
    // A request gives nothing by itself, so its row goes without an icon.
    if (gift.getType() == TYPE_FRIEND_REQUEST) {
        row->changeNullPart(ICON_PART);
        return;
    }
    if (gift.getCommodityId() == COMMODITY_REAL_GOODS) {
        row->changeNullPart(ICON_PART);
        row->setPartVisible(ICON_PART, true);
        // The prize's picture belongs to the running campaign, not to the gift. Without an active
        // event of this type the row keeps an empty icon part.
        const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_REAL_GOODS, false);
        if (!campaign)
            return;
        const EventMast* master = EventInfo::getInstance()->GetEventMast(campaign->getEventId());
        // The master's extra id names the picture when it is set, otherwise the event id does: an
        // extra id of "abc" gives event/abc_icon.png. Sprite::create returns null when the image
        // cannot be loaded, and then no icon is added.
        const std::string name = master && !master->extraId.empty() ? master->extraId : campaign->getEventId();
        if (engine::Sprite* prize = engine::Sprite::create("event/" + name + "_icon.png")) {
            prize->setScale(0.5f);
            prize->setPositionX(20);
            row->addChildNode(ICON_PART, prize, 0);
        }
        return;
    }
    if (gift.getCommodityId() == COMMODITY_POMU) {
        row->changeNullPart(ICON_PART);
        row->setPartVisible(ICON_PART, true);
        // The sprite is made from the pomu id, since the commodity is 801 for each pomu.
        if (engine::Sprite* pomu = Pomu::makePomuSpriteWithDirection(gift.getPomuId(), true)) {
            pomu->setScale(0.5f);
            row->addChildNode(ICON_PART, pomu, 0);
        }
        return;
    }
    CommonUtil::changeItemIcon(row, ICON_PART, gift.getCommodityId(), gift.getParamId(), false, false, false);
}

void GiftListDataSource::showSender(AnimationPlayer* row, const GiftboxData& gift)
{
    // Back to the default parts first: a recycled row may have hidden the user icon for a pomu or
    // the medal for a sender who is no friend.
    row->setPartVisible("ch_dummy_r", false);
    row->setPartVisible("ui_medal_dummy", true);
    row->setPartVisible("set_usericon_usericon_2", true);
    switch (gift.getType()) {
    case TYPE_FRIEND_PRESENT:
    case TYPE_FRIEND_REQUEST:
    case TYPE_REPLY_REQUEST:
    case TYPE_MAP_UNLOCK_GRATITUDE:
    case TYPE_NPC_PRESENT:
        // Friend data is preferred for the picture. A sender who is not found there falls back to
        // the picture stored in the gift, and the medal is hidden.
        if (const FriendData* sender = FriendInfo::getInstance()->getFriendData(gift.getSendPlayerId())) {
            CommonUtil::setPicture(row, sender, nullptr);
        } else {
            CommonUtil::setPicture(row, gift.getPictureId(), gift.getPictureIdFlg());
            row->setPartVisible("ui_medal_dummy", false);
        }
        return;
    case TYPE_MAP_SKILL_ROLLING:
    case TYPE_MAP_SKILL_ROLLING_2:
        // The pomu takes the place of the user icon, so exactly one of the two parts is visible.
        row->setPartVisible("set_usericon_usericon_2", false);
        row->setPartVisible("ch_dummy_r", true);
        CommonUtil::changePomuCell(row, gift.getPomuId());
        return;
    // This type has a row animation of its own, chosen in getAnmName, and its picture is left as
    // it is.
    case TYPE_DRUM_PARTY: return;
    default: CommonUtil::changeUserIconCell(row, "ui_usericon_pomugami");
    }
}

void GiftListDataSource::showTexts(AnimationPlayer* row, const GiftboxData& gift)
{
    if (engine::ui::EditBox* first = CommonUtil::MakeEditBox(firstLine(gift), engine::Vec2(0, 0.5f), TEXT_SIZE, TEXT_COLOR))
        row->addChildNode("systemfont_1", first, 0);
    if (engine::Label* second = CommonUtil::MakeLabel(secondLine(gift), engine::Vec2(0, 0.5f), TEXT_SIZE, TEXT_COLOR))
        row->addChildNode("systemfont_2", second, 0);
    // A request carries no amount to show, so the third part stays empty after clearTexts.
    if (gift.getType() == TYPE_FRIEND_REQUEST)
        return;
    if (engine::Label* third = CommonUtil::MakeLabel(thirdLine(gift), engine::Vec2(0, 0.5f), TEXT_SIZE, TEXT_COLOR))
        row->addChildNode("systemfont_3", third, 0);
}
