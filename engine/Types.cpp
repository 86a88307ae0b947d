#include "engine/Types.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};

const AffineTransform AffineTransform::IDENTITY{};

Rect Rect::unionWithRect(const Rect& r) const
{
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& t) const
{
    AffineTransform r;
    r.a = a * t.a + b * t.c;
    r.b = a * t.b + b * t.d;
    r.c = c * t.a + d * t.c;
    r.d = c * t.b + d * t.d;
    r.tx = tx * t.a + ty * t.c + t.tx;
    r.ty = tx * t.b + ty * t.d + t.ty;
    return r;
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    if (det == 0.0f)
        return IDENTITY;
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyRect(const Rect& r) const
{
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
