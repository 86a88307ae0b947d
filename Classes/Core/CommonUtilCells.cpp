// Number cells, price cells and the part helpers of CommonUtil.

#include "Core/CommonUtil.h"

#include "Core/CommonUtilParts.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"

#include "engine/anim/CustomSprite.h"

#include <vector>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// The name under which a player keeps its number cell, so the next call replaces it.
const char NUMBER_CELL_NAME[] = "NumberSprite";

// One way to draw a number: the animation that carries the digit parts, the name formats of those
// parts and the settings for the cell. MakeNumberSpriteCell turns a row into a cell.
struct NumberCellStyle
{
    // Joined with motion by a slash, as in "num_set_right/num_2digit". Both are read only when
    // MakeNumberSpriteCell creates its own player; a player passed in by the caller is used in the
    // state it is in.
    const char* animation;
    const char* motion;
    // The first format handed to createWithFormat. Despite the field's name, rows such as num_page
    // put a "ui_num_b" format here.
    const char* white;
    const char* black;
    int type;
    // Becomes the format order of the cell: 1 when true, 0 when false.
    bool positionOnly;
};

// The style number is the index into this table: 0 is num_2digit, 4 is num_time_clover, 13 is
// num_prepare_stage. Moving a row or inserting one in the middle changes what existing style
// numbers draw.
const NumberCellStyle NUMBER_CELL_STYLES[] = {
    {"num_set_right", "num_2digit", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_3digit", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_9digit", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_header_coin", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_time", "num_time_clover", "ui_num_w_time_%d", "ui_num_b_time_%d", 4, true},
    {"num_set_time", "num_time_mission", "ui_num_w_time_%d", "ui_num_b_time_%d", 4, true},
    {"num_set_time", "num_time_daily", "ui_num_w_time_%d", "ui_num_b_time_%d", 4, true},
    {"num_set_time", "num_flag", "ui_num_w_time_%d", "ui_num_b_time_%d", 4, true},
    {"num_set_right", "num_login", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_login_total", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_login_gift", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_right", "num_gift", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_area", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_center", "num_prepare_stage", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 5, false},
    {"num_set_right", "num_coin", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_center", "num_mission", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 4, false},
    {"num_set_center", "num_mission_header", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 4, false},
    {"num_set_right", "num_score_header", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_center", "num_move", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 5, false},
    {"num_set_center", "num_move_2", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 5, false},
    {"num_set_right", "num_page", "ui_num_b_%d", "", 4, true},
    {"num_set_left", "num_pomu_level_1", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_level_mini", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_level_after", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_score", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_score_mini", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_score_after", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_set_left", "num_pomu_score_double", "ui_num_w_%d", "ui_num_b_%d", 4, true},
    {"num_box", "num_box_left", "ui_num_b_%d", "", 4, true},
    {"num_box", "num_box_max", "ui_num_b_%d", "", 4, true},
    {"num_box_kuji", "num_box_kuji", "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", 5, true},
    {"num_time_fes", "num_time_fes", "ui_num_w_time_%d", "ui_num_b_time_%d", 4, true},
};
// Checks the number of rows, not their order. Without it a count larger than the table would let
// styleOf read past the end.
static_assert(sizeof NUMBER_CELL_STYLES / sizeof NUMBER_CELL_STYLES[0] == CommonUtil::NUMBER_CELL_STYLE_COUNT,
              "one row per number cell style");

// The single range check for style numbers. A number outside the table gives null, and the callers
// pass that on as a null cell.
const NumberCellStyle* styleOf(int style)
{
    if (style < 0 || style >= CommonUtil::NUMBER_CELL_STYLE_COUNT)
        return nullptr;
    return &NUMBER_CELL_STYLES[style];
}

// A cell on the player's own digit parts that replaces the player's former one.
NumberSpriteCell* hangNumberCell(AnimationPlayer* player, int value, int type, const char* white,
                                 const char* black, bool positionOnly)
{
    if (!player)
        return nullptr;
    // The former cell goes before the new one is created, so if createWithFormat then fails, the
    // player is left without a number cell.
    player->removeChildByName(NUMBER_CELL_NAME, true);
    NumberSpriteCell* cell = NumberSpriteCell::createWithFormat(player, white, black);
    if (!cell)
        return nullptr;
    cell->setCellTableRow(type);
    cell->setFormatOrder(positionOnly ? 1 : 0);
    cell->setNumber(value);
    cell->addToOwnPlayer(NUMBER_CELL_NAME);
    return cell;
}

// Divides by ten until one digit is left: 1234 goes through 123 and 12 to 1 and gives 4. Any value
// below 10, zero and negatives included, gives 1.
int decimalDigits(int value)
{
    int digits = 1;
    for (long long rest = value; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

// Removes the nodes added to a player; its own part sprites stay.
void removeAddedChildren(AnimationPlayer* player)
{
    // A copy, since each removal changes the player's own child list and would upset a loop
    // running over it.
    const std::vector<engine::Node*> children = player->getChildren();
    for (engine::Node* child : children) {
        // A part sprite counts as the player's own only if its owner is this very player. A
        // CustomSprite belonging to another player is removed like any other added node.
        auto* part = dynamic_cast<ss::CustomSprite*>(child);
        if (part && part->getOwnerPlayer() == player)
            continue;
        child->removeFromParentAndCleanup(true);
    }
}

float layoutCenterY()
{
    return UIManager::getInstance()->getCenterY();
}

} // namespace

// --- Number cells ---

NumberSpriteCell* CommonUtil::SetNumberCellRight(AnimationPlayer* player, int value, int type)
{
    return hangNumberCell(player, value, type, "ui_num_w_%d", "ui_num_b_%d", true);
}

NumberSpriteCell* CommonUtil::SetNumberCellLeft(AnimationPlayer* player, int value, int type)
{
    // There is no step of its own for the left side: the same parts and formats are used, so a
    // change to SetNumberCellRight changes this one too.
    return SetNumberCellRight(player, value, type);
}

NumberSpriteCell* CommonUtil::SetNumberCellRightCraft(AnimationPlayer* player, int value, int type,
                                                      int /*unused*/)
{
    return SetNumberCellRight(player, value, type);
}

NumberSpriteCell* CommonUtil::SetNumberCellCenter(AnimationPlayer* player, int value, int type)
{
    // These part names carry the number of digits as well as the position, as in
    // "ui_num_w_2digit_1". That takes the two-number format, and format order 0 instead of 1.
    return hangNumberCell(player, value, type, "ui_num_w_%ddigit_%d", "ui_num_b_%ddigit_%d", false);
}

// The caller chooses the size of the slot: digits 3 draws in "num_set_right_num_3digit_1". Unlike
// SetPriceCell, it neither derives the size from the value nor hides the slots of other sizes.
NumberSpriteCell* CommonUtil::SetNumberCellPriceButton(AnimationPlayer* player, int digits, int value)
{
    return SetNumberCellRight(nestedPlayer(player, partName("num_set_right_num_%ddigit_1", digits)), value,
                              4);
}

// Shows a price in the slot made for its number of digits. partFormat takes that number, so 250
// with "num_shop_sale_%ddigit_1" goes into "num_shop_sale_3digit_1".
NumberSpriteCell* CommonUtil::SetPriceCell(AnimationPlayer* player, int value, const char* partFormat,
                                           int type)
{
    if (!player || !partFormat)
        return nullptr;
    // All four sizes go first; otherwise the slot of an earlier price with another number of
    // digits would stay visible beside the new one.
    HideParts(player, partFormat, 1, 4);
    int digits = 2;
    // From 10 on the digits are counted. A value such as 7 takes the one-digit slot if the layout
    // has one and the two-digit slot otherwise, while 0 goes straight to the two-digit slot.
    if (value > 9)
        digits = decimalDigits(value);
    else if (value != 0)
        digits = commonutil::hasPart(player, partName(partFormat, 1)) ? 1 : 2;
    const std::string part = partName(partFormat, digits);
    player->setPartVisible(part, true);
    return SetNumberCellRight(nestedPlayer(player, part), value, type);
}

NumberSpriteCell* CommonUtil::SetSalePriceCell(AnimationPlayer* player, int value)
{
    return SetPriceCell(player, value, "num_shop_sale_%ddigit_1", 4);
}

void CommonUtil::SetNumberCellSalePriceButton(AnimationPlayer* player, int normalPrice, int salePrice)
{
    // The two prices use different part formats, so hiding the slots of one leaves the other alone
    // and both can be seen together.
    SetPriceCell(player, normalPrice, "num_set_right_num_%ddigit_1", 4);
    SetPriceCell(player, salePrice, "num_shop_sale_%ddigit_1", 4);
}

// Only builds and sets up the cell; it isn't attached to anything yet. The caller has to do that,
// as SetNumberSpriteCell does with addToOwnPlayer and ReplacePlayerToNumberSpriteCell with
// addChild.
NumberSpriteCell* CommonUtil::MakeNumberSpriteCell(AnimationPlayer* player, int style, int value,
                                                   int minDigits)
{
    const NumberCellStyle* row = styleOf(style);
    if (!player || !row)
        return nullptr;
    NumberSpriteCell* cell = NumberSpriteCell::createWithFormat(player, row->white, row->black);
    if (!cell)
        return nullptr;
    cell->setCellTableRow(row->type);
    cell->setFormatOrder(row->positionOnly ? 1 : 0);
    cell->setMinDigits(minDigits);
    cell->setNumber(value);
    return cell;
}

NumberSpriteCell* CommonUtil::MakeNumberSpriteCell(int style, int value)
{
    // Checked before the player is created, because the row names the animation to play and an
    // unknown style should cost no player.
    const NumberCellStyle* row = styleOf(style);
    if (!row)
        return nullptr;
    AnimationPlayer* player = AnimationPlayer::create("ui_num_all");
    if (!player)
        return nullptr;
    // The qualified name calls the base class's play directly, past any version AnimationPlayer
    // has of its own. Style 0 plays "num_set_right/num_2digit".
    player->ss::Player::play(std::string(row->animation) + "/" + row->motion, 0, 0);
    // The player has no parent yet: the cell takes it as its child.
    return MakeNumberSpriteCell(player, style, value, 0);
}

NumberSpriteCell* CommonUtil::SetNumberSpriteCell(AnimationPlayer* player, int style, int value)
{
    // The player's own digit parts are used, and no former cell is removed here as hangNumberCell
    // does for its named one.
    NumberSpriteCell* cell = MakeNumberSpriteCell(player, style, value, 0);
    if (cell)
        cell->addToOwnPlayer("");
    return cell;
}

NumberSpriteCell* CommonUtil::SetNumberSpriteCell(AnimationPlayer* player, int style, ECommodity commodityId)
{
    // A commodity without a row is drawn with price 0 instead of being skipped.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    return SetNumberSpriteCell(player, style, row ? row->price : 0);
}

// Empties the nested player of a part and puts a cell there that brings its own digit player. With
// an unknown style the nested player still ends up emptied, and the result is null.
NumberSpriteCell* CommonUtil::ReplacePlayerToNumberSpriteCell(AnimationPlayer* player,
                                                              const std::string& part, int style, int value)
{
    AnimationPlayer* nested = nestedPlayer(player, part);
    if (!nested)
        return nullptr;
    removeAddedChildren(nested);
    NumberSpriteCell* cell = MakeNumberSpriteCell(style, value);
    if (cell)
        nested->addChild(cell);
    return cell;
}

// Both ends are included: "set_gift_3-%d" with 1 and 3 hides "set_gift_3-1", "set_gift_3-2" and
// "set_gift_3-3". Nothing happens when first is greater than last.
void CommonUtil::HideParts(AnimationPlayer* player, const char* format, int first, int last)
{
    if (!player || !format)
        return;
    for (int i = first; i <= last; ++i)
        player->setPartVisible(partName(format, i), false);
}

// --- Parts and references ---

void CommonUtil::ChangeRefEmpty(AnimationPlayer* player, const std::string& part, const std::string& cellMap)
{
    if (!player || !player->spriteOfPart(part))
        return;
    // A file without the empty cell still gets an empty part.
    if (!player->setPartCell(part, cellMap, "dummy_common"))
        player->changeNullPart(part);
}

void CommonUtil::ChangeRefEmpty(AnimationPlayer* player, const char* format, int first, int last,
                                const std::string& cellMap)
{
    if (!player || !format)
        return;
    for (int i = first; i <= last; ++i)
        ChangeRefEmpty(player, partName(format, i), cellMap);
}

void CommonUtil::ReplaceRef(AnimationPlayer* player, const std::string& part, engine::Node* node)
{
    // Without the part the node is not attached anywhere, so it stays with the caller.
    if (!player || !node || !player->getNullPartSprite(part))
        return;
    player->addChildNode(part, node, 0);
    player->animeResume();
}

void CommonUtil::AddChildToSprite(engine::Node* sprite, engine::Node* node)
{
    if (!sprite || !node)
        return;
    // The node's position is read as an offset from the middle of the sprite. In a 200 by 100
    // sprite, (10, -5) becomes (110, 45). The node's position is overwritten, so each call shifts
    // it by another half size.
    const engine::Size size = sprite->getContentSize();
    node->setPosition(node->getPositionX() + size.width / 2, node->getPositionY() + size.height / 2);
    sprite->addChild(node);
}

// Walks from the node up through its parents, and the first one that lies exactly at plus or minus
// the centre height decides. The comparison is exact, so a node moved even slightly off that
// height is passed over. Reaching the top, or starting from null, gives false.
bool CommonUtil::DeepCheckCenterY(const engine::Node* node)
{
    const float centerY = layoutCenterY();
    for (; node; node = node->getParent()) {
        if (node->getPositionY() == centerY)
            return true;
        if (node->getPositionY() == -centerY)
            return false;
    }
    return false;
}

void CommonUtil::AdjustDialogYforIPhoneX(const engine::Node* node, engine::Node* target,
                                         const std::string& /*part*/)
{
    // If the node or one of its parents is already at the centre height, the target must not be
    // raised a second time. Otherwise it moves up by the centre height from where it is, so
    // calling this twice on one target can raise it twice.
    if (!target || DeepCheckCenterY(node))
        return;
    target->setPositionY(target->getPositionY() + layoutCenterY());
}

void CommonUtil::AdjustDialogYforIPhoneX(const engine::Node* parent, engine::Node* dialog)
{
    AdjustDialogYforIPhoneX(parent, dialog, "");
}
