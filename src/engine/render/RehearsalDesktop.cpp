/*
 * Redirects drawing to a 16 by 16 framebuffer if asked, before beginPicture, which clears
 * whichever target is current.
 */
#include "render/Rehearsal.h"

#include "base/Color.h"
#include "render/Lighting.h"
#include "render/Pass.h"

namespace tessaroon {

RehearsalStage::RehearsalStage(bool ownPicture) : view({}, noRotation, {.range = ahead}) {
    if (ownPicture) drawing.emplace(picture.emplace(glm::ivec2(16)));
    uniforms.use(view, Lighting{});
    beginPicture(colors::black);
}

}  // namespace tessaroon
