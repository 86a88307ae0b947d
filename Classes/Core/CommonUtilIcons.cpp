// Commodity icons, gift cells, profile pictures, medals, names and mission slots of CommonUtil.

#include "Core/CommonUtil.h"

#include "App/GameApplication.h"
#include "App/GameManager.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SimplePlayerData.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuBoss.h"
#include "Master/PomuMast.h"
#include "Master/TitleMast.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"

#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// Child nodes an icon part may hold; each call removes them first.
const char POMU_NODE[] = "pomu";
const char MEDAL_NODE[] = "medal";
const char PICTURE_NODE[] = "picture";
const char USER_ICON_NODE[] = "user_icon";
const char NUMBER_NODE[] = "NumberSprite";

const char GIFT_ICON_MAP[] = "ui_gifticon";
const char FREE_ICON_MAP[] = "ui_item_free_gifticon";
const char LARGE_ICON_MAP[] = "ui_item_free_gifticon_l";
const char SUGOROKU_MAP[] = "ui_sugoroku";

const engine::Color3B NAME_COLOR(124, 97, 74);
const engine::Color3B TITLE_COLOR(210, 120, 92);

// A cell map together with the name of a cell in it. A default-built value has a null map and
// empty() looks at the map alone, so returning {} is how the lookups below say that a commodity
// has no cell.
struct IconCell
{
    const char* map = nullptr;
    std::string cell;
    [[nodiscard]] bool empty() const { return map == nullptr; }
};

IconCell gift(const std::string& cell)
{
    return {GIFT_ICON_MAP, cell};
}

// The timed free items 30000/40000 + 100 x k + minutes.
IconCell freeItemCell(int commodityId, bool large)
{
    // The range decides the family: 30000 to 39999 is item_a, anything else that arrives here is
    // item_b. For 30215 the rest is 215, so kind 2 and 15 minutes give "item_a-2_15m"; 40360 gives
    // "item_b-3_1h".
    const bool itemA = commodityId >= 30000 && commodityId < 40000;
    const int rest = commodityId - (itemA ? 30000 : 40000);
    const int kind = rest / 100;
    const int minutes = rest % 100;
    // item_a has kinds 1 to 4, item_b 1 to 3. A bare 40000 has kind 0, 40430 has kind 4 and 31215
    // comes out as kind 12, so all three end as an empty cell.
    if (kind < 1 || kind > (itemA ? 4 : 3))
        return {};
    // Four lengths have a name. 30220 leaves 20 minutes, so the duration stays null and the result
    // is empty.
    const char* duration = minutes == 5    ? "5m"
                           : minutes == 15 ? "15m"
                           : minutes == 30 ? "30m"
                           : minutes == 60 ? "1h"
                                           : nullptr;
    if (!duration)
        return {};
    const std::string name =
        std::string(itemA ? "item_a-" : "item_b-") + std::to_string(kind) + "_" + duration;
    if (large)
        return {LARGE_ICON_MAP, "ui_gifticon_l_" + name};
    return {FREE_ICON_MAP, "ui_gifticon_" + name};
}

