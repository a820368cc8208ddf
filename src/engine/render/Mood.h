#pragma once

#include "base/Color.h"
#include "render/Lighting.h"

namespace tessaroon {

class Content;
class Node;

/// The colours of the sky and the light at one place and hour.
struct Mood {
    Color zenith{0.24F, 0.56F, 0.95F};
    Color horizon{0.78F, 0.92F, 1};  ///< Also the colour of the haze.
    Color cloud;
    Color sun = Color::from(Lighting{}.sunLight);
    Color ambient = Color::from(Lighting{}.skyLight);
    Color bounce = Color::from(Lighting{}.groundLight);
    Vec2 sunAt{50, 220};  ///< Degrees above the horizon, and to the right of +Z.
    Vec2 haze{30,
              1000};  ///< Where it begins and where it is complete, at most at the view's range.
    float clouds = 0.5F;  ///< From 0 for none to 1 for a low, heavy sky.
    float fogDensity = 0;
    bool enclosed = false;  ///< There is no sky, only the colour of the horizon.

    /// Reads the name of a file in content/moods, or a map like those files.
    static Mood read(Content& content, const Node& node);

    Vec3 toSun() const;
    Lighting lighting(float range) const;
};

/// `share` is clamped to [0, 1].
Mood blend(const Mood& from, const Mood& to, float share);

}  // namespace tessaroon
