#pragma once
// Part lookups the CommonUtil sources share: part names from the game's "%d"
// formats and the nested players of instance parts, found without making any.

#include "UI/Player/AnimationPlayer.h"

#include <cstdio>
#include <string>

namespace commonutil {

/// A part name of a format with one "%d".
inline std::string partName(const char* format, int value)
{
    char name[160];
    std::snprintf(name, sizeof name, format, value);
    return name;
}

/// A part name of a format with two "%d".
inline std::string partName(const char* format, int first, int second)
{
    char name[160];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}

/// The nested player of an instance part, or null (none is made).
inline AnimationPlayer* nestedPlayer(AnimationPlayer* player, const std::string& part)
{
    if (!player)
        return nullptr;
    AnimationPartSprite* sprite = player->spriteOfPart(part);
    return sprite ? sprite->getPlayer() : nullptr;
}

/// Whether the player's current animation has the part.
inline bool hasPart(AnimationPlayer* player, const std::string& part)
{
    return player && player->indexOfPart(part) >= 0;
}

} // namespace commonutil
