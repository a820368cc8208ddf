/*
 * Spawns the badge announcement under the canvas and fills in its text and picture.
 */
#include "battle/BadgePopUp.h"

#include <fmt/core.h>

#include "scene/Scene.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

Object& spawnBadgePopUp(const Prefab& prefab, Object& canvas, std::string_view element,
                        const Sprite& badge) {
    Object& popUp = canvas.context().scene().spawn(prefab, {&canvas, {}, {}});
    // The prefab must contain a Text, and an Image on its child of that name.
    popUp.getBelow<Text>()->text = fmt::format("You earned the {} Badge!", element);
    popUp.child("Image")->get<Image>()->sprite = badge;
    return popUp;
}

}  // namespace tessaroon
