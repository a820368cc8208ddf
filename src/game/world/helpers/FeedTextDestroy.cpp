/*
 * Waits out all but the last second, then fades the text during it: 5 gives a wait of 4 and a fade
 * of 1.
 */
#include "world/helpers/FeedTextDestroy.h"

#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void FeedTextDestroy::describe(Schema<FeedTextDestroy>& schema) {
    schema.field("seconds", &FeedTextDestroy::seconds);
}

void FeedTextDestroy::onStart() {
    start(expire());
}

Routine FeedTextDestroy::expire() {
    co_await Seconds{seconds - 1};
    if (const auto text = object().get<Text>()) text->fadeTo(0, 1s);
}

}  // namespace tessaroon
