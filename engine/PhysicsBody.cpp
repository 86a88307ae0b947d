/*
 * Holds a body's shapes and settings on its own and mirrors them into a Box2D body while its node
 * is in a scene with a physics world. The factories convert pixels to metres and reject unusable
 * sizes by returning null. When the node enters, onNodeEnter asks the world to add the body, and
 * createSolverBody fills the solver body with fixtures scaled like the node. Setters store their
 * value and also pass it on if a solver body exists, so settings made earlier take effect later.
 * destroySolverBody saves the velocity for the next solver body.
 */
#include "engine/PhysicsBody.h"

#include "engine/Node.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

namespace {

// Box2D works in metres and nodes in pixels; positions and velocities cross over by the same
// ratio.
b2Vec2 toMetres(const Vec2& pixels)
{
    return b2Vec2(pixels.x / PhysicsWorld::PTM_RATIO, pixels.y / PhysicsWorld::PTM_RATIO);
}

// False for NaN as well as infinity.
bool finite(const Vec2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Consecutive points closer than the solver's tolerance would make a degenerate edge.
std::vector<b2Vec2> distinctPoints(const std::vector<Vec2>& points)
{
    std::vector<b2Vec2> out;
    for (const Vec2& p : points) {
        if (!finite(p))
            continue;
        const b2Vec2 m = toMetres(p);
        // Compares with the last point kept, not the last one read, so many tiny steps still yield
        // a point once they add up. Squared lengths save a root.
        if (!out.empty() && b2DistanceSquared(out.back(), m) <= b2_linearSlop * b2_linearSlop)
            continue;
        out.push_back(m);
    }
    return out;
}

// The shape as the node shows it: scaled by the node's scale in the world.
std::unique_ptr<b2Shape> scaledCopy(const b2Shape& shape, float sx, float sy)
{
    // Applied to positions inside the shape too, so an offset shape keeps its place on the scaled
    // node.
    const auto scale = [sx, sy](const b2Vec2& v) { return b2Vec2(v.x * sx, v.y * sy); };
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        auto out = std::make_unique<b2CircleShape>();
        // A circle cannot become an ellipse, so it takes the mean: scales of 2 and 1 make the
        // radius 1.5 times as large.
        out->m_radius = circle.m_radius * (sx + sy) / 2;
        out->m_p = scale(circle.m_p);
        return out;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        std::vector<b2Vec2> vertices;
        for (int32 i = 0; i < polygon.m_count; ++i)
            vertices.push_back(scale(polygon.m_vertices[i]));
        auto out = std::make_unique<b2PolygonShape>();
        out->Set(vertices.data(), int32(vertices.size()));
        if (!out->Validate() || out->m_count < 3)
            return nullptr;
        return out;
    }
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        const b2Vec2 v1 = scale(edge.m_vertex1);
        const b2Vec2 v2 = scale(edge.m_vertex2);
        // An edge shrunk to within the solver's tolerance gives null, and createSolverBody then
        // leaves the shape out.
        if (b2DistanceSquared(v1, v2) <= b2_linearSlop * b2_linearSlop)
            return nullptr;
        auto out = std::make_unique<b2EdgeShape>();
        out->SetTwoSided(v1, v2);
        return out;
    }
    // The factories below build only the three kinds handled above.
    default: return nullptr;
    }
}

} // namespace

PhysicsBody::~PhysicsBody()
{
    // The world retains its bodies, so a body dying here is already out of it.
    destroySolverBody();
}

bool PhysicsBody::initShapes(std::vector<ShapeDef> shapes, bool dynamic)
{
    _shapes = std::move(shapes);
    _dynamic = dynamic;
    return true;
}

