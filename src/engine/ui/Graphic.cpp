/*
 * Holds a single fade and works out the tint from the clock whenever it is asked for, so no update
 * per frame is needed.
 */
#include "ui/Graphic.h"

namespace tessaroon {

void Graphic::fadeTo(float alpha, Seconds time, Timing timing) {
    fadeColorTo(tint().withAlpha(alpha), time, timing);
}

void Graphic::fadeColorTo(Color target, Seconds time, Timing timing) {
    // tint() is read before the old fade is overwritten.
    fade = {tint(), target, now(timing), time, timing};
}

void Graphic::setAlpha(float alpha) {
    fadeTo(alpha, 0s);
}

Color Graphic::tint() const {
    // Covers setAlpha and avoids dividing by zero.
    if (fade.length <= 0s) return fade.to;
    const auto passed = static_cast<float>(now(fade.timing) - fade.start);
    return blend(fade.from, fade.to, passed / fade.length.count());
}

Color Graphic::tinted(Color base) const {
    return Color::from(base.withAlpha(base.a * color.a).channels() * tint().channels());
}

double Graphic::now(Timing timing) const {
    return timing == Timing::Scaled ? clock().now() : clock().realNow();
}

}  // namespace tessaroon
