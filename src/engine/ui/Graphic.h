#pragma once

#include "base/Color.h"
#include "ui/Widget.h"

namespace tessaroon {

/// A widget that is seen. Its colour is multiplied by a tint, which is what the cross-fades drive.
/// A new fade replaces the running one, starting from where that has got to.
class Graphic : public Widget {
public:
    Color color = colors::white;

    enum class Timing { Scaled, Unscaled };

    void fadeTo(float alpha, Seconds time, Timing timing = Timing::Scaled);
    void fadeColorTo(Color target, Seconds time, Timing timing = Timing::Scaled);
    void setAlpha(float alpha);

    /// The tint at this moment.
    Color tint() const;
    float alpha() const { return tint().a; }

    /// False while it is wholly transparent.
    bool isVisible() const { return color.a * alpha() > 0; }

protected:
    /// A colour as the tint and the opacity of `color` make it appear.
    Color tinted(Color base) const;

    template <class Derived>
    static void describeColors(Schema<Derived>& schema) {
        schema.field("color", &Graphic::color);
        schema.template property<float>("alpha", &Graphic::alpha, &Graphic::setAlpha);
    }

private:
    struct Fade {
        Color from;
        Color to;
        double start = 0;
        Seconds length{0};
        Timing timing = Timing::Scaled;
    };

    double now(Timing timing) const;

    Fade fade;
};

}  // namespace tessaroon
