#pragma once

#include <optional>

#include "render/Gl.h"

namespace tessaroon {

class RehearsalStage;
class View;
struct Mood;

/// Fills what nothing else covers with clouds, the sun and a gradient.
class SkyPainter {
public:
    /// In the order in which they are drawn.
    enum class Part { Clouds, Sun, Dome };

    /// Given `only`, builds the program of that part alone, as a rehearsal of it needs.
    explicit SkyPainter(std::optional<Part> only = std::nullopt);

    /// In the solid pass.
    void draw(const View& view, const Mood& mood) const;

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
