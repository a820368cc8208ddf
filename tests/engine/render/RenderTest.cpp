/*
 * Checks the way from a model's text to pixels, and the scenery around it. The ModelTest cases
 * write YAML files, load them through read and examine the parts or the mesh, without a window.
 * The SceneryTest cases load a scene and question its cameras and particles, also without drawing.
 * FrameTest adds a window, draws whole frames and reads single pixels back, so its scenes use
 * plain colours that can be compared exactly.
 */
#include "base/Content.h"
#include "base/Ranges.h"
#include "render/Atmosphere.h"
#include "render/Bitmap.h"
#include "render/Camera.h"
#include "render/Model.h"
#include "render/MoodFade.h"
#include "render/Particles.h"
#include "render/Renderer.h"
#include "render/model/ModelLibrary.h"
#include "support/EngineTest.h"
#include "support/WithWindow.h"

namespace tessaroon {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    /// Reads a model that may have `Rig` as its base.
    ModelFile read(const std::string& text) {
        // The names ending in L are mirrored into R parts across x = 0, so armR has its pivot at
        // (2, 8, 0) and handR at (6, 8, 0). The sleeve refers to the coat, which lets a test
        // change both through one colour.
        files.write("models/Rig.yaml", R"(
colors: {coat: red, sleeve: coat}
parts:
  body 0 8 0: [0 8 0  4 4 4  coat]
  armL -2 8 0 on body mirror: [-4 8 0  4 2 2  sleeve]
  handL -6 8 0 on armL mirror: [-7 8 0  2 2 2  white]
)");
        files.write("models/Test.yaml", text);
        return ModelFile::load(context.content(), "Test");
    }

    // The text goes into a YAML list, so commas separate the boxes of the one part.
    ModelMesh mesh(const std::string& boxes) {
        return meshModel(read("parts: {body: [" + boxes + "]}"),
                         [&](const Node& color) { return context.content().color(color); });
    }
};

TEST_F(ModelTest, EveryKindOfBoxIsClosedAndFacesOutwards) {
    // The plain box holds 2 * 4 * 6 = 48. Tapered to a point it keeps a third, tapered along one
    // axis only a half, and leaning changes nothing.
    const std::pair<const char*, float> volumes[] = {{"", 48},
                                                     {"turn 20 30 40", 48},
                                                     {"taper -z 0", 16},
                                                     {"taper 1 0", 24},
                                                     {"taper x 1 lean 0 3 0", 48},
                                                     {"round 0.5 tube z", 45},
                                                     {"round 0.5", 42.7F}};
    for (const auto& [options, expected] : volumes) {
        const ModelMesh box = mesh(std::string("5 6 7  2 4 6  red ") + options);
        float volume = 0;
        for (std::size_t i = 0; i < box.indices.size(); i += 3) {
            const auto corner = [&](int n) { return box.vertices[box.indices[i + n]]; };
            const Vec3 first = corner(0).place;
            const Vec3 normal = glm::cross(corner(1).place - first, corner(2).place - first);
            // Each triangle spans a signed tetrahedron with the origin. These add up to the volume
            // only if the surface is closed and wound outwards; the box lies off the origin, so a
            // missing or flipped face shows in the sum.
            volume += glm::dot(first, normal) / 6;
            EXPECT_GT(glm::dot(normal, corner(0).normal), 0) << options;
        }
        EXPECT_NEAR(volume, expected, 0.6F) << options;
    }
}

TEST_F(ModelTest, DropsBuriedFacesOnly) {
    // A whole box has 12 triangles. One inside another adds none, one standing on it loses its
    // bottom and adds 10, and a flat one on its surface adds 2. A translucent box hides nothing,
    // nor does a tapered one, which no longer fills its bounds.
    const std::pair<const char*, std::size_t> triangles[] = {
        {"0 0 0  8 8 8  red, 0 0 0  2 2 2  white", 12},
        {"0 0 0  8 8 8  red, 0 5 0  2 2 2  white", 22},
        {"0 0 0  8 8 8  red, 0 0 4  2 2 0  white", 14},
        {"0 0 0  8 8 8  red/0.5, 0 0 0  2 2 2  white", 24},
        {"0 0 0  8 8 8  red taper 0, 3 3 3  1 1 1  white", 24}};
    for (const auto& [boxes, count] : triangles) {
        EXPECT_EQ(mesh(boxes).indices.size() / 3, count) << boxes;
    }
}

TEST_F(ModelTest, TheLaterOfTwoCoincidingSurfacesShows) {
    const ModelMesh belted = mesh("0 0 0  8 8 8  red, 0 0 0  8 2 8  white");
    const auto foremost =
        ranges::max(belted.vertices, {}, [](const auto& vertex) { return vertex.place.z; });
    // The sides of both boxes lie at z = 4. The later one has to stand out slightly, or the two
    // would fight for the same depth.
    EXPECT_GT(foremost.place.z, 4);
    EXPECT_GT(foremost.color.g, 200);
}

