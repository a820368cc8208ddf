/*
 * Turns the names of materials into coats. coatOf keeps each result of read by name, and as the
 * map never moves its entries, a returned reference outlives later additions.
 */
#include "render/Materials.h"

#include "base/Content.h"
#include "scene/Context.h"

namespace tessaroon {

const Coat& Materials::coatOf(const Material& material) {
    if (const auto known = coats.find(material.name); known != coats.end()) return known->second;
    return coats.emplace(material.name, read(material.name)).first->second;
}

Coat Materials::read(const std::string& name) const {
    constexpr float pictureGlow = 0.7F;
    if (name.empty()) return {};
    if (name.find(':') != std::string::npos) return {colors::clear, pictureGlow, {name}};

    Content& content = context.content();
    const Node file = content.load("materials", name);
    file.allowKeys({"color", "opacity", "glow", "picture", "colors"});
    Coat coat{.glow = file["glow"].numberOr(0), .colors = file["colors"]};
    if (const Node& picture = file["picture"]) {
        assets::SpriteKind::check(picture, context);
        coat.picture.name = picture.text();
        // This stands before the colour is read, so that a picture has nothing behind it unless
        // the file gives a colour too.
        coat.color = colors::clear;
    }
    if (file["color"]) coat.color = content.color(file["color"]);
    coat.color.a *= file["opacity"].numberOr(1);
    // The results are dropped: each value is only resolved once here, while the file is read.
    for (const auto& [role, color] : coat.colors.entries()) content.color(color, coat.colors);
    return coat;
}

}  // namespace tessaroon