// The icon cell of a commodity drawn from a cell map; empty for commodities without one and for those
// drawn as sprites (characters, medals, pictures, gardening materials).
IconCell itemIconCell(int commodityId, bool endless, bool large)
{
    // `large` is read for 109 to 111 and the timed items, `endless` for 109 to 111, 6010 and 6011.
    // The other cases give the same cell whatever the flags say.
    switch (commodityId) {
    case 101:
        return gift("ui_gifticon_clover");
    case 109:
        if (!endless)
            return gift("ui_gifticon_clover");
        if (large)
            return {LARGE_ICON_MAP, "ui_gifticon_l_clover_endless_15"};
        return {"ui_gifticon_clover_15min", "ui_gifticon_clover_endless_15"};
    case 110:
        if (large)
            return {LARGE_ICON_MAP, endless ? "ui_gifticon_l_clover_endless_30" : "ui_gifticon_l_clover"};
        return gift(endless ? "ui_gifticon_clover_endless_30" : "ui_gifticon_clover");
    case 111:
        if (large)
            return {LARGE_ICON_MAP, endless ? "ui_gifticon_l_clover_endless_60" : "ui_gifticon_clover"};
        return gift(endless ? "ui_gifticon_clover_endless_60" : "ui_gifticon_clover");
    case 301:
    case 302:
    case 303:
    case 304:
        // Codes 301 to 304 and 311 to 314 are two series for the same four icons: both 302 and 312
        // become item_a-2. The 40x and 41x codes below repeat this with three icons.
        return gift("ui_gifticon_item_a-" + std::to_string(commodityId - 300));
    case 311:
    case 312:
    case 313:
    case 314:
        return gift("ui_gifticon_item_a-" + std::to_string(commodityId - 310));
    case 401:
    case 402:
    case 403:
        return gift("ui_gifticon_item_b-" + std::to_string(commodityId - 400));
    case 411:
    case 412:
    case 413:
        return gift("ui_gifticon_item_b-" + std::to_string(commodityId - 410));
    case 501:
    case 511:
        return gift("ui_gifticon_coin");
    case 502:
    case 512:
        return gift("ui_gifticon_ruby");
    case 503:
        return gift("ui_gifticon_gachapo");
    case 621:
        return gift("ui_gifticon_powerup-item");
    case 631:
    case 632:
    case 633:
        return gift("ui_gifticon_scoreup_item_" + std::to_string(commodityId - 630));
    case 701:
        return gift("ui_gifticon_key");
    case 920:
        return {"ui_pomukatu_ticket", "ui_gifticon_pomukatu_ticket"};
    case 2101:
        return gift("ui_gifticon_clear_ticket");
    case 2200:
        return {"ui_fes_bonusmax_drink", "ui_gifticon_fes_bonusmax_drink"};
    case 6000:
        return gift("ui_gifticon_ticket");
    case 6010:
        return gift(endless ? "ui_gifticon_ticket_endless_30" : "ui_gifticon_ticket");
    case 6011:
        return gift(endless ? "ui_gifticon_ticket_endless_60" : "ui_gifticon_ticket");
    case 7000:
        return {SUGOROKU_MAP, "ui_sugoroku_dice_normal_s"};
    case 7001:
    case 7002:
    case 7003:
    case 7004:
    case 7005:
    case 7006:
        return {SUGOROKU_MAP, "ui_sugoroku_dice_sp_" + std::to_string(commodityId - 7000) + "_s"};
    case 7010:
        return {SUGOROKU_MAP, "ui_icon_sugoroku_point"};
    case 7100:
        return {SUGOROKU_MAP, "ui_sugoroku_fanfare"};
    case 270001:
        return gift("ui_gifticon_eventpoint");
    default:
        // Both bounds are exclusive, so 30000 falls through to the empty result here. 40000 does
        // enter the helper, which refuses it for its kind of 0.
        if (commodityId > 30000 && commodityId < 50000)
            return freeItemCell(commodityId, large);
        return {};
    }
}

