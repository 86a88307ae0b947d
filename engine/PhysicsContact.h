#pragma once
// Two bodies that started touching during a physics step.

namespace engine {

class PhysicsBody;

class PhysicsContact {
public:
    PhysicsContact(PhysicsBody* bodyA, PhysicsBody* bodyB) : _bodyA(bodyA), _bodyB(bodyB) {}

    /// The bodies in contact; valid during the callback only.
    [[nodiscard]] PhysicsBody* getBodyA() const { return _bodyA; }
    [[nodiscard]] PhysicsBody* getBodyB() const { return _bodyB; }

private:
    PhysicsBody* _bodyA;
    PhysicsBody* _bodyB;
};

} // namespace engine
