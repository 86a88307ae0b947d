/*
 * Scrolls the normal map through a list of heights worked out from its content size, and compares
 * the loaded areas before and after each jump to tell what was built and released.
 */
#include "host/DemoRunMap.h"

#include "Wnd/Map/MapWndNormal.h"

#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace pomuhost {

namespace {

// Where the three-area window moves on: 400 pixels above the bottom, then every area's height.
constexpr float FIRST_STEP = 400.0f;

std::string joined(const std::vector<int>& ids)
{
    if (ids.empty())
        return "-";
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

// The ids of `of` that `in` lacks, in their order.
std::vector<int> missing(const std::vector<int>& of, const std::vector<int>& in)
{
    std::vector<int> out;
    for (int id : of)
        if (std::find(in.begin(), in.end(), id) == in.end())
            out.push_back(id);
    return out;
}

} // namespace

std::vector<std::string> walkNormalMap(MapWndNormal* map)
{
    std::vector<std::string> lines;
    engine::ui::ScrollView* view = map ? map->getScrollView() : nullptr;
    if (!view)
        return lines;
    // Content lower than the view gives 0, so the walk then stays at the bottom.
    const float top = std::max(0.0f, view->getContentSize().height - view->getViewSize().height);
    // The content is N areas high and a margin.
    const int areas = static_cast<int>(
        (view->getContentSize().height - MapWndNormal::CONTENT_MARGIN) / MapWndNormal::AREA_HEIGHT + 0.5f);
    std::vector<float> heights = {0.0f};
    // Five areas give steps 0 to 3, that is 400 and 400 plus one, two and three area heights;
    // those at or above the top are dropped, as the top is added once below.
    for (int step = 0; step + 2 <= areas; ++step) {
        const float y = FIRST_STEP + static_cast<float>(step) * MapWndNormal::AREA_HEIGHT;
        if (y < top)
            heights.push_back(y);
    }
    heights.push_back(top);
    heights.push_back(0.0f);
    for (float y : heights) {
        // Copied, so that the scroll cannot change it.
        const std::vector<int> before = map->getLoadedAreas();
        view->setContentOffset(engine::Vec2(0, -y), false);
        const std::vector<int>& after = map->getLoadedAreas();
        // With areas 1, 2, 3 before and 2, 3, 4 after, built is 4 and released is 1.
        lines.push_back("map at y " + std::to_string(static_cast<int>(y)) + ": areas " + joined(after) +
                        "; built " + joined(missing(after, before)) + "; released " +
                        joined(missing(before, after)) + "; mission area " +
                        std::to_string(map->getMissionArea()));
    }
    return lines;
}

} // namespace pomuhost
