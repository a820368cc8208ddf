/*
 * Works out an emitter's particles afresh for each picture instead of moving them along. Every
 * birth has a seed, made from the emitter's salt and its number in the stream or burst, and seed
 * and age together yield place, turn, size and colour. onFrame records in `emission` where the
 * emitter stood and whether it was on, and notes the bursts; alive looks the record up again at
 * each birth. bounds reckons a box from the same settings, and draw makes one mesh of it all.
 */
#include "render/Particles.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "base/Ranges.h"
#include "render/Bitmap.h"
#include "render/Rehearsal.h"
#include "render/WorldShader.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

// The message in onLoad spells this number out, so the two change together.
constexpr float maxAlive = 1000;
/// So far from an emitter's particles, they are not drawn.
constexpr float drawnWithin = 60;
/// Between these distances from the eye a particle dwindles away, so that none blots out the view.
constexpr float goneWithin = 0.6F;
constexpr float wholeBeyond = 4;

constexpr const char* particleShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform float glow;
out vec4 shade;

void main() {
    vec3 light = mix(lightAt(place, normal, 1.0) + 0.1, vec3(1.0 + 0.08 * normal.y), glow);
    shade = hazed(color.rgb * light, color.a, place);
    gl_Position = project(place);
})";

struct ParticleCorner {
    Vec3 place;
    Vec3 normal;
    glm::u8vec4 color;
};

/// What all emitters share on the GPU.
struct ParticleKit {
    gl::Program program = worldProgram(particleShader);
    gl::Mesh mesh{sizeof(ParticleCorner),
                  {{3, GL_FLOAT, offsetof(ParticleCorner, place)},
                   {3, GL_FLOAT, offsetof(ParticleCorner, normal)},
                   {4, GL_UNSIGNED_BYTE, offsetof(ParticleCorner, color), true}}};
};

/// Hands every emitter another number.
struct ParticleSalts {
    Random random{1};
};

template <class Value>
Value along(const std::vector<Value>& stops, float share) {
    if (stops.empty()) return {};
    const float at = share * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return blend(stops[before], stops[std::min(before + 1, stops.size() - 1)], at - std::floor(at));
}

// The braces matter: they fix the order of the three draws, which parentheses would leave to the
// compiler, and a seed has to give the same particle each time.
Vec3 inCube(Random& random) {
    return Vec3{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
}

Vec3 inBall(Random& random) {
    const Vec3 point = inCube(random);
    return point / std::max(glm::length(point), 1.0F);
}

}  // namespace

void Particles::describe(Schema<Particles>& schema) {
    schema.field("emitting", &Particles::emitting);
    schema.field("rate", &Particles::rate);
    schema.field("burst", &Particles::burst);
    schema.field("prewarm", &Particles::prewarm);
    schema.field("local", &Particles::local);
    schema.field("life", &Particles::life);
    schema.field("variety", &Particles::variety);
    schema.field("area", &Particles::area);
    schema.field("radius", &Particles::radius);
    schema.field("velocity", &Particles::velocity);
    schema.field("scatter", &Particles::scatter);
    schema.field("outwards", &Particles::outwards);
    schema.field("swirl", &Particles::swirl);
    schema.field("gravity", &Particles::gravity);
    schema.field("drag", &Particles::drag);
    schema.field("form", &Particles::form);
    schema.field("stretch", &Particles::stretch);
    schema.field("spin", &Particles::spin);
    schema.field("glow", &Particles::glow);
    schema.field("sizes", &Particles::sizes);
    schema.field("colors", &Particles::colors);
}

void Particles::onEnable() {
    Drawable::onEnable();
    began = lastFrame = clock().now();
    // The salt sits above the lowest 40 bits, which leaves those to the index of the particle, so
    // that the streams of two emitters do not share seeds.
    salt = static_cast<std::uint64_t>(service<ParticleSalts>().random.below(0, 1 << 20)) << 40U;
    bursts.clear();
    // It is often moved into place just after this, so the first frame starts the record afresh.
    emission.restart({began, transform().matrix(), false});
    revision.reset();
}

void Particles::onFrame() {
    const double now = clock().now();
    const double since = std::exchange(lastFrame, now);
    // Has to be asked before the new state is recorded, since that changes what `latest` returns.
    const bool begins = emitting && !emission.latest().on;
    if (revision == transform().revision() && emitting == emission.latest().on) return;

    const Emission::State state{now, transform().matrix(), emitting};
    // The revision is empty only on the first frame after onEnable. Restarting then keeps the jump
    // from the old place to the new one out of the record.
    if (!std::exchange(revision, transform().revision())) {
        emission.restart(state);
    } else {
        emission.record(state, since, life);
    }
    if (begins && burst > 0) {
        std::erase_if(bursts, [&](double time) { return time < now - life; });
        bursts.push_back(now);
    }
}

std::vector<Particles::Particle> Particles::alive() const {
    const double now = clock().now();
    std::vector<Particle> particles;
    if (rate > 0) {
        const double earliest = prewarm ? now - life : std::max(now - life, began);
        // Births lie on a fixed grid counted from `began`, so a particle keeps its index, and its
        // seed, from frame to frame. At a rate of 10 and a life of 2, a prewarmed emitter starts
        // with the indices -20 to 0.
        for (auto index = static_cast<std::int64_t>(std::ceil((earliest - began) * rate));
             static_cast<double>(index) <= (now - began) * rate; ++index) {
            addIfAlive(particles, began + static_cast<double>(index) / rate, salt + index);
        }
    }
    for (const double time : bursts) {
        // The time in milliseconds sets bursts apart, and the 16 bits below it have room for the
        // index, as onLoad allows no burst above 1000.
        const auto first = static_cast<std::uint64_t>(time * 1000) << 16U;
        for (int index = 0; index < burst; ++index)
            addIfAlive(particles, time, ~salt + first + index);
    }
    return particles;
}