// Starts without shapes. Like the other factories it returns an autoreleased body, which the
// caller must retain or give to a node, whose setPhysicsBody retains it.
PhysicsBody* PhysicsBody::create()
{
    auto* body = new PhysicsBody();
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    // Written as a negated comparison so that a NaN radius is refused too; radius <= 0 would let
    // it through.
    if (!(radius > 0.0f) || !finite(offset))
        return nullptr;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = radius / PhysicsWorld::PTM_RATIO;
    circle->m_p = toMetres(offset);
    std::vector<ShapeDef> shapes;
    shapes.push_back({std::move(circle), material});
    auto* body = new PhysicsBody();
    body->initShapes(std::move(shapes), true);
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    if (!(size.width > 0.0f) || !(size.height > 0.0f) || !finite(offset))
        return nullptr;
    auto box = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents: a width of 100 pixels is passed as 50 / PTM_RATIO.
    box->SetAsBox(size.width / 2 / PhysicsWorld::PTM_RATIO, size.height / 2 / PhysicsWorld::PTM_RATIO,
                  toMetres(offset), 0.0f);
    std::vector<ShapeDef> shapes;
    shapes.push_back({std::move(box), material});
    auto* body = new PhysicsBody();
    body->initShapes(std::move(shapes), true);
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                        const Vec2& offset)
{
    // A polygon needs three corners, and Box2D sets the upper limit.
    if (points.size() < 3 || points.size() > size_t(b2_maxPolygonVertices) || !finite(offset))
        return nullptr;
    std::vector<b2Vec2> vertices;
    // The offset is added to the points themselves, still in pixels.
    for (const Vec2& p : points)
        vertices.push_back(toMetres(Vec2(p.x + offset.x, p.y + offset.y)));
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(vertices.data(), int32(vertices.size()));
    if (!polygon->Validate() || polygon->m_count < 3)
        return nullptr;
    std::vector<ShapeDef> shapes;
    shapes.push_back({std::move(polygon), material});
    auto* body = new PhysicsBody();
    body->initShapes(std::move(shapes), true);
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset)
{
    if (!(size.width > 0.0f) || !(size.height > 0.0f) || !finite(offset))
        return nullptr;
    const float w = size.width / 2;
    const float h = size.height / 2;
    // The first corner is repeated at the end to close the loop, giving four edges. A size of 100
    // by 60 without offset runs from (-50, -30) round to (50, 30) and back.
    return createEdgeChain({Vec2(offset.x - w, offset.y - h), Vec2(offset.x + w, offset.y - h),
                            Vec2(offset.x + w, offset.y + h), Vec2(offset.x - w, offset.y + h),
                            Vec2(offset.x - w, offset.y - h)},
                           material, border);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float /*border*/)
{
    const std::vector<b2Vec2> vertices = distinctPoints(points);
    // After close and non-finite points are dropped, fewer than two leave no edge to build.
    if (vertices.size() < 2)
        return nullptr;
    // Separate two-sided edges: bodies are kept in from either side, whatever the winding.
    std::vector<ShapeDef> shapes;
    // Joins neighbours only, so 4 points make 3 edges; the chain is closed only if the caller
    // repeats the first point.
    for (size_t i = 1; i < vertices.size(); ++i) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(vertices[i - 1], vertices[i]);
        shapes.push_back({std::move(edge), material});
    }
    auto* body = new PhysicsBody();
    // Edges have no area and so no mass; the body starts as static.
    body->initShapes(std::move(shapes), false);
    body->autorelease();
    return body;
}

void PhysicsBody::setDynamic(bool dynamic)
{
    _dynamic = dynamic;
    if (_body) {
        _body->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
        // Changing the type makes Box2D recompute the mass from the fixtures, so the override has
        // to be put back.
        applyMassOverride();
    }
}

void PhysicsBody::setGravityEnable(bool enable)
{
    _gravityEnabled = enable;
    // Scales gravity for this body alone; the world's gravity stays as it is.
    if (_body)
        _body->SetGravityScale(enable ? 1.0f : 0.0f);
}

void PhysicsBody::setRotationEnable(bool enable)
{
    _rotationEnabled = enable;
    if (_body)
        _body->SetFixedRotation(!enable);
}

void PhysicsBody::setMass(float mass)
{
    // Zero, negative, NaN and infinite masses are ignored, and the former mass stays.
    if (!(mass > 0.0f) || !std::isfinite(mass))
        return;
    _massOverride = mass;
    applyMassOverride();
}

float PhysicsBody::getMass() const
{
    if (_body)
        return _body->GetMass();
    if (_massOverride > 0.0f)
        return _massOverride;
    if (!_dynamic)
        return 0.0f;
    // Without a solver body the mass is summed from the stored shapes, before any scaling by the
    // node.
    float mass = 0.0f;
    for (const ShapeDef& def : _shapes) {
        b2MassData data;
        def.shape->ComputeMass(&data, def.material.density);
        mass += data.mass;
    }
    return mass;
}

void PhysicsBody::applyMassOverride()
{
    // An override of 0 or less means none was set. A static body has no mass to override.
    if (!_body || _massOverride <= 0.0f || !_dynamic)
        return;
    b2MassData data;
    // Example: mass 2 with inertia 6 and an override of 4 becomes mass 4 with inertia 12. Applying
    // it again changes nothing, as the ratio is then 1.
    _body->GetMassData(&data);
    // Keep the shape's inertia, scaled to the new mass, so it still turns like itself.
    data.I = data.mass > 0.0f ? data.I * (_massOverride / data.mass) : data.I;
    data.mass = _massOverride;
    _body->SetMassData(&data);
}

