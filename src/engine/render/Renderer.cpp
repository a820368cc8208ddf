/*
 * Turns the lists of cameras, drawables, lights and atmospheres into a frame. For a camera it
 * settles view and mood first, since haze can shorten the view, then picks lamps and sets the
 * shared uniforms, and only then culls, sorts and draws the passes. Cameras with pictures of their
 * own go first, so those are ready when the main one draws. The frame ends in flat drawing state,
 * handed to the caller's overlay.
 */
#include "render/Renderer.h"

#include <algorithm>

#include "base/Ranges.h"
#include "render/Atmosphere.h"
#include "render/Bitmap.h"
#include "render/Camera.h"
#include "render/Drawable.h"
#include "render/Light.h"
#include "render/Lighting.h"
#include "render/MoodFade.h"
#include "render/SkyPainter.h"
#include "render/WorldShader.h"
#include "scene/Object.h"

namespace tessaroon {
namespace {

// An object counts as lying under itself; climbing past the root ends at null, which means no.
bool liesUnder(const Object* object, const Object* ancestor) {
    while (object && object != ancestor) object = object->parent();
    return object != nullptr;
}

/// Things with their distances, to be put in order.
template <class Thing>
using Ranking = std::vector<std::pair<float, Thing*>>;

// Compares distances alone, and the stable sort leaves equally distant things in the order they
// were listed.
template <class Thing>
std::vector<Thing*> nearestFirst(Ranking<Thing> ranking) {
    ranges::stable_sort(ranking, {}, &Ranking<Thing>::value_type::first);
    std::vector<Thing*> things;
    things.reserve(ranking.size());
    for (const auto& entry : ranking) things.push_back(entry.second);
    return things;
}

/// In the same order, but those with dear pixels after all the others.
std::vector<Drawable*> cheapFirst(std::vector<Drawable*> drawables) {
    // Works on a copy, so the caller's list keeps its plain distance order for the see-through
    // passes. Being stable, it leaves both groups near to far.
    std::stable_partition(drawables.begin(), drawables.end(),
                          [](const Drawable* drawable) { return !drawable->hasDearPixels(); });
    return drawables;
}

}  // namespace

void Renderer::draw(glm::ivec2 size, const std::function<void(bool upsideDown)>& over) {
    frameSize = size;
    gl::Mesh::takeTriangleCount();
    for (Camera* camera : cameras) {
        if (!camera->hasPicture()) continue;
        const gl::DrawingInto drawing(camera->target());
        drawCamera(*camera, camera->pictureSize);
    }
    glViewport(0, 0, size.x, size.y);
    if (const Handle<Camera> camera = Camera::main(context)) {
        flatPicture.reset();  // Scenes with a world seldom go back to a flat one.
        drawCamera(*camera, size);
    } else if (drawsFlatFramesApart()) {
        if (!flatPicture || flatPicture->size() != size) flatPicture.emplace(size);
        {
            const gl::DrawingInto drawing(*flatPicture);
            beginFlatPicture(colors::black);
            finishFrame(over, true);
        }
        // Returns here because the overlay has already been drawn into the flat picture; going on
        // would run it twice.
        return flatPicture->copyToTarget();
    } else {
        beginFlatPicture(colors::black);
    }
    finishFrame(over, false);
}

void Renderer::finishFrame(const std::function<void(bool upsideDown)>& over, bool upsideDown) {
    endPicture();
    // Taken before `over` runs, so the overlay's triangles are not in this frame's figure.
    trianglesDrawn = gl::Mesh::takeTriangleCount();
    if (over) over(upsideDown);
}

void Renderer::capture(const std::string& path) const {
    Bitmap frame(frameSize, colors::black);
    frame.lay(Bitmap::ofDrawn(frameSize), {0, 0});
    frame.save(path);
}

void Renderer::drawCamera(Camera& camera, glm::ivec2 size) {
    View view = camera.view(size);
    const Atmosphere* atmosphere = atmosphereFor(camera, view);
    Mood mood = atmosphere ? atmosphere->now() : Mood{};
    mood.haze.y = std::min(mood.haze.y, view.lens.range);
    // Only the main camera goes through the fade; one with its own picture takes its mood as it
    // is.
    if (!camera.hasPicture()) {
        mood = context.service<MoodFade>().follow(atmosphere, mood, view.eye, context.clock.now());
    }
    // Haze that closes in before the lens ends shortens the view: with a range of 500 and haze
    // complete at 120, the range becomes 120 and what lies beyond is culled. The view is built
    // anew from the changed lens.
    if (mood.haze.y < view.lens.range) {
        view.lens.range = mood.haze.y;
        view = View(view.eye, view.rotation, view.lens);
    }
    Lighting lighting = mood.lighting(view.lens.range);
    lighting.seconds = static_cast<float>(context.clock.now());
    addLamps(lighting, view);
    context.service<WorldUniforms>().use(view, lighting);

    std::vector<Drawable*> seen = seenNearestFirst(camera, view);
    if (camera.hasPicture()) {
        // A picture with nothing in it and a fully transparent background need not be drawn again
        // if it is already clear. Without a background the horizon or sky would show, so that case
        // is always drawn.
        const bool clear = seen.empty() && camera.background && camera.background->a <= 0;
        if (clear && camera.pictureIsClear()) return;
        camera.setPictureClear(clear);
    }
    beginPicture(premultiplied(camera.background.value_or(mood.horizon.withAlpha(1))));
    for (Drawable* drawable : cheapFirst(seen)) drawable->draw(view, Pass::Solid);
    if (!camera.background && !mood.enclosed) context.service<SkyPainter>().draw(view, mood);
    // Blending needs the far things drawn before the near ones, so the order turns round once the
    // solid pass is done.
    ranges::reverse(seen);
    for (const Pass pass : {Pass::Surface, Pass::Clear}) {
        beginPass(pass);
        for (Drawable* drawable : seen) drawable->draw(view, pass);
    }
}

std::vector<Drawable*> Renderer::seenNearestFirst(const Camera& camera, const View& view) const {
    Ranking<Drawable> seen;
    for (Drawable* drawable : drawables) {
        if (camera.only && !liesUnder(&drawable->object(), camera.only.get())) continue;
        if (!drawable->mayBeSeen(view)) continue;
        const Bounds bounds = drawable->bounds();
        if (view.sees(bounds)) seen.emplace_back(bounds.distanceTo(view.eye), drawable);
    }
    return nearestFirst(std::move(seen));
}

const Atmosphere* Renderer::atmosphereFor(const Camera& camera, const View& view) const {
    if (camera.atmosphere) return camera.atmosphere.get();
    const Atmosphere* chosen = nullptr;
    for (const Atmosphere* each : atmospheres) {
        // The smallest covering volume wins, and `<=` gives a tie to the later one: of volumes
        // 1000, 50 and 50, the third is chosen.
        if (each->covers(view.eye) && (!chosen || each->volume() <= chosen->volume()))
            chosen = each;
    }
    return chosen;
}

void Renderer::addLamps(Lighting& lighting, const View& view) const {
    Ranking<const Light> seen;
    for (const Light* light : lights) {
        const Vec3 place = light->transform().position();
        // The test for a positive range also keeps the division by it below from meeting zero.
        if (light->range > 0 && view.sees(Bounds::around(place, Vec3(light->range)))) {
            // Ranks by the distance to the edge of the light's reach, negative inside it. A lamp
            // 12 away with range 10 scores 2 and goes before one 5 away with range 1, which scores
            // 4. Lamps past the maximum are dropped.
            seen.emplace_back(glm::distance(place, view.eye) - light->range, light);
        }
    }
    const std::vector<const Light*> lamps = nearestFirst(std::move(seen));
    for (std::size_t i = 0; i < std::min<std::size_t>(lamps.size(), Lighting::maxLamps); ++i) {
        const Vec3 place = lamps[i]->transform().drawnMatrix()[3];
        lighting.lampPlaces[i] = Vec4(place, 1 / lamps[i]->range);
        lighting.lampColors[i] = lamps[i]->color.channels() * lamps[i]->intensity;
    }
}

}  // namespace tessaroon
