#pragma once

#include "Services.h"
#include "support/EngineTest.h"
#include "world/helpers/Components.h"
#include "world/movement/Components.h"

namespace tessaroon {

/// An engine that knows the small components of the world, for scenes written in the test.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        context.provide(std::make_shared<Services>(ServiceOptions{save.path()}));
        registerMovementComponents(context.registry());
        registerHelperComponents(context.registry());
        files.write("sounds/Step.sox", "");
    }

    /// These objects on a floor, with a joystick shown.
    void build(const std::string& objects) {
        load(R"(
- {name: Floor, at: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}
- {name: Hud, Canvas: {}, children: [{name: Movement, Joystick: {knob: K}, children: [{name: K, Rect: {}}]}]}
)" + objects);
    }

    Vec3 positionOf(const std::string& path) { return at(path).transform().position(); }

    TempFolder save;
};

}  // namespace tessaroon
