#pragma once

#include <vector>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Model;

/// Each time it is enabled after its start, fades in the models on and under its object, one after
/// another, and gives each a new material.
class FadeMaterials : public Component {
public:
    Material replaceMat;

    static void describe(Schema<FadeMaterials>& schema);

private:
    void onStart() override;
    void onEnable() override;
    Routine Fade();

    std::vector<Handle<Model>> skms;  ///< The models that were active at the start.
};

}  // namespace tessaroon
