#pragma once

#include "base/Bounds.h"
#include "render/Pass.h"
#include "render/View.h"
#include "scene/Component.h"

namespace tessaroon {

/// A component that the cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// A rough test that spares asking for `bounds`, where those are dear.
    virtual bool mayBeSeen(const View& /*view*/) { return true; }

    /// In the world. It is drawn only by views that see this box, and asked before each.
    virtual Bounds bounds() = 0;

    /// Whether each of its pixels costs several times one of the rest. The solid pass draws such
    /// things after the others, which then hide from it whatever they stand in front of.
    virtual bool hasDearPixels() const { return false; }

    /// Called in every pass, with the view's uniforms in place (see worldProgram). Whatever it
    /// changes of the pass's depth, cull and blend state it puts back.
    virtual void draw(const View& view, Pass pass) = 0;

protected:
    // An override has to call these.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tessaroon
