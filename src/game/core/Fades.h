#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Image;

// The screen changes behind a cover, an image that fills it. Each sequence lifts the cover again
// in its own time, with `fadeTo(0, time)`.

/// Ends when the cover, in the colour that it has, hides the screen.
Routine fadeOut(Handle<Image> cover, Seconds time);
/// Ends when the screen is black.
Routine fadeOutToBlack(Handle<Image> cover, Seconds time);
/// For a sequence that goes on while the screen darkens.
void startFadeToBlack(Image& cover, Seconds time);
/// Hides the screen at once and reveals it over a second.
void openFromCover(Image& cover);

}  // namespace tessaroon