/// How long the particle would have needed for its way without drag.
float Particles::travelTime(float age) const {
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

void Particles::addIfAlive(std::vector<Particle>& particles, double birth,
                           std::uint64_t seed) const {
    // The draws below come in a fixed order. Another one put between them would change all that
    // follow, and with them the look of every emitter.
    Random random(seed);
    const auto age = static_cast<float>(clock().now() - birth);
    const float share = std::max(age, 0.0F) / (life * (1 - random.between(0, variety)));
    // Variety only shortens a life: of 2 seconds, a draw of 0.25 leaves 1.5. Written this way
    // round, the test also drops the NaN of a life and an age of zero.
    if (!(share < 1)) return;
    const Emission::State source = emission.at(birth);
    if (!source.on) return;

    const float time = travelTime(age);
    const Vec3 spoke = fromEuler({0, random.between(0, 360), 0}) * axes::forward;
    Vec3 place = inCube(random) * area / 2.0F + spoke * (radius + outwards * time);
    place += (velocity + inBall(random) * scatter) * time;
    place = fromEuler({0, swirl * age, 0}) * place;

    const Mat4 placement = local ? transform().drawnMatrix() : source.placement;
    const float scale = glm::length(Vec3(placement[1]));
    // The fall follows the full age and not the travel time, so drag does not slow it.
    const Vec3 fall = axes::up * (gravity * scale * age * age / 2);
    const Vec3 tumble = inCube(random);
    particles.push_back(
        {Vec3(placement * Vec4(place, 1)) - fall,
         spin == 0 ? transform().rotation() : fromEuler(tumble * (180 + spin * age)),
         along(sizes, share) * scale * (1 - random.between(0, variety)), along(colors, share)});
}

// No particle outlives `life` or exceeds the largest size, because variety only takes away, so the
// ends of both are enough here.
Bounds Particles::bounds() {
    const float time = travelTime(life);
    const Vec3 way = velocity * time;
    const float spoke = std::max(std::abs(radius), std::abs(radius + outwards * time));
    const float largest = sizes.empty() ? 0 : ranges::max(sizes);
    Bounds box = Bounds::between(Vec3(0), way)
                     .grown(area / 2.0F + glm::abs(scatter) * time + Vec3(spoke, 0, spoke) +
                            largest * glm::length(stretch) / 2);
    // Swirl may carry a particle to any side, so the farthest corner counts: one at 3 and 4 along
    // the ground reaches 5.
    if (swirl != 0) {
        const float reach = glm::length(glm::max(-box.min, box.max) * Vec3(1, 0, 1));
        box = box.joined(Bounds::around(Vec3(0), {reach, 0, reach}));
    }
    // Gravity pulls along the world's axis and not the emitter's, so its share is added after the
    // placements.
    const float fall = std::abs(gravity * transform().scale().y) * life * life / 2;
    return emission.swept(box).grown({0, fall, 0});
}

void Particles::draw(const View& view, Pass pass) {
    const bool opaque = ranges::all_of(colors, [](Color color) { return color.a >= 1; });
    if (pass != (opaque ? Pass::Solid : Pass::Clear)) return;
    if (bounds().distanceTo(view.eye) > drawnWithin) return;

    const Quat toViewer = view.rotation * fromEuler({0, 180, 0});
    // Flat particles without spin turn to the eye. Their normal is then simply up, so that the
    // light on them does not change with the camera.
    const bool facesViewer = isFlat(form) && spin == 0;
    std::vector<ParticleCorner> corners;
    for (const Particle& particle : alive()) {
        const glm::mat3 turn = glm::mat3_cast(facesViewer ? toViewer : particle.rotation);
        const glm::u8vec4 color = packed(particle.color);
        // At 2.3 from the eye a particle has half its size.
        const float size = particle.size * glm::smoothstep(goneWithin, wholeBeyond,
                                                           glm::distance(particle.place, view.eye));
        for (const FormCorner& corner : trianglesOf(form)) {
            corners.push_back({particle.place + turn * (corner.place * stretch * size),
                               facesViewer ? axes::up : turn * corner.normal, color});
        }
    }
    if (corners.empty()) return;

    auto& kit = service<ParticleKit>();
    kit.program.use();
    kit.program.set("glow", glow);
    kit.mesh.setVertices(corners, GL_STREAM_DRAW);
    if (isFlat(form)) glDisable(GL_CULL_FACE);
    kit.mesh.draw();
    glEnable(GL_CULL_FACE);
}

void Particles::onLoad() {
    if (life <= 0 || sizes.empty() || colors.empty()) {
        where().fail("particles need a life, a size and a colour");
    }
    // A rate of 100, a life of 8 and a burst of 200 just pass.
    if (std::max(rate * life, 0.0F) + static_cast<float>(std::max(burst, 0)) > maxAlive) {
        where().fail("an emitter has at most 1000 particles at a time");
    }
}

// Draws a single quad through a kit of its own, with the same shader and vertex layout as draw,
// halfway to the stage's distance ahead.
void Particles::rehearse(const RehearsalStage& /*stage*/, Pass pass) {
    ParticleKit kit;
    std::vector<ParticleCorner> corners;
    for (const FormCorner& corner : trianglesOf(Form::Quad)) {
        corners.push_back({corner.place + axes::forward * (RehearsalStage::ahead / 2), axes::up,
                           glm::u8vec4(255)});
    }
    beginPass(pass);
    kit.program.use();
    kit.mesh.setVertices(corners, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    kit.mesh.draw();
}

}  // namespace tessaroon
