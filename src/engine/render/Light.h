#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// A lamp that shines all round and casts no shadows. A view is lit by the four nearest.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 6;

    static void describe(Schema<Light>& schema);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tessaroon