void PhysicsBody::setVelocity(const Vec2& velocity)
{
    if (!finite(velocity))
        return;
    // Kept even without a solver body; createSolverBody starts the next one with it.
    _pendingVelocity = velocity;
    if (_body)
        _body->SetLinearVelocity(toMetres(velocity));
}

Vec2 PhysicsBody::getVelocity() const
{
    if (!_body)
        return _pendingVelocity;
    const b2Vec2 v = _body->GetLinearVelocity();
    return Vec2(v.x * PhysicsWorld::PTM_RATIO, v.y * PhysicsWorld::PTM_RATIO);
}

Vec2 PhysicsBody::getPosition() const
{
    if (_body) {
        const b2Vec2 p = _body->GetPosition();
        return Vec2(p.x * PhysicsWorld::PTM_RATIO, p.y * PhysicsWorld::PTM_RATIO);
    }
    if (!_node)
        return Vec2();
    // A node's position is in its parent's space, while the solver's is in the world's, so it is
    // converted to match.
    Node* parent = _node->getParent();
    return parent ? parent->convertToWorldSpace(_node->getPosition()) : _node->getPosition();
}

void PhysicsBody::removeFromWorld()
{
    if (_world)
        _world->removeBody(this);
}

void PhysicsBody::setNode(Node* node)
{
    if (_node == node)
        return;
    // Leaves the world first, because the solver body was built with the old node's scale. If the
    // new node is not running yet, its onEnter adds the body later.
    removeFromWorld();
    _node = node;
    if (_node && _node->isRunning())
        onNodeEnter();
}

void PhysicsBody::onNodeEnter()
{
    // A body already in a world is not added twice.
    if (!_node || _world)
        return;
    Scene* scene = _node->getScene();
    // Without a scene at the root, or with a scene that has no physics world, the body stays a
    // plain description.
    if (PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr)
        world->addBody(this);
}

void PhysicsBody::onNodeExit()
{
    removeFromWorld();
}

void PhysicsBody::createSolverBody(PhysicsWorld* world, b2Body* body)
{
    _world = world;
    _body = body;
    float sx = 1.0f;
    float sy = 1.0f;
    if (_node) {
        const AffineTransform t = _node->getNodeToWorldTransform();
        // The length of each transformed axis is its scale whatever the rotation: (0, -2) gives 2.
        // The sign is lost, so mirroring does not reach the shapes. The scale is read only here;
        // fixtures already made do not follow later changes.
        sx = std::hypot(t.a, t.b);
        sy = std::hypot(t.c, t.d);
    }
    // The tolerance absorbs rounding from rotated transforms, so unscaled nodes use the stored
    // shapes without a copy.
    const bool unscaled = std::fabs(sx - 1.0f) < 1e-6f && std::fabs(sy - 1.0f) < 1e-6f;
    for (const ShapeDef& def : _shapes) {
        std::unique_ptr<b2Shape> scaled;
        if (!unscaled) {
            scaled = scaledCopy(*def.shape, sx, sy);
            if (!scaled)
                continue; // scaled down to nothing
        }
        b2FixtureDef fixture;
        fixture.shape = scaled ? scaled.get() : def.shape.get();
        fixture.density = def.material.density;
        fixture.restitution = def.material.restitution;
        fixture.friction = def.material.friction;
        // CreateFixture clones the shape, so the scaled copy may die at the end of this round.
        _body->CreateFixture(&fixture);
    }
    _body->SetGravityScale(_gravityEnabled ? 1.0f : 0.0f);
    _body->SetFixedRotation(!_rotationEnabled);
    _body->SetLinearVelocity(toMetres(_pendingVelocity));
    // Comes last because adding fixtures and fixing the rotation both make Box2D recompute the
    // mass.
    applyMassOverride();
}

void PhysicsBody::destroySolverBody()
{
    if (_body) {
        // Read while the solver body still exists, so a node that leaves and enters again keeps
        // its speed.
        _pendingVelocity = getVelocity();
        _body->GetWorld()->DestroyBody(_body);
    }
    // With the pointers cleared, getters fall back to the stored values and a second call does
    // nothing.
    _body = nullptr;
    _world = nullptr;
}

} // namespace engine
