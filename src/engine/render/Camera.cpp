/*
 * Keeps enabled cameras in the renderer's list, picks from it the one that draws the screen, and
 * turns a camera's pose and lens into a view or a ray. Settings are checked on loading. A camera
 * with a picture of its own gets its framebuffer when the target is first asked for, and a new one
 * when the size changes.
 */
#include "render/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include "render/Atmosphere.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "scene/Schema.h"

namespace tessaroon {

void Camera::describe(Schema<Camera>& schema) {
    schema.field("fieldOfView", &Camera::fieldOfView);
    schema.field("range", &Camera::range);
    schema.field("priority", &Camera::priority);
    schema.field("atmosphere", &Camera::atmosphere);
    schema.field("only", &Camera::only);
    schema.field("background", &Camera::background);
    schema.field("pictureSize", &Camera::pictureSize);
}

Handle<Camera> Camera::main(Context& context) {
    Camera* chosen = nullptr;
    for (Camera* each : context.service<Renderer>().cameras) {
        // With `>=` a tie goes to the later entry, and enabling appends to the list.
        if (!each->hasPicture() && (!chosen || each->priority >= chosen->priority)) chosen = each;
    }
    return chosen;
}

View Camera::view(Vec2 screenSize) const {
    const Mat4 pose = transform().drawnMatrix();
    // The columns carry the object's scale, and `quat_cast` needs axes of length 1.
    const glm::mat3 axes(glm::normalize(Vec3(pose[0])), glm::normalize(Vec3(pose[1])),
                         glm::normalize(Vec3(pose[2])));
    return {pose[3],
            glm::quat_cast(axes),
            {.fieldOfView = fieldOfView, .aspect = screenSize.x / screenSize.y, .range = range}};
}

Camera::Ray Camera::ray(Vec2 pixel, Vec2 screenSize) const {
    // The distance, in pixels, at which the screen fills the angle: 600 high at 90 degrees gives
    // 300, so the ray through the top middle rises 45 degrees.
    const float focalLength = screenSize.y / 2 / std::tan(glm::radians(fieldOfView / 2));
    const Vec3 way{pixel.x - screenSize.x / 2, screenSize.y / 2 - pixel.y, focalLength};
    return {transform().position(), transform().rotation() * glm::normalize(way)};
}

const gl::Texture* Camera::picture() const {
    return framebuffer ? &framebuffer->texture() : nullptr;
}

const gl::Framebuffer& Camera::target() {
    if (!framebuffer || framebuffer->texture().size() != glm::ivec2(pictureSize)) {
        framebuffer = std::make_shared<gl::Framebuffer>(pictureSize);
        // Nothing is drawn in the new picture yet, so the old one's mark must not carry over.
        clearPicture = false;
    }
    return *framebuffer;
}

void Camera::onLoad() {
    if (fieldOfView <= 0 || fieldOfView >= 180 || range <= 0) {
        where().fail("a camera needs a field of view below 180 degrees and a range");
    }
    constexpr float largestPicture = 4096;
    if (std::max(pictureSize.x, pictureSize.y) > largestPicture)
        where().fail("the picture is too large");
}

void Camera::onEnable() {
    service<Renderer>().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(service<Renderer>().cameras, this);
}

}  // namespace tessaroon
