#pragma once
// Touches on the parts of a player, the way a finger reaches them: through the
// engine's dispatcher, at the middle of a button's hit area.

#include "engine/Types.h"

#include <string>
#include <vector>

class AnimationPartSprite;
class AnimationPlayer;

namespace pomutest {

/// The middle of the button's "_hit_area" in world space; the part's own origin when it has none.
[[nodiscard]] engine::Vec2 buttonHitPoint(AnimationPartSprite* button);
/// Taps the button part of the player (a failed check when either is missing).
void tapPart(AnimationPlayer* player, const std::string& part);
/// Moves the button part to a world point of its own (placeholder parts all sit at their player's origin),
/// taps it there through the dispatcher and puts it back, a frame stepped after each.
void tapPartMovedTo(AnimationPlayer* player, const std::string& part, const engine::Vec2& world);
/// Taps a row button of a list in place, just above its hit point: a placeholder row's buttons stand on the
/// row's lower edge, which the row below shares.
void tapRowPart(AnimationPlayer* row, const std::string& part);
/// The nested player of a part, or null.
[[nodiscard]] AnimationPlayer* nestedPlayer(AnimationPlayer* player, const std::string& part);
/// The texts of the labels hung on a part, in child order (none for a missing part).
[[nodiscard]] std::vector<std::string> partLabels(AnimationPlayer* player, const std::string& part);
/// Whether the part shows in the player's current frame.
[[nodiscard]] bool partVisible(AnimationPlayer* player, const std::string& part);
/// The number a part's number cell shows, -1 without one.
[[nodiscard]] int partNumber(AnimationPlayer* player, const std::string& part);
/// The text of the first label hung on a part, empty without one.
[[nodiscard]] std::string partLabel(AnimationPlayer* player, const std::string& part);
/// The name of the cell a part shows, empty for its own.
[[nodiscard]] std::string partCellName(AnimationPlayer* player, const std::string& part);

} // namespace pomutest
