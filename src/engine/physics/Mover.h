#pragma once

namespace tessaroon {

class CollisionWorld;

/// Something that Physics moves in every step.
class Mover {
public:
    virtual void beforeSimulation(const CollisionWorld& world) = 0;
    virtual void afterSimulation() {}

protected:
    ~Mover() = default;
};

}  // namespace tessaroon
