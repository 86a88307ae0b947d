/*
 * Finds parts of an animation player by name, to touch them or to read back what they show. The
 * tap helpers work out a world point, then send a touch down and up there through the engine's
 * testing calls. The readers answer a null player or a missing part with null, false, -1 or an
 * empty value, so a test can compare without checking first. The tap helpers record a failed
 * assertion instead, which leaves the helper but lets the calling test run on.
 */
#include "support/PartTouch.h"

#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Label.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace pomutest {

engine::Vec2 buttonHitPoint(AnimationPartSprite* button)
{
    AnimationPlayer* inner = button->getPlayer();
    ss::PartState area;
    if (!inner || !inner->getPartState(area, "_hit_area"))
        return button->convertToWorldSpace(engine::Vec2(0, 0));
    ss::CustomSprite* hit = inner->getPartSprite("_hit_area");
    // The middle is taken in the hit part's own space and then converted, so the transforms above
    // it count: an area of 80 by 40 gives the local point (40, 20).
    return hit->convertToWorldSpace(engine::Vec2(area.width / 2, area.height / 2));
}

void tapPart(AnimationPlayer* player, const std::string& part)
{
    ASSERT_NE(player, nullptr) << part;
    AnimationPartSprite* button = player->spriteOfPart(part);
    ASSERT_NE(button, nullptr) << part;
    const engine::Vec2 at = buttonHitPoint(button);
    engine::testing::touchBegin(at);
    engine::testing::touchEnd(at);
}

void tapPartMovedTo(AnimationPlayer* player, const std::string& part, const engine::Vec2& world)
{
    ASSERT_NE(player, nullptr) << part;
    AnimationPartSprite* sprite = player->spriteOfPart(part);
    ASSERT_NE(sprite, nullptr) << part;
    const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    // The shift is the target minus the present place: a part at (100, 50) sent to (700, 30) moves
    // by (600, -20).
    player->movePart(part, world.x - here.x, world.y - here.y);
    // A frame has to pass for the move to reach the sprite before its world position is read
    // below.
    engine::testing::stepFrames(1);
    ASSERT_NE(sprite->getPlayer(), nullptr) << part << " is no button";
    const engine::Vec2 at = sprite->convertToWorldSpaceAR(engine::Vec2(0, 0));
    engine::testing::touchBegin(at);
    engine::testing::touchEnd(at);
    player->movePartClear(part);
    engine::testing::stepFrames(1);
}

AnimationPlayer* nestedPlayer(AnimationPlayer* player, const std::string& part)
{
    // spriteOfPart is asked first, so playerOfPart is only called for a part that has a sprite.
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

std::vector<std::string> partLabels(AnimationPlayer* player, const std::string& part)
{
    std::vector<std::string> texts;
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    for (engine::Node* child : sprite ? sprite->getChildren() : std::vector<engine::Node*>())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            texts.push_back(label->getString());
    return texts;
}

bool partVisible(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    return player && player->getPartState(state, part) && state.visible;
}

void tapRowPart(AnimationPlayer* row, const std::string& part)
{
    ASSERT_NE(row, nullptr) << part;
    AnimationPartSprite* button = row->spriteOfPart(part);
    ASSERT_NE(button, nullptr) << part;
    const engine::Vec2 at = buttonHitPoint(button) + engine::Vec2(0, 10);
    engine::testing::touchBegin(at);
    engine::testing::touchEnd(at);
    engine::testing::stepFrames(1);
}

int partNumber(AnimationPlayer* player, const std::string& part)
{
    AnimationPlayer* digits = nestedPlayer(player, part);
    auto* cell = digits ? digits->getChildByName<NumberSpriteCell*>("NumberSprite") : nullptr;
    return cell ? cell->getTargetNumber() : -1;
}

std::string partLabel(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return "";
    for (engine::Node* child : sprite->getChildren())
        if (auto* text = dynamic_cast<engine::Label*>(child))
            return text->getString();
    return "";
}

std::string partCellName(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    // A negative cell index is ruled out here, before getCell looks it up.
    if (!player || !player->getPartState(state, part) || state.cell < 0)
        return "";
    const ss::Cell* cell = player->getCell(state.cell);
    return cell ? cell->name : "";
}

} // namespace pomutest
