#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Painted;

/// Melts its model or shape away.
class FadeIce : public Component {
public:
    float fadeSpeed = 1;  ///< Opacity lost each second.

    static void describe(Schema<FadeIce>& schema);

private:
    void onStart() override;
    Routine melt(Handle<Painted> ice);
};

}  // namespace tessaroon
