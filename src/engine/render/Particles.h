#pragma once

#include <optional>
#include <vector>

#include "render/Drawable.h"
#include "render/Emission.h"
#include "render/Forms.h"

namespace tessaroon {

class RehearsalStage;

/// Gives off small bodies that fly, change and vanish. docs/drawing.md explains the fields.
class Particles : public Drawable {
public:
    struct Particle {
        Vec3 place;  ///< In the world.
        Quat rotation;
        float size;
        Color color;
    };

    bool emitting = true;
    float rate = 0;  ///< In a second.
    int burst = 0;   ///< At once, each time it begins to emit.
    bool prewarm = false;
    bool local = false;  ///< The particles move with the emitter instead of staying behind.
    float life = 1;
    float variety = 0.3F;  ///< By what share a particle's life and size may fall short.

    Vec3 area{0};
    float radius = 0;
    Vec3 velocity{0};
    Vec3 scatter{0};
    float outwards = 0;
    float swirl = 0;
    float gravity = 0;
    float drag = 0;

    Form form = Form::Box;
    Vec3 stretch{1};
    float spin = 0;
    float glow = 0;
    std::vector<float> sizes{0.15F};           ///< Over a life, at even intervals.
    std::vector<Color> colors{colors::white};  ///< Likewise.

    static void describe(Schema<Particles>& schema);

    /// Those alive now.
    std::vector<Particle> alive() const;

    Bounds bounds() override;
    void draw(const View& view, Pass pass) override;

    /// Flat particles, opaque in the solid pass or else in the clear one.
    static void rehearse(const RehearsalStage& stage, Pass pass);

private:
    void onLoad() override;
    void onEnable() override;
    void onFrame() override;

    void addIfAlive(std::vector<Particle>& particles, double birth, std::uint64_t seed) const;
    float travelTime(float age) const;

    Emission emission;
    std::vector<double> bursts;  ///< When they happened.
    double began = 0;
    double lastFrame = 0;
    std::optional<unsigned> revision;  ///< Of the transform, when last recorded.
    std::uint64_t salt = 0;            ///< Keeps emitters that begin together from looking alike.
};

}  // namespace tessaroon
