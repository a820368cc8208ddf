#pragma once

#include "render/Gl.h"

namespace tessaroon {

class RehearsalStage;
class View;
struct Mood;

/// Fills what nothing else covers with clouds, the sun and a gradient.
class SkyPainter {
public:
    SkyPainter();

    /// In the solid pass.
    void draw(const View& view, const Mood& mood) const;

    /// In the order in which they are drawn.
    enum class Part { Clouds, Sun, Dome };
    static void rehearse(const RehearsalStage& stage, Part part);

private:
    void draw(Part part, const View& view, const Mood& mood) const;

    gl::Program domeProgram;
    gl::Program cloudProgram;
    gl::Program sunProgram;
    gl::Mesh dome;
    gl::Mesh clouds;
    gl::Mesh sun;
};

}  // namespace tessaroon
