/*
 * Starts a one-second fade to zero on enabling, if there is an image.
 */
#include "world/helpers/Fade.h"

#include "scene/Object.h"
#include "ui/Image.h"

namespace tessaroon {

void Fade::onEnable() {
    if (const auto image = object().get<Image>()) image->fadeTo(0, 1s);
}

}  // namespace tessaroon
