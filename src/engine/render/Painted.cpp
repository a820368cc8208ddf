/*
 * Looks the coat up by material name at each call, so a changed material counts at once.
 */
#include "render/Painted.h"

#include "render/Materials.h"
#include "scene/Faults.h"

namespace tessaroon {

const Coat& Painted::coat() const {
    return service<Materials>().coatOf(material);
}

void Painted::validate(Faults& faults) const {
    faults.attempt([&] { coat(); });
}

}  // namespace tessaroon
