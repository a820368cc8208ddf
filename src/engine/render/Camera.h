#pragma once

#include <memory>
#include <optional>

#include "render/View.h"
#include "scene/Component.h"

namespace tessaroon {

class Atmosphere;
namespace gl {
class Framebuffer;
class Texture;
}  // namespace gl

/// Looks along its object's forward axis, for the screen or for a picture of its own.
class Camera : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;  ///< Of length 1.
    };

    float fieldOfView = View::Lens{}.fieldOfView;  ///< From top to bottom.
    float range = View::Lens{}.range;
    int priority = 0;
    Handle<Atmosphere> atmosphere;    ///< In place of the one that it stands in.
    Handle<Object> only;              ///< If set, it sees nothing but what is on or under this.
    std::optional<Color> background;  ///< In place of the sky.
    Vec2 pictureSize{0};              ///< If set, it draws into a picture of that many pixels.

    static void describe(Schema<Camera>& schema);

    /// The camera that draws the screen: of those with the highest priority, the one enabled last.
    static Handle<Camera> main(Context& context = Context::current());

    /// What it sees on a screen of that size.
    View view(Vec2 screenSize) const;

    /// Through a pixel, counted from the top left.
    Ray ray(Vec2 pixel, Vec2 screenSize) const;

    bool hasPicture() const { return pictureSize.x >= 1 && pictureSize.y >= 1; }
    /// Its own picture, bottom row first; null until it has been drawn.
    const gl::Texture* picture() const;
    /// Whether all of its picture is clear, for it saw nothing and has a clear background. The
    /// renderer keeps this up to date, and spares itself drawing such a picture again.
    bool pictureIsClear() const { return clearPicture; }
    void setPictureClear(bool clear) { clearPicture = clear; }
    const gl::Framebuffer& target();

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<gl::Framebuffer> framebuffer;
    bool clearPicture = false;
};

}  // namespace tessaroon