TEST_F(ModelTest, MirroredPartsHangOnTheirOwnSideAndFollowAPose) {
    const ModelFile model = read("{base: Rig, scale: 2}");
    const int hand = model.partIndex("handR").value();
    std::vector<PartPose> poses(model.parts.size());
    poses[model.partIndex("armR").value()].turn = {0, 0, 90};
    // The hand's box is 5 to the right of the arm's pivot (2, 8, 0). A quarter turn about z puts
    // it 5 above, at (2, 13, 0), and at this scale 8 model units make one unit of the world.
    const Vec3 raised =
        model.partMatrices(poses)[hand] * Vec4(model.parts[hand].boxes[0].center, 1);
    EXPECT_LT(glm::distance(raised, Vec3(2, 13, 0) / 8.0F), 1e-4F);
}

TEST_F(ModelTest, ChangesItsBase) {
    const ModelFile model = read(R"(
base: Rig
colors: {coat: black}
parts:
  +armL mirror: [-4 9 0  1 1 1  white]
  handR:
)");
    const auto part = [&](const char* name) { return model.parts[model.partIndex(name).value()]; };
    // The plus adds to the inherited part instead of replacing it, and the mirror carries the new
    // box over to x = 4.
    EXPECT_EQ(part("armR").boxes.at(1).center, Vec3(4, 9, 0));
    // Boxes keep the colour's name. It is looked up in the merged colours, from sleeve to coat to
    // the new black.
    EXPECT_EQ(context.content().color(part("armR").boxes[0].color, model.colors), colors::black);
    // A part named without boxes loses those of its base but keeps its pivot.
    EXPECT_TRUE(part("handR").boxes.empty());
    EXPECT_EQ(part("handR").pivot, Vec3(6, 8, 0));
}