// The sprite of a title medal, or null when its frame is not loaded.
engine::Sprite* medalSprite(int titleId)
{
    // The title id is padded to four digits, so title 7 looks for "ui_medal_0007.png".
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(partName("ui_medal_%04d.png", titleId));
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

// A profile picture with an image, or null (the picture icon gives an empty sprite for a missing frame).
engine::Sprite* profilePicture(int pictureId, int kind)
{
    // A sprite without a texture counts as no picture, so the caller can tell that the icon
    // failed. profilePictureNode below skips this test and passes the empty sprite on.
    engine::Sprite* sprite = PictureIconSprite::createProfilePictureSprite(pictureId, kind);
    return sprite && sprite->getTexture() ? sprite : nullptr;
}

// Clears whatever kind of sprite an earlier call left on the part. Three names are tried because
// the new commodity may be of another kind than the last, and a leftover would be drawn along with
// the new icon.
void removeIconNodes(AnimationPlayer* player, const std::string& part)
{
    for (const char* name : {POMU_NODE, MEDAL_NODE, PICTURE_NODE})
        player->removeChildNodeByName(part, name);
}

// Characters (801), medals (1501) and pictures (1502) hang on the part as named sprites. Whether the
// kind was one of them; `made` says whether a sprite could be made.
bool addSpriteIcon(AnimationPlayer* player, const std::string& part, int commodityId, int id, float pomuScale,
                   bool& made)
{
    engine::Sprite* sprite = nullptr;
    const char* name = nullptr;
    float scale = 1.0f;
    // The return value and `made` answer different questions: 801 with id 0 returns true with
    // `made` false, while an unlisted code returns false and leaves `made` untouched. Callers
    // therefore set it beforehand.
    switch (commodityId) {
    case 801:
        sprite = id >= 1 ? Pomu::makePomuSpriteWithDirection(id, true) : nullptr;
        name = POMU_NODE;
        scale = pomuScale;
        break;
    case 1501:
        sprite = id >= 1 ? medalSprite(id) : nullptr;
        name = MEDAL_NODE;
        break;
    case 1502:
        sprite = id >= 1 ? profilePicture(id, 1) : nullptr;
        name = PICTURE_NODE;
        scale = 0.5f;
        break;
    default:
        return false;
    }
    made = sprite != nullptr;
    if (sprite) {
        sprite->setScale(scale);
        // The name given here is what removeIconNodes looks for on the next call, so a new kind of
        // sprite needs its name in that list too.
        player->addChildNodeByName(part, sprite, 0, name);
    }
    return true;
}

// Replaces the picture node of a user-icon player.
void showUserIcon(AnimationPlayer* icon, engine::Node* picture)
{
    // The old node goes before the null test, so passing null clears the icon.
    icon->removeChildByName(USER_ICON_NODE, true);
    if (!picture)
        return;
    picture->setName(USER_ICON_NODE);
    icon->addChild(picture);
}

engine::Node* profilePictureNode(int pictureId, int kind)
{
    return PictureIconSprite::createProfilePictureSprite(pictureId, kind);
}

// Moves a piece into a part sprite as its "pomu" child.
void attachPiece(engine::Node* sprite, engine::Node* piece)
{
    if (!sprite || !piece)
        return;
    // The reference keeps the piece alive between leaving its old parent and joining the sprite,
    // as the parent may hold the last count. Removal without cleanup leaves the piece's running
    // actions and schedules in place.
    engine::RefPtr<engine::Node> keep(piece);
    if (piece->getParent())
        piece->removeFromParentAndCleanup(false);
    piece->setCascadeOpacityEnabled(true);
    sprite->addChild(piece, 0, POMU_NODE);
}

// `first` goes into the part name as given, while `second` counts from 0 and is shifted by one:
// first 1, second 0 addresses "mission_sub_null_1_1". Callers test the result for null before use.
AnimationPlayer* missionSlot(AnimationPlayer* player, int first, int second)
{
    return nestedPlayer(player, partName("mission_sub_null_%d_%d", first, second + 1));
}

void showMissionCount(AnimationPlayer* slot, int count)
{
    AnimationPartSprite* part = slot->spriteOfPart("num_mission_1");
    if (!part)
        return;
    // The old number goes first, so a repeated call replaces the digits; if no new cell can be
    // made, the part is left without a number.
    part->removeChildByName(NUMBER_NODE, true);
    if (NumberSpriteCell* cell =
            CommonUtil::MakeNumberSpriteCell(CommonUtil::NUMBER_CELL_STYLE_MISSION, count))
        part->addChild(cell, 0, NUMBER_NODE);
}

// Shared by the two change animations. The old piece leaves "ch_dummy" before the animation
// starts, and the new one goes on "ch_anm"; a null target is allowed and hangs nothing.
void playSlotChange(AnimationPlayer* slot, const char* animation, PomuBase* target)
{
    slot->removeChildNodeByName("ch_dummy", POMU_NODE);
    // The qualified name calls the ss::Player version directly, without virtual dispatch, so any
    // override in AnimationPlayer is passed over.
    slot->ss::Player::play(animation, 1);
    slot->setPartVisible("ch_anm_mission_ch_sub_change_1", false);
    attachPiece(slot->spriteOfPart("ch_anm"), target);
}

} // namespace

