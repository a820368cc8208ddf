/*
 * Wraps a Bullet rigid body that belongs to a CollisionWorld from construction to destruction.
 * Loose solids get mass, drag and continuous collision; the others get mass 0, which Bullet holds
 * fixed, and stay put until place() moves them. Queries on boxes and box fields carry their points
 * into the solid's own space and are answered in closed form; other shapes, and tilted solids in
 * capsule tests, go to Bullet. Results are in world space, so local normals are turned on the way
 * out.
 */
#include "physics/Solid.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "physics/BulletShapes.h"
#include "physics/CollisionWorld.h"

namespace tessaroon {
namespace {

constexpr float aligned = 0.99999F;  ///< Cosine from which two directions count as one.
constexpr float friction = 0.7F;
constexpr float airDrag = 0.05F;
constexpr float spinDrag = 0.8F;  ///< Brings a rolling ball to rest.

btTransform frameOf(const Solid::Pose& pose) {
    return btTransform{toBullet(pose.rotation), toBullet(pose.position)};
}

const BoxField* fieldOf(const btCollisionShape& shape) {
    if (shape.getShapeType() != BoxFieldShape::type) return nullptr;
    return &static_cast<const BoxFieldShape&>(shape).field;
}

Bounds boundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return {fromBullet(min), fromBullet(max)};
}

Bounds localBounds(const btCollisionShape& shape) {
    return boundsOf(shape, btTransform::getIdentity());
}

bool isBox(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Quarter turns pass as well, since a row may lie along any axis. Two rows are enough: in a
// rotation the third is at right angles to both. The threshold allows about a quarter of a degree.
bool runsAlongAxes(const btMatrix3x3& basis) {
    const auto straight = [](const btVector3& row) {
        return std::abs(row[row.closestAxis()]) > aligned;
    };
    return straight(basis[0]) && straight(basis[1]);
}

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& tested) : probe(tested) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        // Bullet's normal points from the second object to the first, and the probe may be either.
        // Flipped where needed, it points from the solid to the probe, which is the way to push
        // the probe out.
        const float side = first->getCollisionObject() == &probe ? 1 : -1;
        if (depth > (deepest ? deepest->depth : 0))
            deepest = Overlap{depth, fromBullet(point.m_normalWorldOnB) * side};
        return 0;
    }

    const btCollisionObject& probe;
    std::optional<Overlap> deepest;
};

struct TriangleGatherer : btTriangleCallback {
    TriangleGatherer(const btTransform& placed, forms::Mesh& into) : pose(placed), mesh(into) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        mesh.push_back({fromBullet(pose * corners[0]), fromBullet(pose * corners[1]),
                        fromBullet(pose * corners[2])});
    }

    const btTransform& pose;
    forms::Mesh& mesh;
};

std::unique_ptr<btRigidBody> makeBody(btCollisionShape& shape, bool loose,
                                      Solid::Substance substance) {
    const float mass = loose ? substance.mass : 0;
    btVector3 inertia{0, 0, 0};
    if (loose) shape.calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
    body->setFriction(friction);
    // Bullet multiplies the bounce of the two sides, so a fixed side leaves it to the loose one.
    body->setRestitution(loose ? substance.bounce : 1);
    if (loose) {
        // Continuous collision sets in once a step is longer than half the thinnest side: a ball 1
        // wide gets a threshold of 0.5 and sweeps a sphere of radius 0.25.
        const Vec3 size = localBounds(shape).size();
        const float radius = std::min({size.x, size.y, size.z}) / 2;
        body->setCcdMotionThreshold(radius);
        body->setCcdSweptSphereRadius(radius / 2);
        body->setDamping(airDrag, spinDrag);
    }
    return body;
}

}  // namespace

// The members are built in the order of their declaration, so the shape exists before the body
// that points to it, and outlives it on destruction. The body gets its pose before it enters the
// world.
Solid::Solid(CollisionWorld& home, Collider& source, SolidForm form, Layer kind, const Pose& start,
             Substance substance)
    : collider(source),
      layer(kind),
      serial(home.nextSerial()),
      world(home),
      shape(makeShape(std::move(form))),
      body(makeBody(*shape, layer == Layer::Loose, substance)) {
    body->setCenterOfMassTransform(frameOf(start));
    body->setUserPointer(this);
    world.add(*this, *body);
}

Solid::~Solid() {
    world.remove(*this, *body);
}

Solid::Pose Solid::pose() const {
    return {fromBullet(body->getWorldTransform().getOrigin()), fromBullet(body->getOrientation())};
}

void Solid::place(const Pose& to) {
    // Noted at the old place and again at the new one, as the surroundings of both change.
    world.noteChange(*this);
    body->setCenterOfMassTransform(frameOf(to));
    body->activate();
    // Without this, queries made before the next step would look for the body in its old bounds.
    world.bullet().updateSingleAabb(body.get());
    world.noteChange(*this);
}

