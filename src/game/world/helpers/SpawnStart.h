#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

/// Spawns five prefabs, a second apart, each where its file puts it.
class SpawnStart : public Component {
public:
    Prefab one;
    Prefab two;
    Prefab three;
    Prefab four;
    Prefab five;

    static void describe(Schema<SpawnStart>& schema);

private:
    void onStart() override;
    Routine spawnAll();
};

}  // namespace tessaroon