// --- Item and gift icons ---

bool CommonUtil::changeItemIcon(AnimationPlayer* player, const std::string& part, int commodityId, int id,
                                bool endless, bool smallPomu, bool large)
{
    // Three ways are tried in turn: a named sprite, the gardening icon, and a cell from the
    // lookup. The return value equals the visibility given to the part, so false also means that
    // the part is now hidden; a null player returns false with nothing touched.
    if (!player)
        return false;
    removeIconNodes(player, part);
    bool shown = false;
    bool made = false;
    if (addSpriteIcon(player, part, commodityId, id, smallPomu ? 0.6f : 1.0f, made)) {
        // Counted as set even without a sprite (an id below 1).
        shown = true;
    } else if (commodityId == 1101) {
        shown = UIManager::changeGardeningMaterialIcon(player, part, id);
    } else {
        const IconCell icon = itemIconCell(commodityId, endless, large);
        // The empty test must stand first: it keeps a null map from reaching setPartCell. A known
        // cell can still fail there, and then the part is hidden as for an unknown commodity.
        shown = !icon.empty() && player->setPartCell(part, icon.map, icon.cell);
    }
    player->setPartVisible(part, shown);
    return shown;
}

// Fills a gift cell with its amount and icon, using the same helpers as changeItemIcon. An amount
// of 0 or less leaves the digit cell as it was.
void CommonUtil::changeGiftIcon(AnimationPlayer* player, int commodityId, int amount, int id)
{
    if (!player)
        return;
    static const char ICON_PART[] = "ui_gifticon_dummy";
    player->setPartVisible("num_gift", false);
    if (amount > 0) {
        if (AnimationPartSprite* digits = player->spriteOfPart("num_gift_1")) {
            // An earlier cell is reused and given the new number. With no child of that name the
            // cast yields null and a new cell is made, so repeated calls do not stack digits.
            if (auto* cell = dynamic_cast<NumberSpriteCell*>(digits->getChildByName("amount")))
                cell->setNumber(amount);
            else if (NumberSpriteCell* made = MakeNumberSpriteCell(NUMBER_CELL_STYLE_GIFT, amount))
                digits->addChild(made, 0, "amount");
        }
    }
    removeIconNodes(player, ICON_PART);
    player->changeNullPart("ui_usericon_dummy");
    bool shown = false;
    // `shown` is passed as the `made` result, which is how a failed sprite hides the part: a medal
    // with id 0 is handled by this branch, yet `shown` stays false.
    if (addSpriteIcon(player, ICON_PART, commodityId, id, 1.0f, shown)) {
        // Here a character, medal or picture that cannot be made leaves the cell empty.
    } else if (commodityId == 1101) {
        shown = UIManager::changeGardeningMaterialIcon(player, ICON_PART, id);
    } else {
        // Gifts ask for the endless form at normal size, so 6010 shows
        // "ui_gifticon_ticket_endless_30". Codes 801, 1101, 1501 and 1502 were taken by the
        // branches above and do not get this far.
        shown = changeItemIcon(player, ICON_PART, commodityId, id, true, false, false);
    }
    player->setPartVisible(ICON_PART, shown);
    player->animeResume();
}

// --- Pictures and medals ---

void CommonUtil::changeUserIconCell(AnimationPlayer* player, const std::string& cell)
{
    AnimationPlayer* icon = nestedPlayer(player, "set_usericon_usericon_2");
    if (!icon)
        return;
    icon->setPartVisible("ui_usericon_dummy", true);
    icon->setPartCell("ui_usericon_dummy", "ui_user", cell);
}

// Picture id 0 means no change: the picture already shown stays, rather than being cleared.
void CommonUtil::setPicture(AnimationPlayer* player, int pictureId, int kind)
{
    if (pictureId == 0)
        return;
    if (AnimationPlayer* icon = nestedPlayer(player, "set_usericon_usericon_2"))
        showUserIcon(icon, profilePictureNode(pictureId, kind));
}

