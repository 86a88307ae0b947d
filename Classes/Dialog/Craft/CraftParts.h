#pragma once
// What the craft screens do alike on their animation parts: the nested player
// of a part, the running craft event's item and deliverable pictures on a
// player's cell maps, and a label in the middle of a part.

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <string>

namespace craftparts {

/// The nested player of a part, made when the part has none (null without the player or the part).
inline AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player ? player->playerOfPart(part) : nullptr;
}

/// The craft items' picture on the cell map "ui_dummy_craft_it" of the player.
inline void showItemTexture(AnimationPlayer* player)
{
    engine::Texture2D* items = player ? ResourcesManager::getInstance()->getCraftItTexture() : nullptr;
    if (items)
        player->changeCellMapTexture("ui_dummy_craft_it", items);
}

/// The deliverables' picture on the cell map "ui_dummy_craft_cr" of the player.
inline void showDeliverableTexture(AnimationPlayer* player)
{
    engine::Texture2D* deliverables = player ? ResourcesManager::getInstance()->getCraftCrTexture() : nullptr;
    if (deliverables)
        player->changeCellMapTexture("ui_dummy_craft_cr", deliverables);
}

/// A label of the text centred on a part (nothing without the part); the label, or null.
inline engine::Label* putLabel(AnimationPlayer* player, const std::string& part, const std::string& text, float size,
                               const engine::Color3B& color)
{
    // The dojo's certificates centre their texts the same way.
    return DojoRankParts::putLabel(player, part, text, size, color);
}

} // namespace craftparts
