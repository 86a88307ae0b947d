#pragma once
// A rigid body of a scene's physics world, attached to the node it moves
// (Node::setPhysicsBody). Shapes are given in the node's pixels around its
// anchor point and take the node's scale in the world when the body joins the
// world of the node's scene (as the node enters it); the body leaves when the
// node exits. Only the position and angle follow the solver afterwards.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <memory>
#include <vector>

class b2Body;
class b2Shape;

namespace engine {

class Node;
class PhysicsWorld;

/// Surface of a shape: density in kg per square metre, restitution and friction 0..1.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

class PhysicsBody : public Ref {
public:
    ~PhysicsBody() override;

    /// A dynamic body with no shape.
    static PhysicsBody* create();
    /// A dynamic circle; radius and offset in pixels.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = Vec2());
    /// A dynamic box centred on the offset; size and offset in pixels.
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = Vec2());
    /// A dynamic convex polygon of 3 to 8 points in pixels; null for other counts.
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                      const Vec2& offset = Vec2());
    /// A static hollow box of four edges; size and offset in pixels. Edges have no
    /// thickness in the solver, so border width only documents the caller's intent.
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float border = 1.0f,
                                      const Vec2& offset = Vec2());
    /// A static chain of two-sided edges through the points (pixels); a last point equal
    /// to the first closes it. Null for fewer than two distinct points.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1.0f);

    /// Dynamic bodies move under gravity and contacts; others stay where their node is.
    void setDynamic(bool dynamic);
    [[nodiscard]] bool isDynamic() const { return _dynamic; }
    void setGravityEnable(bool enable);
    [[nodiscard]] bool isGravityEnabled() const { return _gravityEnabled; }
    /// Whether contacts may turn the body (and its node).
    void setRotationEnable(bool enable);
    [[nodiscard]] bool isRotationEnabled() const { return _rotationEnabled; }

    /// Mass in kg (from the shapes' areas in square metres and their densities until set).
    void setMass(float mass);
    [[nodiscard]] float getMass() const;
    /// Velocity in pixels per second.
    void setVelocity(const Vec2& velocity);
    [[nodiscard]] Vec2 getVelocity() const;

    /// Position of the body in world pixels.
    [[nodiscard]] Vec2 getPosition() const;
    /// The node the body moves, or null; not owned (the node owns the body).
    [[nodiscard]] Node* getNode() const { return _node; }
    /// The world the body is in, or null while its node is outside a physics scene.
    [[nodiscard]] PhysicsWorld* getWorld() const { return _world; }

    /// Leaves the world; the body joins again when its node next enters a physics scene.
    void removeFromWorld();

    // Called by Node: the body follows `node` (null detaches it).
    void setNode(Node* node);
    // Called by Node when it enters or leaves a scene.
    void onNodeEnter();
    void onNodeExit();

private:
    friend class PhysicsWorld;

    struct ShapeDef {
        std::unique_ptr<b2Shape> shape; // in metres, relative to the body origin
        PhysicsMaterial material;
    };

    PhysicsBody() = default;
    bool initShapes(std::vector<ShapeDef> shapes, bool dynamic);

    // World-side lifetime: the world makes and destroys the solver body.
    void createSolverBody(PhysicsWorld* world, b2Body* body);
    void destroySolverBody();
    void applyMassOverride();

    std::vector<ShapeDef> _shapes;
    Node* _node = nullptr;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    bool _dynamic = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    float _massOverride = 0.0f; // 0: from the shapes
    Vec2 _pendingVelocity;
    // Where the node was after the last sync, to notice moves made by game code.
    Vec2 _syncedPosition;
    float _syncedRotation = 0.0f;
};

} // namespace engine