// My own icon sits in part _1 and another player's in part _2. FACEBOOK_FLG_LOOK_UP leaves the
// choice between outside and profile picture to the stored friend data.
void CommonUtil::setPicture(AnimationPlayer* player, const SimplePlayerData* summary,
                            const std::function<void(bool)>& completion)
{
    if (!summary) {
        if (completion)
            completion(false);
        return;
    }
    const bool mine = GameManager::getInstance()->isMyPlayerId(summary->getPlayerId());
    setPicture(player, summary, mine ? "set_usericon_usericon_1" : "set_usericon_usericon_2", completion,
               FriendInfo::FACEBOOK_FLG_LOOK_UP);
}

void CommonUtil::setPicture(AnimationPlayer* player, const SimplePlayerData* summary, const std::string& part,
                            const std::function<void(bool)>& completion, int externalPicture)
{
    if (!summary) {
        if (completion)
            completion(false);
        return;
    }
    setPicture(player, summary->getPlayerId(), summary->getPictureId(), summary->getPictureIdFlg(),
               summary->getTitleId(), part, completion, externalPicture, true);
}

// Does the work for the two overloads above that take a summary. The completion may be empty. It
// hears the result of the load for an outside picture, and true for a profile picture without a
// look at the sprite.
void CommonUtil::setPicture(AnimationPlayer* player, const std::string& playerId, int pictureId,
                            int pictureKind, int titleId, const std::string& part,
                            const std::function<void(bool)>& completion, int externalPicture, bool showMedal)
{
    AnimationPlayer* icon = nestedPlayer(player, part);
    if (!icon) {
        // Nothing to show it in; the caller still hears once.
        if (completion)
            completion(false);
        return;
    }
    const FriendData* friendData = FriendInfo::getInstance()->getFriendData(playerId);
    // Settles which kind of picture to use. Without friend data there is nothing to load from, so
    // even a caller's FACEBOOK_FLG_ON becomes OFF; with it, LOOK_UP is replaced by the friend's
    // own flag and an explicit ON or OFF stands.
    int flag = externalPicture;
    if (!friendData)
        flag = FriendInfo::FACEBOOK_FLG_OFF;
    else if (flag == FriendInfo::FACEBOOK_FLG_LOOK_UP)
        flag = friendData->getFacebookFlg();

    if (flag == FriendInfo::FACEBOOK_FLG_ON) {
        PictureIconSprite* picture = PictureIconSprite::create();
        // The picture is attached before loading starts, so the icon holds it, and an answer that
        // comes at once finds it in place to be replaced.
        showUserIcon(icon, picture);
        if (picture) {
            // Ids and completion are captured by value because the answer may arrive after this
            // method has returned. On failure the profile picture takes over in the icon, but the
            // caller is still told false.
            picture->setPicture(friendData, [icon, picture, pictureId, pictureKind, completion](bool ok) {
                if (!ok) {
                    // The icon answering is among the nodes replaced: it stays alive to the frame's end.
                    picture->retain();
                    picture->autorelease();
                    showUserIcon(icon, profilePictureNode(pictureId, pictureKind));
                }
                if (completion)
                    completion(ok);
            });
        } else if (completion) {
            completion(false);
        }
    } else {
        showUserIcon(icon, profilePictureNode(pictureId, pictureKind));
        if (completion)
            completion(true);
    }
    // The medal belongs to the outer player, not the nested icon, and does not wait for the
    // picture to load. With showMedal false an earlier medal is left alone.
    if (showMedal)
        setTitleMedal(player, titleId);
}

// Title 0 and a title without a loaded frame end alike: the old medal is removed and none takes
// its place.
void CommonUtil::setTitleMedal(AnimationPlayer* player, int titleId)
{
    if (!player)
        return;
    player->setPartVisible("ui_medal_dummy", false);
    // MEDAL_NODE serves here as the name of a part of the player; in the icon helpers the same
    // text names a child node.
    player->removeAllChildNode(MEDAL_NODE);
    if (titleId != 0) {
        if (engine::Sprite* medal = medalSprite(titleId))
            player->addChildNode(MEDAL_NODE, medal, 0);
    }
    player->animeResume();
}

