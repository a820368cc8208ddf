/*
 * Writes the gallery of a model with a single box and checks that the three pictures exist, not
 * what they show. The window is the first base, so it is there before the engine.
 */
#include <filesystem>

#include "render/Gallery.h"
#include "support/EngineTest.h"
#include "support/WithWindow.h"

namespace tessaroon {
namespace {

class GalleryTest : protected WithWindow<96, 64>, public EngineTest {};

TEST_F(GalleryTest, WritesItsPictures) {
    files.write("models/Cube.yaml",
                "{colors: {skin: red}, parts: {body: [0 0 0  16 16 16  skin]}}");
    writeGallery(context, files.path() + "/out", {"Cube"});
    for (const char* name : {"/out/Cube.png", "/out/sheet.png", "/out/views.png"}) {
        EXPECT_TRUE(std::filesystem::exists(files.path() + name)) << name;
    }
}

}  // namespace
}  // namespace tessaroon
