#pragma once
// A node that records drawn primitives (no pixels are made): dots, lines,
// rectangles, polygons and circles in node space, with their colours.

#include "engine/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    enum class EPrimitive { DOT, LINE, SEGMENT, RECT, SOLID_RECT, POLYGON, CIRCLE, SOLID_CIRCLE };

    struct Primitive {
        EPrimitive kind;
        std::vector<Vec2> points; // node space, in drawing order
        float radius = 0;         // dots, segments and circles, in points
        Color4F fillColor{0, 0, 0, 0};
        Color4F borderColor{0, 0, 0, 0};
        float borderWidth = 0;
    };

    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    /// A line of the given half-width (radius) in points.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// Outline of the rectangle with corners origin and destination.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
    /// Outline of a circle; angle (radians) and segments are kept as given.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    /// Forgets every primitive.
    void clear() { _primitives.clear(); }

    [[nodiscard]] const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    /// Smallest node-space rectangle holding every primitive (zero when there are none).
    [[nodiscard]] Rect getPrimitivesBounds() const;

protected:
    DrawNode() = default;

private:
    void add(Primitive primitive) { _primitives.push_back(std::move(primitive)); }

    std::vector<Primitive> _primitives;
};

} // namespace engine