// --- Names and titles ---

void CommonUtil::setUserName(AnimationPlayer* player, const std::string& name, const engine::Vec2& anchor,
                             float fontSize)
{
    setUserName(player, "systemfont_name", name, anchor, fontSize);
}

void CommonUtil::setUserName(AnimationPlayer* player, const std::string& part, const std::string& name,
                             const engine::Vec2& anchor, float fontSize)
{
    if (!player)
        return;
    // Clearing first means that a failed MakeEditBox leaves no name, rather than the previous one.
    player->removeChildNodeByName(part, "userName");
    if (engine::ui::EditBox* box = MakeEditBox(name, anchor, fontSize, NAME_COLOR))
        player->addChildNodeByName(part, box, 0, "userName");
}

// Title 0 clears the text, an id without master data shows "-" at size 18, and a known title has
// its size worked out by checkFontSize. A missing text part ends the call before anything is
// removed.
void CommonUtil::setTitleName(AnimationPlayer* player, int titleId)
{
    static const char PART[] = "systemfont_titlename";
    if (!player || !player->spriteOfPart(PART))
        return;
    player->removeChildNodeByName(PART, "titlename");
    if (titleId == 0)
        return;
    const TitleMast* title = GameInfo::getInstance()->getTitleMast(titleId);
    const std::string text = title ? title->titleName : "-";
    const float size = title ? checkFontSize(player, text, 18, "ui_dummy_systemfont_title", 10) : 18;
    if (engine::Label* label = MakeLabel(text, engine::Vec2(0, 0.5f), size, TITLE_COLOR))
        player->addChildNodeByName(PART, label, 0, "titlename");
}

// Unlike in setTitleName, title 0 is not blank: it shows defaultText, as does an unknown id. The
// size is fixed at 24 without fitting, and the label is anchored at its middle instead of its left
// edge.
void CommonUtil::setTitleNameLarge(AnimationPlayer* player, int titleId, const std::string& defaultText)
{
    static const char PART[] = "systemfont_titlename";
    if (!player || !player->spriteOfPart(PART))
        return;
    player->removeChildNodeByName(PART, "titlename");
    const TitleMast* title = titleId != 0 ? GameInfo::getInstance()->getTitleMast(titleId) : nullptr;
    if (engine::Label* label =
            MakeLabel(title ? title->titleName : defaultText, engine::Vec2(0.5f, 0.5f), 24, TITLE_COLOR))
        player->addChildNodeByName(PART, label, 0, "titlename");
}

// --- Characters ---

void CommonUtil::changePomuCell(AnimationPlayer* player, int pomuId)
{
    if (player == nullptr)
        return;
    // With no texture to be had, the part goes on showing what it had before.
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
        player->changeCellMapTexture("ch_dummy", texture);
}

void CommonUtil::setOtomoPomu(AnimationPlayer* player, const std::vector<int>& pomuIds)
{
    setOtomoPomu(player, pomuIds, "ch_dummy_%d");
}

// partFormat must hold one %d, which takes the slot number 1 to 3. The shadow parts keep their
// fixed names whatever format is given.
void CommonUtil::setOtomoPomu(AnimationPlayer* player, const std::vector<int>& pomuIds,
                              const char* partFormat)
{
    if (!player || !partFormat)
        return;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string part = partName(partFormat, slot);
        const std::string shadow = partName("ch_shadow_%d", slot);
        // Short lists are padded with 0 and entries after the third are ignored. For {12, 0} slot
        // 1 shows character 12, slot 2 is hidden for its 0, and slot 3 is hidden because the list
        // has ended. The size test comes first to keep the index in range.
        const int pomuId =
            static_cast<size_t>(slot) <= pomuIds.size() ? pomuIds[static_cast<size_t>(slot - 1)] : 0;
        // Done for hidden slots too, so that a slot filled again later starts without its former
        // character.
        player->removeChildNodeByName(part, POMU_NODE);
        if (pomuId <= 0) {
            player->setPartVisible(part, false);
            player->setPartVisible(shadow, false);
            continue;
        }
        player->setPartVisible(part, true);
        player->setPartVisible(shadow, true);
        if (!player->getNullPartSprite(part))
            continue;
        if (engine::Sprite* sprite = Pomu::makePomuSpriteWithDirection(pomuId, false))
            player->addChildNodeByName(part, sprite, 0, POMU_NODE);
    }
}

