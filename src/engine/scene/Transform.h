#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Where an object stands, how it is turned and how large it is. Every object has one.
/// Without "local" in its name, a value is in world space.
class Transform : public Component {
public:
    static void describe(Schema<Transform>& schema);

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    Vec3 forward() const { return rotation() * axes::forward; }
    Vec3 right() const { return rotation() * axes::right; }
    Vec3 up() const { return rotation() * axes::up; }

    /// Takes the position and the rotation of another.
    void placeAt(const Transform& spot);
    /// Moves along its own axes.
    void moveBy(Vec3 step);
    /// Turns about its own axes.
    void turnBy(Vec3 degrees);
    void lookAt(Vec3 point);
    /// Looks at a point without tilting.
    void turnTo(Vec3 point);

    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    Mat4 matrix() const;
    /// The matrix to draw with: what moves in steps is shown between its last two places.
    Mat4 drawnMatrix() const;

    /// Changes whenever this object or an ancestor moves, turns or is scaled.
    unsigned revision() const { return changes; }

private:
    friend class Object;

    struct Pose {
        Vec3 position{0};
        Quat rotation = noRotation;
        Vec3 scale{1};
    };

    /// What a value was before the step that last changed it.
    template <class Value>
    struct Before {
        Value value{};
        std::int64_t step = -1;

        void note(const Value& current, const Clock& clock);
    };

    const Transform* parent() const;
    const Pose& world() const;
    void markChanged();

    Pose local;
    Before<Vec3> positionBefore;
    Before<Quat> rotationBefore;
    mutable Pose cached;
    mutable bool stale = true;
    unsigned changes = 0;
};

}  // namespace tessaroon
