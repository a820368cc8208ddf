/*
 * Blanks a list of images, waits, then fades them in together.
 */
#include "world/helpers/WaitThenFade.h"

#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

void WaitThenFade::describe(Schema<WaitThenFade>& schema) {
    schema.field("imgs", &WaitThenFade::imgs);
    schema.field("secs", &WaitThenFade::secs);
}

void WaitThenFade::onEnable() {
    start(reveal());
}

Routine WaitThenFade::reveal() {
    for (const Handle<Image>& image : imgs) {
        if (image) image->setAlpha(0);
    }

    // The images stay transparent during this wait. With `secs` at 2, they are fully shown after
    // about 3 seconds.
    co_await Seconds{secs};
    for (const Handle<Image>& image : imgs) {
        if (image) image->fadeTo(1, 1s);
    }
}

}  // namespace tessaroon