void CommonUtil::setPomuName(AnimationPlayer* player, int pomuId)
{
    setPomuName(player, PomuInfo::getInstance()->GetPomuMast(pomuId), "ui_dummy_systemfont_name1");
}

void CommonUtil::setPomuName(AnimationPlayer* player, const PomuMast* pomu, const std::string& fittingPart)
{
    if (!player || !pomu)
        return;
    // Cleared after the null tests, so a null argument keeps the names shown, while a valid one
    // replaces both lines.
    player->removeAllChildNode("systemfont_name_1");
    player->removeAllChildNode("systemfont_name_2");
    const float size = checkFontSize(player, pomu->pomuName, 28, fittingPart, 10);
    if (engine::Label* name = MakeLabel(pomu->pomuName, engine::Vec2(0.5f, 0.5f), size, NAME_COLOR))
        player->addChildNode("systemfont_name_1", name, 0);
    if (engine::Label* second = MakeLabel(pomu->productionName, engine::Vec2(0.5f, 0.5f), 18, NAME_COLOR))
        player->addChildNode("systemfont_name_2", second, 0);
}

// --- Mission slots of the header ---

void CommonUtil::changeMissionPomu(AnimationPlayer* player, const std::string& animation, int first,
                                   int second, PomuBase* target, int count)
{
    AnimationPlayer* slot = missionSlot(player, first, second);
    if (!slot)
        return;
    slot->ss::Player::play(animation, 0);
    // Opacity has to cascade at the parent and the slot, and attachPiece allows it at the piece,
    // since a fade stops at the first node in the chain without it.
    slot->setCascadeOpacityEnabled(true);
    if (engine::Node* parent = slot->getParent())
        parent->setCascadeOpacityEnabled(true);
    // Both holders are emptied, because the previous target may have been a large gimmick and the
    // new one an ordinary piece, or the reverse.
    slot->removeChildNodeByName("ch_dummy", POMU_NODE);
    slot->removeChildNodeByName("gi_big_dummy", POMU_NODE);
    if (target) {
        if (target->isLargeGimmick() || target->is3SquaresGimmick() || target->is2SquaresGimmick()) {
            slot->changeNullPart("ch_dummy");
            attachPiece(slot->spriteOfPart("gi_big_dummy"), target);
        } else {
            attachPiece(slot->getNullPartSprite("ch_dummy"), target);
        }
    }
    // Runs for a null target as well, so a slot can lose its piece and still show a number.
    showMissionCount(slot, count);
}

// Animated counterpart of changeMissionPomu: the target goes on "ch_anm" without a test for large
// gimmicks, and the count is replaced at once, not when the animation ends.
void CommonUtil::playChangeMissionPomu(AnimationPlayer* player, int first, int second, PomuBase* target,
                                       int count)
{
    AnimationPlayer* slot = missionSlot(player, first, second);
    if (!slot)
        return;
    playSlotChange(slot, "sub_normal/sub_normal_change", target);
    showMissionCount(slot, count);
}

void CommonUtil::changeMissionPomulingPomu(AnimationPlayer* player, const std::string& animation, int first,
                                           int second, PomuBase* target)
{
    AnimationPlayer* slot = missionSlot(player, first, second);
    if (!slot)
        return;
    slot->ss::Player::play(animation, 1);
    // Without this part the target is left where it was, under its old parent.
    if (AnimationPartSprite* part = slot->spriteOfPart("ch_dummy")) {
        part->removeChildByName(POMU_NODE, true);
        attachPiece(part, target);
    }
}

