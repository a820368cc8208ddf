#pragma once

#include <vector>

#include "base/Color.h"
#include "render/Gl.h"
#include "render/Pass.h"

namespace tessaroon {

struct MeshedModel;
class RehearsalStage;

/// Draws models, each in one call, and the shadows under them.
class ModelPainter {
public:
    /// What is done to all colours of a model.
    struct Finish {
        Color tint;
        float glow = 0;
        Color flash = colors::clear;  ///< Covers the model by its opacity.
    };

    ModelPainter();

    /// Draws what belongs to that pass. `parts` take each part into the world.
    void draw(MeshedModel& model, const std::vector<Mat4>& parts, const Finish& finish, Pass pass);

    /// A soft blot on the ground: the circle of radius 1 about the Y axis, transformed.
    void drawShadow(const Mat4& placement, float opacity);

    /// An opaque model in the solid pass, a shadow in the surface pass, or in the clear pass a
    /// model that can be seen through and one that fades.
    static void rehearse(const RehearsalStage& stage, Pass pass);

private:
    gl::Program program;
    gl::Program shadowProgram;
    gl::Mesh blot;
};

}  // namespace tessaroon
