#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "Engine.h"
#include "scene/Registry.h"
#include "scene/Scene.h"
#include "support/TempFolder.h"

namespace tessaroon {

/// A fresh engine on a content folder of the test's own. A folder of it is indexed when first
/// used, so write its files before that. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        files.write("palette.yaml", "{white: '#ffffff', black: '#000000', red: '#ff0000'}");
    }
    void TearDown() override { EXPECT_THAT(context.log.takeErrors(), testing::IsEmpty()); }

    /// Loads a scene of these objects, given as a YAML list.
    void load(const std::string& objects) {
        files.write("scenes/Test.yaml", "objects:\n" + objects);
        scene.load("Test");
        frames(1);
    }

    void frames(long count) {
        while (count-- > 0) engine.advance(1.0 / 60);
    }
    void wait(double seconds) { frames(std::lround(seconds * 60)); }

    Object& at(const std::string& path) const { return *scene.atPath(path); }

    TempFolder files;
    Context context{files.path(), 1};
    Engine engine{context};
    Scene& scene = context.scene();
};

}  // namespace tessaroon