void CommonUtil::playChangeMissionPomulingPomu(AnimationPlayer* player, int first, int second,
                                               PomuBase* target)
{
    if (AnimationPlayer* slot = missionSlot(player, first, second))
        playSlotChange(slot, "sub_goal/sub_goal_change", target);
}

// Slot 1 uses the first dummy part; any other number uses the second.
void CommonUtil::changeMissionBoss(AnimationPlayer* player, PomuBoss* boss, int slot)
{
    if (!player || !boss)
        return;
    boss->playHeaderPomuStop();
    boss->setCascadeOpacityEnabled(true);
    const char* part = slot == 1 ? "ui_dummy_boss" : "ui_dummy_boss_2";
    player->removeAllChildNode(part);
    AnimationPartSprite* sprite = player->getNullPartSprite(part);
    if (!sprite)
        return;
    engine::RefPtr<engine::Node> keep(boss);
    if (boss->getParent())
        boss->removeFromParentAndCleanup(false);
    sprite->addChild(boss);
}

// --- Screen covers ---

namespace {

// A cover sprite of "ui_cover.plist", or null when its frame cannot be had.
engine::Sprite* coverSprite(const char* frame)
{
    // The plist is loaded on first need: if the frame is already cached, the file is not touched.
    // The second lookup covers a plist that failed to load or lacks the frame.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->getSpriteFrameByName(frame))
        frames->addSpriteFramesWithFile("ui_cover.plist");
    return frames->getSpriteFrameByName(frame) ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
}

} // namespace

// Covers the strips left and right of the layout; a vertical gap ends the call, that case being
// left to drawOutOfScreenMovie. The sprites are unnamed and each call adds new ones, so call it
// once per node.
void CommonUtil::drawOutOfScreen(engine::Node* node)
{
    const engine::Vec2 gap = GameApplication::getDesignResolutionGapPosition();
    if (!node || gap.y != 0)
        return;
    const engine::Size layout = GameApplication::getGameLayoutSize();
    if (engine::Sprite* left = coverSprite("ui_cover_l.png")) {
        // Anchored at its right edge on gap.x, the cover reaches leftwards from the layout. Half
        // its height as y puts its lower edge at 0.
        left->setAnchorPoint(engine::Vec2(1, 0.5f));
        left->setPosition(gap.x, left->getContentSize().height / 2);
        node->addChild(left, 1000);
    }
    if (engine::Sprite* right = coverSprite("ui_cover_r.png")) {
        right->setAnchorPoint(engine::Vec2(0, 0.5f));
        // With a gap of 100 and a layout 640 wide, the left edge sits at 740 and the cover runs
        // outwards from there.
        right->setPosition(gap.x + layout.width, right->getContentSize().height / 2);
        node->addChild(right, 1000);
    }
}

// Acts when there is no sideways gap. With both gaps 0, this method and drawOutOfScreen both add
// covers, which then lie just outside the layout. The covers here take the default order, not
// 1000, so siblings with a higher order are drawn over them.
void CommonUtil::drawOutOfScreenMovie(engine::Node* node)
{
    const engine::Vec2 gap = GameApplication::getDesignResolutionGapPosition();
    if (!node || gap.x != 0)
        return;
    const engine::Size layout = GameApplication::getGameLayoutSize();
    if (engine::Sprite* bottom = coverSprite("ui_cover_b.png")) {
        bottom->setAnchorPoint(engine::Vec2(0.5f, 1));
        bottom->setPosition(bottom->getContentSize().width / 2, gap.y);
        node->addChild(bottom);
    }
    if (engine::Sprite* top = coverSprite("ui_cover_t.png")) {
        top->setAnchorPoint(engine::Vec2(0.5f, 0));
        // With a gap of 80 and a layout 960 high, the lower edge sits at 1040.
        top->setPosition(top->getContentSize().width / 2, gap.y + layout.height);
        node->addChild(top);
    }
}
