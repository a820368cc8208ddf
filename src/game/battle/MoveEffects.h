#pragma once

#include <map>
#include <string>

#include "base/Math.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

struct MoveRow;

/// Shows what a move sends across the stage and what it leaves on its target. It stands on the
/// rack, beside the AudioSource that it plays on.
class MoveEffects : public Component {
public:
    /// How one element or one move looks. Its prefabs destroy themselves.
    struct Effect {
        Prefab flight;    ///< From the attacker along +Z; none for a blow at close quarters.
        Prefab burst;     ///< On the target, seen from -Z.
        SoundClip sound;  ///< For a move whose row has none.

        static void describe(Schema<Effect>& schema);
    };

    /// By the name of a move or else of its element.
    std::map<std::string, Effect> effects;

    static void describe(Schema<MoveEffects>& schema);

    void show(const MoveRow& move, bool lunging, Object& attacker, Object& target);

private:
    void validate(Faults& faults) const override;

    const Effect* effectOf(const MoveRow& move) const;
    Routine play(Effect effect, Seconds windUp, Handle<Object> attacker, Vec3 aim);
    void launch(const Prefab& flight, Vec3 from, Vec3 aim);
};

}  // namespace tessaroon
