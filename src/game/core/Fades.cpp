/*
 * Starts fades on a cover image; the two routines also wait for as long as the fade lasts.
 */
#include "core/Fades.h"

#include "ui/Image.h"

namespace tessaroon {

Routine fadeOut(Handle<Image> cover, Seconds time) {
    cover->fadeTo(1, time);
    co_await time;
}

Routine fadeOutToBlack(Handle<Image> cover, Seconds time) {
    startFadeToBlack(*cover, time);
    co_await time;
}

void startFadeToBlack(Image& cover, Seconds time) {
    cover.color = colors::black;
    cover.fadeTo(1, time);
}

void openFromCover(Image& cover) {
    // Set at once, so the reveal starts from a full cover.
    cover.setAlpha(1);
    cover.fadeTo(0, 1s);
}

}  // namespace tessaroon
