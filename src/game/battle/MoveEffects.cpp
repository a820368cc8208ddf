#include "battle/MoveEffects.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/AudioSource.h"
#include "base/Ranges.h"
#include "battle/MoveTable.h"
#include "render/Model.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

// A flight is made to cover this way in this time, and is stretched to the way that it has.
constexpr float flightLength = 3;
constexpr Seconds flightTime = 0.3s;

/// When a pose lets go of what it casts.
constexpr Seconds poseRelease = 0.38s;
/// A lunge sets off at once, and what it casts has to stay ahead of it.
constexpr Seconds lungeRelease = 0.04s;
/// When a blow at close quarters lands.
constexpr Seconds blowLands = 0.48s;

/// How far a fighter's chest lies ahead of the spot that it stands on, in blocks.
constexpr float chestAhead = 0.55F;
/// As a share of its height.
constexpr float chestHeight = 0.55F;

/// Where effects leave a fighter and where they strike it.
Vec3 chestOf(Object& fighter) {
    Model& figure = *fighter.getBelow<Model>();
    const Bounds bounds = figure.bounds();
    Vec3 chest = figure.transform().position() + figure.transform().forward() * chestAhead;
    chest.y = blend(bounds.min.y, bounds.max.y, chestHeight);
    return chest;
}

}  // namespace

void MoveEffects::Effect::describe(Schema<Effect>& schema) {
    schema.field("flight", &Effect::flight);
    schema.field("burst", &Effect::burst, required);
    schema.field("sound", &Effect::sound);
}

void MoveEffects::describe(Schema<MoveEffects>& schema) {
    schema.field("effects", &MoveEffects::effects, required);
}

const MoveEffects::Effect* MoveEffects::effectOf(const MoveRow& move) const {
    for (const std::string_view name : {move.name, elementName(move.type)}) {
        const auto found = effects.find(std::string(name));
        if (found != effects.end()) return &found->second;
    }
    return nullptr;
}

void MoveEffects::show(const MoveRow& move, bool lunging, Object& attacker, Object& target) {
    const Effect* effect = effectOf(move);
    if (!effect) return;
    Effect played = *effect;
    if (move.sound != MoveRow::Sound::None) played.sound = {};
    const Seconds release = lunging ? lungeRelease : poseRelease;
    const Seconds windUp = played.flight ? release : blowLands - flightTime;
    start(play(std::move(played), windUp, attacker, chestOf(target)));
}

Routine MoveEffects::play(Effect effect, Seconds windUp, Handle<Object> attacker, Vec3 aim) {
    co_await windUp;
    object().get<AudioSource>()->playOnce(effect.sound);
    if (effect.flight) launch(effect.flight, chestOf(*attacker), aim);
    co_await flightTime;
    scene().spawn(effect.burst, {nullptr, aim, transform().rotation()});
}

void MoveEffects::launch(const Prefab& flight, Vec3 from, Vec3 aim) {
    Transform& way = scene().spawn(flight, {nullptr, from, std::nullopt}).transform();
    way.lookAt(aim);
    way.setLocalScale({1, 1, glm::distance(from, aim) / flightLength});
}

void MoveEffects::validate(Faults& faults) const {
    for (const auto& entry : effects) {
        if (!findMove(Side::Enemy, entry.first) && ranges::count(elementNames, entry.first) == 0)
            faults.add(where(), fmt::format("{} is neither a move nor an element", entry.first));
    }
    for (const MoveRow* move : allMoves()) {
        if (move->extra != MoveRow::Extra::Flee && !effectOf(*move))
            faults.add(where(), fmt::format("{} has no effect", move->name));
    }
}

}  // namespace tessaroon
