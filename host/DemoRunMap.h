#pragma once
// The demo run's walk over the normal world map: the map scrolled from its
// bottom to its top and back, one line a step with the areas it holds.

#include <string>
#include <vector>

class MapWndNormal;

namespace pomuhost {

/// Scrolls the map through every place its streaming moves on (the bottom, each step of the three-area
/// window, the top) and back to the bottom. One line a step:
/// "map at y <y>: areas <a, b, c>; built <ids or ->; released <ids or ->; mission area <id>".
/// Nothing for a map without its scroll view.
std::vector<std::string> walkNormalMap(MapWndNormal* map);

} // namespace pomuhost
