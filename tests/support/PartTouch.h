#pragma once
// Touches on the parts of a player, the way a finger reaches them: through the
// engine's dispatcher, at the middle of a button's hit area.

#include "engine/Types.h"

#include <string>

class AnimationPartSprite;
class AnimationPlayer;

namespace pomutest {

/// The middle of the button's "_hit_area" in world space; the part's own origin when it has none.
[[nodiscard]] engine::Vec2 buttonHitPoint(AnimationPartSprite* button);
/// Taps the button part of the player (a failed check when either is missing).
void tapPart(AnimationPlayer* player, const std::string& part);
/// The nested player of a part, or null.
[[nodiscard]] AnimationPlayer* nestedPlayer(AnimationPlayer* player, const std::string& part);
/// Whether the part shows in the player's current frame.
[[nodiscard]] bool partVisible(AnimationPlayer* player, const std::string& part);

} // namespace pomutest
