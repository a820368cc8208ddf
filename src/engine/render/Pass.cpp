/*
 * Sets the GL state that the stages of a picture rely on. Beginning a picture enters the solid
 * pass and then clears; later passes differ from it only in depth writing and blending. An
 * Interlude reads state when built and restores it when destroyed, so its lifetime must enclose
 * the drawing in between.
 */
#include "render/Pass.h"

#include <GLES3/gl3.h>

namespace tessaroon {
namespace {

constexpr std::array<GLenum, 4> keptSwitches{GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND,
                                             GL_SCISSOR_TEST};

void clear(Color background, GLbitfield buffers) {
    // Comes before glClear because that obeys the depth mask: after a see-through pass the mask is
    // off, and the old depths would stay.
    beginPass(Pass::Solid);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(buffers);
}

}  // namespace

void beginPicture(Color background) {
    clear(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void beginFlatPicture(Color background) {
    clear(background, GL_COLOR_BUFFER_BIT);
}

void beginPass(Pass pass) {
    const bool solid = pass == Pass::Solid;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(solid);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    (solid ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void endPicture() {
    beginPass(Pass::Clear);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

Interlude::Interlude() {
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i] = glIsEnabled(keptSwitches[i]);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &writesDepth);
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 0, &uniformBuffer);
}

Interlude::~Interlude() {
    for (std::size_t i = 0; i < switches.size(); ++i) {
        (switches[i] ? glEnable : glDisable)(keptSwitches[i]);
    }
    glDepthMask(writesDepth != 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
}

}  // namespace tessaroon
