/*
 * Collects the active models once at the start, then on enabling fades them in one by one and
 * swaps their material. Fade() works through skms, so it has nothing to do until onStart() has
 * filled that.
 */
#include "world/helpers/FadeMaterials.h"

#include "render/Model.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr float nearlyOpaque = 0.9F;
constexpr float fadeRate = 0.5F;

}  // namespace

void FadeMaterials::describe(Schema<FadeMaterials>& schema) {
    schema.field("replaceMat", &FadeMaterials::replaceMat);
}

void FadeMaterials::onStart() {
    skms = object().allBelow<Model>();
    std::erase_if(skms, [](const auto& model) { return !model->object().active(); });
}

void FadeMaterials::onEnable() {
    start(Fade());
}

Routine FadeMaterials::Fade() {
    for (const Handle<Model>& model : skms) {
        if (!model) continue;
        // Kept before the alpha is cleared, as it is the goal of the blend.
        const Color full = model->tint;
        model->tint.a = 0;
        // The handle is tested again after each wait, as the model may go meanwhile.
        while (model && model->tint.a < nearlyOpaque) {
            model->tint = blend(model->tint, full, fadeRate * deltaTime());
            co_await nextFrame;
        }

        if (model) model->material = replaceMat;
    }
}

}  // namespace tessaroon
