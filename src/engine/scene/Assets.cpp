/*
 * Checks names against the content while fields are read, so that a wrong one fails with its place
 * in the content. `Codec<Asset<Kind>>::read` calls these checks, and only with names that are not
 * empty.
 */
#include "scene/Assets.h"

#include "base/Content.h"
#include "scene/Blueprints.h"
#include "scene/Context.h"

namespace tessaroon::assets {

void SpriteKind::check(const Node& name, Context& context) {
    const std::string& text = name.text();
    // Only the part after the colon is looked up: "face:guard" needs a model "guard".
    if (text.starts_with("model:") || text.starts_with("face:")) {
        context.content().path("models", text.substr(text.find(':') + 1), name.where());
    } else {
        context.content().path("sprites", text, name.where());
    }
}

void SoundKind::check(const Node& name, Context& context) {
    // `has` only asks, so a name found in neither folder fails as a missing sound.
    if (!context.content().has("music", name.text())) {
        context.content().path("sounds", name.text(), name.where());
    }
}

void MaterialKind::check(const Node& name, Context& context) {
    if (name.text().find(':') != std::string::npos) {
        SpriteKind::check(name, context);
    } else {
        context.content().path("materials", name.text(), name.where());
    }
}

void ModelKind::check(const Node& name, Context& context) {
    context.content().path("models", name.text(), name.where());
}

void PrefabKind::check(const Node& name, Context& context) {
    // Besides checking, this adds the name to `Blueprints::templates()`.
    context.service<Blueprints>().noteTemplate(name);
}

}  // namespace tessaroon::assets
