/*
 * Each draw call packs its arguments into one Primitive and appends it through add, so the list
 * keeps call order. Outline shapes and lines get a transparent fill and a border 1 wide; dots,
 * segments and the solid shapes carry one colour as both fill and border, with border width 0.
 * getPrimitivesBounds works the box out afresh from that list on each call.
 */
#include "engine/DrawNode.h"

#include <algorithm>

namespace engine {

DrawNode* DrawNode::create()
{
    auto* node = new DrawNode();
    if (!node->init()) {
        // Deleted by hand because autorelease has not been called on it yet.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    add({EPrimitive::DOT, {position}, radius, color, color, 0});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    add({EPrimitive::LINE, {from, to}, 0, Color4F(0, 0, 0, 0), color, 1});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    add({EPrimitive::SEGMENT, {from, to}, radius, color, color, 0});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    // Corners go round the outline: (0,0) and (4,2) give (0,0), (4,0), (4,2), (0,2).
    add({EPrimitive::RECT,
         {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
         0,
         Color4F(0, 0, 0, 0),
         color,
         1});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    add({EPrimitive::SOLID_RECT,
         {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
         0,
         color,
         color,
         0});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    // Must come before the copy below, which reads count elements from the pointer.
    if (!vertices || count <= 0)
        return;
    add({EPrimitive::POLYGON, std::vector<Vec2>(vertices, vertices + count), 0, fillColor, borderColor,
         borderWidth});
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color)
{
    drawPolygon(vertices, count, color, 0, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool,
                          const Color4F& color)
{
    (void)angle;
    (void)segments;
    add({EPrimitive::CIRCLE, {center}, radius, Color4F(0, 0, 0, 0), color, 1});
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color)
{
    (void)angle;
    (void)segments;
    add({EPrimitive::SOLID_CIRCLE, {center}, radius, color, color, 0});
}

Rect DrawNode::getPrimitivesBounds() const
{
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Primitive& p : _primitives) {
        // Half the border lies outside the shape: a circle of radius 10 with border 1 reaches 10.5
        // from its centre.
        const float grow = p.radius + p.borderWidth / 2.0f;
        for (const Vec2& v : p.points) {
            // The first point sets the box, so the zeros above never stretch it to the origin.
            if (!any) {
                minX = v.x - grow, minY = v.y - grow, maxX = v.x + grow, maxY = v.y + grow;
                any = true;
                continue;
            }
            minX = std::min(minX, v.x - grow);
            minY = std::min(minY, v.y - grow);
            maxX = std::max(maxX, v.x + grow);
            maxY = std::max(maxY, v.y + grow);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

} // namespace engine