Bounds Solid::bounds() const {
    return boundsOf(*shape, body->getWorldTransform());
}

Vec3 Solid::velocity() const {
    return fromBullet(body->getLinearVelocity());
}

void Solid::drive(Vec3 newVelocity, Vec3 acceleration) {
    // Wakes the body just when something changes; a resting one that is driven with the same
    // values again stays asleep.
    if (newVelocity != velocity() || acceleration != fromBullet(body->getGravity()))
        body->activate();
    body->setLinearVelocity(toBullet(newVelocity));
    body->setGravity(toBullet(acceleration));
}

bool Solid::resting() const {
    return !body->isActive();
}

Vec3 Solid::toLocal(Vec3 point) const {
    return fromBullet(body->getWorldTransform().invXform(toBullet(point)));
}

Vec3 Solid::toWorld(Vec3 point) const {
    return fromBullet(body->getWorldTransform() * toBullet(point));
}

Vec3 Solid::turned(Vec3 direction) const {
    return fromBullet(body->getWorldTransform().getBasis() * toBullet(direction));
}

// Boxes are tested in closed form: Bullet's iterative tests are some millimetres off, which would
// make the view tremble, and are slow deep inside a large trigger.
std::optional<Crossing> Solid::firstCrossing(Vec3 from, Vec3 to) const {
    if (const BoxField* field = fieldOf(*shape); field || isBox(*shape)) {
        auto found = field ? field->firstCrossing(toLocal(from), toLocal(to))
                           : crossing(localBounds(*shape), toLocal(from), toLocal(to));
        if (found) found->normal = turned(found->normal);
        return found;
    }
    // A line that starts inside a convex shape finds nothing; a probe of a millimetre tells.
    if (shape->isConvex() && deepestOverlap({from, 0.001F})) return {};
    const btTransform start = frameOf({from});
    const btTransform end = frameOf({to});
    btCollisionWorld::ClosestRayResultCallback result{start.getOrigin(), end.getOrigin()};
    btCollisionWorld::rayTestSingle(start, end, body.get(), shape.get(), body->getWorldTransform(),
                                    result);
    if (!result.hasHit()) return {};
    return Crossing{result.m_closestHitFraction, fromBullet(result.m_hitNormalWorld.normalized())};
}

std::optional<Overlap> Solid::deepestOverlap(const Capsule& capsule) const {
    const BoxField* field = fieldOf(*shape);
    // Capsules stand upright, so the closed form holds for solids that are turned about the
    // vertical at most; tilted ones go to Bullet.
    if ((field || isBox(*shape)) && turned(axes::up).y > aligned) {
        const Capsule local{toLocal(capsule.center), capsule.radius, capsule.halfCore};
        auto found = field ? field->deepestOverlap(local) : overlap(localBounds(*shape), local);
        if (found) found->normal = turned(found->normal);
        return found;
    }
    // Bullet measures the height between the centres of the two caps, hence twice halfCore.
    btCapsuleShape probeShape{capsule.radius, 2 * capsule.halfCore};
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(frameOf({capsule.center}));
    DeepestContact contact{probe};
    world.bullet().contactPairTest(&probe, body.get(), contact);
    return contact.deepest;
}

void Solid::outline(const Bounds& region, forms::Blocks& boxes, forms::Mesh& triangles) const {
    const btTransform& placed = body->getWorldTransform();
    const auto addBox = [&](const Bounds& box) {
        if (runsAlongAxes(placed.getBasis())) {
            // A turn can swap the corners: half a turn about the vertical takes (1, 1, 1) to (-1,
            // 1, -1), so neither can be taken for the lower one.
            boxes.push_back(Bounds::between(toWorld(box.min), toWorld(box.max)));
            return;
        }
        for (const auto& [a, b, c] : facesOf(box))
            triangles.push_back({toWorld(a), toWorld(b), toWorld(c)});
    };
    btVector3 min;
    btVector3 max;
    // Brought into the solid's space, the region becomes the box around its turned self, so a
    // turned solid may add some boxes or triangles from just outside it.
    btTransformAabb(toBullet(region.min), toBullet(region.max), 0, placed.inverse(), min, max);
    if (const BoxField* field = fieldOf(*shape)) {
        field->forEachIn({fromBullet(min), fromBullet(max)}, addBox);
    } else if (shape->isConcave()) {
        TriangleGatherer gatherer{placed, triangles};
        static_cast<const btConcaveShape&>(*shape).processAllTriangles(&gatherer, min, max);
    } else {
        // A convex shape, box or not, goes in whole as its bounding box.
        addBox(localBounds(*shape));
    }
}

}  // namespace tessaroon
