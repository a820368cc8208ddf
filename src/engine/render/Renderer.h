#pragma once

#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "render/Gl.h"

namespace tessaroon {

class Atmosphere;
class Camera;
class Context;
class Drawable;
class Light;
class View;
struct Lighting;

/// Draws the world. It touches GL only from its first drawing on.
class Renderer {
public:
    explicit Renderer(Context& context) : context(context) {}

    /// Draws the cameras that have a picture of their own, then the main one into the frame, and
    /// then has `over` draw over it, telling it whether the frame's rows run from the top down.
    /// Before `over`, and afterwards unless it changes that, GL tests no depth, culls nothing and
    /// blends premultiplied colours.
    void draw(glm::ivec2 size, const std::function<void(bool upsideDown)>& over = {});

    /// Writes the frame as it is now, with whatever was drawn over it, as a PNG file.
    void capture(const std::string& path) const;

    /// How many the last `draw` sent.
    std::size_t triangles() const { return trianglesDrawn; }

    /// Gives the picture of a material, with its top row first, or null.
    std::function<const gl::Texture*(const std::string& sprite)> spriteTexture;

    // The running components, in the order they were enabled. They sign in and out themselves.
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    std::vector<Atmosphere*> atmospheres;
    std::vector<Light*> lights;

private:
    /// Whether a frame that shows no world is drawn into a picture of its own, upside down, and
    /// then copied onto the window.
    static bool drawsFlatFramesApart();
    void finishFrame(const std::function<void(bool upsideDown)>& over, bool upsideDown);
    void drawCamera(Camera& camera, glm::ivec2 size);
    std::vector<Drawable*> seenNearestFirst(const Camera& camera, const View& view) const;
    const Atmosphere* atmosphereFor(const Camera& camera, const View& view) const;
    void addLamps(Lighting& lighting, const View& view) const;

    Context& context;
    glm::ivec2 frameSize{0};
    std::size_t trianglesDrawn = 0;
    std::optional<gl::FlatPicture> flatPicture;  // Where a flat frame is drawn, if anywhere.
};

}  // namespace tessaroon
