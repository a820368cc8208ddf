#pragma once

#include "render/Drawable.h"
#include "scene/Assets.h"

namespace tessaroon {

struct Coat;

/// What models and shapes have in common: a material, and what this one alone makes of it.
class Painted : public Drawable {
public:
    Material material;
    Color tint;      ///< Multiplies all colours. Its alpha fades the whole.
    float glow = 0;  ///< At 1, light and shade make no difference to it.

    void validate(Faults& faults) const override;

protected:
    const Coat& coat() const;

    template <class Derived>
    static void describePaint(Schema<Derived>& schema) {
        schema.field("material", &Painted::material);
        schema.field("tint", &Painted::tint);
        schema.field("glow", &Painted::glow);
        schema.template property<float>(
            "opacity", [](const Painted& self) { return self.tint.a; },
            [](Painted& self, float opacity) { self.tint.a = opacity; });
    }
};

}  // namespace tessaroon
