#pragma once
// What the demo run's legs between map kinds share: the running scene and map
// window, whether a map takes taps, the dialogs a map shows and the taps a
// finger makes.

#include <string>

class AnimationPlayer;
class BaseDialog;
class MapBaseWnd;

namespace engine {
class Node;
}

namespace pomuhost::maplegs {

/// The running scene's name, empty without one.
[[nodiscard]] std::string sceneName();
/// The running scene's map window, or null.
[[nodiscard]] MapBaseWnd* runningMap();
/// Whether the map has opened and takes taps.
[[nodiscard]] bool ready(MapBaseWnd* map);
/// The first dialog under a node, depth first, or null.
[[nodiscard]] BaseDialog* dialogIn(engine::Node* root);
/// The node's class name.
[[nodiscard]] std::string typeName(const engine::Node& node);
/// Runs a button part's tap as a finger on it would; false when the part is no button.
bool press(AnimationPlayer* player, const std::string& part);

} // namespace pomuhost::maplegs
