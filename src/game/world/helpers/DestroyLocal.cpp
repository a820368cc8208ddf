/*
 * Starts a timer on its start and destroys the whole object, not just itself, when the time is up.
 */
#include "world/helpers/DestroyLocal.h"

#include "scene/Schema.h"

namespace tessaroon {

void DestroyLocal::describe(Schema<DestroyLocal>& schema) {
    schema.field("seconds", &DestroyLocal::seconds);
}

void DestroyLocal::onStart() {
    start(expire());
}

Routine DestroyLocal::expire() {
    co_await Seconds{seconds};
    object().destroy();
}

}  // namespace tessaroon