TEST_F(ModelTest, FaultsNameTheLine) {
    // Each text is paired with a piece of its message, in most cases with the line number. In the
    // seventh, coat and sleeve refer to each other; in the eighth, the model is its own base,
    // since read saves the text as Test.
    const std::pair<const char*, const char*> faults[] = {
        {"parts:\n  a:\n    - 0 0 0  1 1  red",
         ":3: expected three numbers for the size, not 'red'"},
        {"parts:\n  a:\n    - 0 0 0  1 1 1  rde", ":3: unknown colour 'rde'"},
        {"parts:\n  a:\n    - 0 0 0  1 1 1  red rund", ":3: expected turn, round"},
        {"parts:\n  a on b:\n    - 0 0 0  1 1 1  red", ":2: no part 'b' comes before 'a'"},
        {"parts:\n  a mirror:\n    - 0 0 0  1 1 1  red", ":2: the name of a mirrored part"},
        {"base: Rig\nparts:\n  +hat:\n    - 0 0 0  1 1 1  red", ":3: there is no part 'hat'"},
        {"base: Rig\ncolors: {coat: sleeve}", "unknown colour"},
        {"base: Test", ":1: the models are each other's base"},
        {"scale: 1", ":1: a model needs a part"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { read(fault.first); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
}

using SceneryTest = EngineTest;

TEST_F(SceneryTest, TheMainCameraIsTheLastEnabledOfTheHighestPriority) {
    load(R"(
- {name: First, Camera: {}}
- {name: Second, Camera: {}}
- {name: Low, Camera: {priority: -1}}
- {name: Preview, Camera: {priority: 5, pictureSize: 64}})");
    // Preview has the highest priority but draws into a picture of its own, so it doesn't count.
    // Of the two equals the later wins, and without it the earlier still comes before Low.
    EXPECT_EQ(Camera::main()->object().name, "Second");
    at("Second").setActive(false);
    EXPECT_EQ(Camera::main()->object().name, "First");
}

TEST_F(SceneryTest, ARayGoesThroughWhatItsPixelShows) {
    load("- {name: Eye, at: [1, 2, 3], turn: [20, 70, 0], Camera: {}}");
    const Vec2 screen{800, 400};
    const Camera::Ray ray = Camera::main()->ray({600, 100}, screen);
    // Pixels count from the top left, clip space from the centre with y upwards: 600 of 800 gives
    // 0.5 across, and 100 of 400 gives 0.5 up. The distance of 5 is arbitrary, as the whole ray
    // falls on one pixel.
    const Vec4 clip =
        Camera::main()->view(screen).worldToClip * Vec4(ray.origin + ray.direction * 5.0F, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(0.5F, 0.5F)), 1e-4F);
}

TEST_F(SceneryTest, ParticlesTrailBehindStayInTheirBoundsAndRunOut) {
    load(
        R"(- {name: Torch, Particles: {rate: 20, burst: 5, variety: 0, scatter: 0.5, gravity: 2}})");
    Particles& torch = *at("Torch").get<Particles>();
    wait(0.52);
    // The burst gives 5, and the rate gives 11 more, one every 0.05 seconds from 0 to 0.5.
    EXPECT_EQ(torch.alive().size(), 16);

    at("Torch").transform().setPosition({50, 0, 0});
    wait(0.3);
    int left = 0;
    for (const Particles::Particle& particle : torch.alive()) {
        // The bounds have to cover the old place and the new one, 50 units apart, while particles
        // live at both.
        EXPECT_TRUE(torch.bounds().contains(particle.place));
        left += particle.place.x < 1 ? 1 : 0;
    }
    // The first 16 stay where they were emitted; only new ones start at the torch's new place.
    EXPECT_EQ(left, 16);

    torch.emitting = false;
    wait(0.5);
    EXPECT_FALSE(torch.alive().empty());
    // Those emitted last run out within 1.1 seconds of the stop.
    wait(0.6);
    EXPECT_TRUE(torch.alive().empty());
}

// Bases are built in the order listed, so the window exists before the engine and outlives it.
class FrameTest : protected WithWindow<96, 64>, public EngineTest {
protected:
    FrameTest() {
        files.write("models/Cube.yaml",
                    "{colors: {skin: red}, parts: {body: [0 0 0  16 16 16  skin glow]}}");
        files.write("materials/Green.yaml", "colors: {skin: [0, 1, 0]}");
    }

    // Draws a new frame on each call, so a change made since the last one shows.
    Bitmap::Pixel drawn(int x, int y) {
        context.service<Renderer>().draw(size);
        return Bitmap::ofDrawn(size).at(x, y);
    }
};

TEST(MoodFade, EasesOnFootAndCutsAtATeleport) {
    const Mood clear;
    const Mood foggy{.fogDensity = 1};
    MoodFade fade;
    double seconds = 0;
    // Each call moves the time on by a quarter of a second, so the number of calls decides how far
    // a fade gets.
    const auto fogSeen = [&](const Mood& mood, float x) {
        return fade.follow(nullptr, mood, {x, 0, 0}, seconds += 0.25).fogDensity;
    };
    EXPECT_EQ(fogSeen(clear, 0), 0);
    const float first = fogSeen(foggy, 1);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.1F);
    for (int step = 0; step < 12; ++step) fogSeen(foggy, 1);
    // The fade arrives at exactly 1 after 3.25 seconds instead of only coming close.
    EXPECT_EQ(fogSeen(foggy, 1), 1);
    // A jump of 49 units cuts to the new mood at once, where the step of 1 above eased into it.
    EXPECT_EQ(fogSeen(clear, 50), 0);
}

TEST_F(FrameTest, ShowsModelsBeforeTheSkyOfThePlace) {
    // The eye starts outside the room, so the sky without a size applies. Its zenith and horizon
    // are the same blue and it has no clouds, so the empty pixel at 20, the mirror image of 76, is
    // exactly blue.
    load(R"(
- {name: Eye, Camera: {}}
- {name: Room, at: [0, 0, -50], Atmosphere: {size: 9, mood: {enclosed: true, horizon: black}}}
- {name: Sky, Atmosphere: {mood: {zenith: [0, 0, 1], horizon: [0, 0, 1], clouds: 0}}}
- {name: Cube, at: [2, 1, 4], Model: {model: Cube}})");
    const Bitmap::Pixel blue{0, 0, 255, 255};
    EXPECT_EQ(drawn(76, 18), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(drawn(20, 18), blue);
    const std::size_t withCube = context.service<Renderer>().triangles();

    Model& cube = *at("Cube").get<Model>();
    cube.material = {"Green"};
    EXPECT_EQ(drawn(76, 18), Bitmap::Pixel(0, 255, 0, 255));
    cube.tint.a = 0.5F;
    // Half of the sky's 255 comes through the half transparent cube.
    EXPECT_NEAR(drawn(76, 18).b, 128, 2);

    // This moves the part and not the object. The lower triangle count shows that the pose is
    // taken into account when choosing what to draw.
    cube.pose(0).offset = {0, 0, -200};
    EXPECT_EQ(drawn(76, 18), blue);
    EXPECT_LT(context.service<Renderer>().triangles(), withCube);

    // Now the eye is inside the room, whose black horizon replaces the blue.
    at("Eye").transform().setPosition({0, 0, -50});
    EXPECT_EQ(drawn(20, 18), Bitmap::Pixel(0, 0, 0, 255));
}

}  // namespace
}  // namespace tessaroon
