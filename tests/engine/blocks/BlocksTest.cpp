/*
 * Tests the way from a YAML map to blocks, faces, meshes, light, solids and zones. The fixture
 * writes one kit of blocks, structures and legends, and build turns a short map into a Landscape
 * that a test then examines directly. Only the test of objects on a moved map loads a scene and
 * runs physics. Several tests first assert that their map holds what they are about, so that they
 * cannot pass on an empty result.
 */
#include <fmt/core.h>

#include <bit>

#include "base/Ranges.h"
#include "blocks/BlockLibrary.h"
#include "blocks/BlockShading.h"
#include "blocks/ChunkFaces.h"
#include "blocks/ChunkMesh.h"
#include "blocks/Landscape.h"
#include "physics/Physics.h"
#include "render/Gl.h"
#include "scene/Schema.h"
#include "support/EngineTest.h"

namespace tessaroon {
namespace {

using testing::HasSubstr;

// Counts how often something enters the trigger of its object.
struct Visits : Component {
    int entries = 0;

    static void describe(Schema<Visits>& /*schema*/) {}
    void onTriggerEnter(Object& /*other*/) override { ++entries; }
};

class BlocksTest : public EngineTest {
protected:
    BlocksTest() {
        // Legend entries with 'like' build on the plain ground of '.'. Loop contains itself for
        // the test of faults, which shows only when a map places it.
        files.write("blocks/kit.yaml", R"(
blocks:
  stone: {color: white}
  water: {color: white, shape: water}
  fence: {color: white, shape: fence}
  weed: {color: red, shape: plant}
  sprig:
    color: red
    shape: plant
    # Clear above, and a stem of two texels below.
    rows: [".", ".", ".", ".", ".", ".", ".", ".", ......55., ......55., ......55., ......55.,
           ......55., ......55., ......55., ......55.]
structures:
  Hut: [plot -3 -2 6 8, box stone -2 0 0  4 3 5]
  Loop: [put Loop 0 0 0]
legends:
  land:
    legend:
      ".": {top: stone}
      "w": {like: ".", scatter: {weed: 1}}
      "s": {like: ".", scatter: {sprig: 1}}
      "#": {like: ".", raise: [1, 6], barrier: true}
      "f": {like: ".", fence: fence}
      "~": {like: ".", water: water, depth: 2, barrier: true}
      "-": {like: ".", water: water, depth: 0.5}
)");
    }

    Landscape build(const std::string& yaml) {
        // The location gives faults the file name "map", as in "map:4: ".
        return {Node::parse(yaml, Location::in("map")), context.service<BlockLibrary>().kit};
    }

    static long countAt(const std::vector<Bounds>& boxes, Vec3 point) {
        return ranges::count_if(boxes, [&](const Bounds& box) { return box.contains(point); });
    }

    /// Whether a walker who can climb 2 blocks gets from one character to another.
    static bool connects(const Landscape& land, char from, char to) {
        // A flood fill over columns: it starts under one mark, spreads to each neighbour that can
        // be entered, and at the end asks whether the other mark was reached.
        const std::vector<Bounds> solids = land.solids();
        const std::vector<Bounds> water = land.deepWater();
        ColumnField<char> seen(land.terrain.area());
        std::vector<Column> open{Column::under(*land.plan.find(from))};
        while (!open.empty()) {
            const Column at = open.back();
            open.pop_back();
            // The height of the column being left decides what can be climbed, so it is read once
            // for all its neighbours. The column must have ground.
            const float ground = *land.groundAt(at.middle());
            for (const Column next : at.neighbours()) {
                // A column off the map counts as seen, which keeps the search inside. A solid 2
                // blocks above the present ground is too high to climb.
                if (seen.valueOr(next, 1) || countAt(solids, next.middle(ground + 2))) continue;
                if (countAt(water, next.middle(ground))) continue;
                seen[next] = 1;
                open.push_back(next);
            }
        }
        return seen[Column::under(*land.plan.find(to))];
    }

    // Shared by three tests: steep heights, two patches of weed, deep water, and a hut at the mark
    // that faces east.
    const std::string hills = R"(
use: land
marks: A
roll: 2
heights: "0z3\n9a0"
ground: |
  ..ww....
  .www.A..
  ..w.....
  ~~...~~.
  ~~....~.
place: [Hut A east]
)";
    // The sun stands at 45 degrees on the side of -x, so a shadow falls towards +x and is as long
    // as its caster is high.
    const Vec3 toSun = glm::normalize(Vec3{-1, 1, 0});
};

TEST_F(BlocksTest, HiddenFacesAreDroppedAndTheRestMerged) {
    // The boxes touch at x = 4 and form one block of 9 x 2 x 3, whose middle is at 4.5, 1, 1.5.
    const Landscape land = build("build: [box stone 0 0 0  4 2 3, box stone 4 0 0  5 2 3]");
    const auto faces = visibleFaces(land.grid, land.grid.area());
    ASSERT_EQ(faces.size(), 6U);
    for (const BlockFace& face : faces) {
        // Seen from the middle, each merged face lies straight along its own normal. A face left
        // between the boxes or turned inwards would fail.
        EXPECT_GT(glm::dot(face.normal(), face.middle() - Vec3{4.5, 1, 1.5}), 0.9F);
    }
    // A chunk has no face where the blocks go on into the next.
    EXPECT_EQ(visibleFaces(land.grid, {{0, 0}, {4, 3}}).size(), 5U);
}

TEST_F(BlocksTest, TheSolidRunHoldsEverySideAndSlopeButNoPlantNorWater) {
    // Weeds, deep and shallow water, raised ground and fences together, so that the runs compared
    // below are not empty.
    const Landscape land = build("{use: land, outside: '.', ground: \"ww~~\\n#ff-\"}");
    const ChunkMesh::Layout layout = meshChunk(land.grid, land.grid.area(), toSun).layout;
    ASSERT_GT(layout.plants[0].count, 0U);
    ASSERT_GT(layout.water.count, 0U);
    ASSERT_GT(layout.fine.count, 0U);
    using Run = ChunkMesh::Run;
    const auto within = [](Run part, Run whole) {
        return part.first >= whole.first && part.first + part.count <= whole.first + whole.count;
    };
    const auto apart = [](Run a, Run b) {
        // An empty run overlaps nothing, wherever it begins.
        return a.count == 0 || b.count == 0 || a.first + a.count <= b.first ||
               b.first + b.count <= a.first;
    };
    for (const bool withFine : {false, true}) {
        const Run solid = layout.solid(withFine);
        for (const Run side : layout.sides) EXPECT_TRUE(within(side, solid));
        EXPECT_TRUE(within(layout.slopes, solid));
        // The fine run belongs to the solid one only when it is asked for.
        EXPECT_TRUE(withFine ? within(layout.fine, solid) : apart(layout.fine, solid));
        EXPECT_TRUE(apart(layout.plants[0], solid));
        EXPECT_TRUE(apart(layout.water, solid));
    }
}

// A picture with a side of a power of two would need programs of its own, built in mid-play.
TEST_F(BlocksTest, NoLightPictureIsAPowerOfTwoHigh) {
    // Growing the box in length and height takes the picture through many sizes. A height of 16
    // rows would fail, 17 would pass.
    for (int length = 1; length <= 24; ++length) {
        const Landscape land =
            build(fmt::format("build: [box stone 0 0 0  {} {} 1]", length, length));
        const int rows = meshChunk(land.grid, land.grid.area(), toSun).lightSize.y;
        EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(rows))) << length << ": " << rows;
    }
}

// The sides of a pool's bed under its shallow rim showed through the water as dark fins.
TEST_F(BlocksTest, GroundUnderAFullLevelOfWaterShowsOnlyItsTop) {
    const Landscape land =
        build("{use: land, outside: '.', ground: \"~~~~\\n~~--\\n~---\\n....\"}");
    const auto waterAt = [&](Vec3 point) {
        return hasShape(land.grid.at(point), BlockShape::Water);
    };
    int banks = 0;
    for (const BlockFace& face : visibleFaces(land.grid, land.grid.area())) {
        // Only the sides and undersides of cubes matter here; tops may show through the water.
        if (!hasShape(face.kind, BlockShape::Cube) || face.normal().y > 0.5F) continue;
        // Half a block out from the face lies what it looks into.
        const Vec3 front = face.middle() + face.normal() * 0.5F;
        if (!waterAt(front)) continue;
        // Water one level higher as well means that a full level covers this face, which should
        // then have been dropped.
        EXPECT_FALSE(waterAt(front + axes::up * levelHeight)) << front.x << ' ' << front.z;
        ++banks;
    }
    EXPECT_GT(banks, 0) << "the banks of the shallows still show through them";
}

// A plant's clear texels cost as much to leave out as its others cost to draw.
TEST_F(BlocksTest, APlantIsDrawnOnlyWhereSomeMipmapOfItsPictureShows) {
    BlockTexture stem{};
    // An opaque stem in column 7 from row 4 down. The two single texels beside it lie on either
    // side of the limit: alpha 128 shows and 127 does not.
    for (int y = 4; y < blockTextureSize; ++y) stem[y * blockTextureSize + 7] = {0, 0, 0, 255};
    stem[8 * blockTextureSize + 3] = {0, 0, 0, 128};
    stem[2 * blockTextureSize + 12] = {0, 0, 0, 127};
    const std::vector<Vec2> outline = outlineOf(stem);
    ASSERT_GE(outline.size(), 3U);
    EXPECT_LE(outline.size(), 4U) << "no more vertices than a whole quad";
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // The signed area of a polygon, summed edge by edge. Its sign tells which way round the
        // outline runs.
        area += (from.x * to.y - to.x * from.y) / 2;
    }
    const auto inside = [&](Vec2 point) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 way = outline[(i + 1) % outline.size()] - from;
            const float side = way.x * (point.y - from.y) - way.y * (point.x - from.x);
            // The cross product tells the side of the edge, and the area's sign makes the test
            // work for either direction. The small tolerance lets points on the edge count as
            // inside.
            if (side * area < -1e-5F) return false;
        }
        return true;
    };
    std::vector<glm::u8vec4> level;
    for (const BlockTexel& texel : stem) level.emplace_back(texel[0], texel[1], texel[2], texel[3]);
    // Each smaller picture may show texels that spread beyond the stem, so the outline has to hold
    // the visible ones of all sizes down to 1 x 1.
    for (int side = blockTextureSize; side >= 1; side /= 2) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (level[y * side + x].a < 128) continue;
                for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    // Corners are scaled to the whole picture: texel 3 of a row of 8 reaches from
                    // 0.375 to 0.5.
                    EXPECT_TRUE(inside((Vec2(x, y) + corner) / static_cast<float>(side)))
                        << x << ' ' << y << " of " << side;
                }
            }
        }
        // The next size is made from this one, so the order from large to small matters.
        if (side > 1) level = gl::halved(level.data(), {side, side}, {side / 2, side / 2});
    }
    // The middle of the texel with alpha 127, at column 12 and row 2.
    EXPECT_FALSE(inside({12.5F / 16, 2.5F / 16})) << "a texel under half alpha never shows";
    EXPECT_LT(std::abs(area), 0.4F);
    // A picture with nothing to show needs no outline at all.
    EXPECT_TRUE(outlineOf(BlockTexture{}).empty());

    // Each corner of the part drawn stands where its texel stands on the whole quad.
    const Landscape land = build("{use: land, ground: s}");
    const ChunkMesh mesh = meshChunk(land.grid, land.grid.area(), toSun);
    const ChunkMesh::Run plants = mesh.layout.plants[0];
    ASSERT_GT(plants.count, 0U);
    // The outline of each is a rectangle.
    for (std::size_t quad = plants.first; quad < plants.first + plants.count; quad += 6) {
        float ground = INFINITY;
        float top = -INFINITY;
        for (std::size_t i = quad; i < quad + 6; ++i) {
            ground = std::min(ground, mesh.vertices[mesh.indices[i]].position.y);
            top = std::max(top, mesh.vertices[mesh.indices[i]].position.y);
        }
        for (std::size_t i = quad; i < quad + 6; ++i) {
            const ChunkMesh::Vertex& corner = mesh.vertices[mesh.indices[i]];
            // The texture runs from 0.99 at the foot to 0.01 at the top of a whole quad, which
            // this turns into a height from 0 to 1.
            const float height = (0.99F - corner.texture.y) / 0.98F;
            // Only the lower half of the sprig's picture is filled, so the part drawn is 0.5 of
            // the whole height. At texture 0.5 the height is 0.5, and the corner must be at the
            // top.
            EXPECT_NEAR(corner.position.y, ground + height * (top - ground) / 0.5F, 1e-4F);
        }
    }
}

TEST_F(BlocksTest, AWallShadesItsFootAndCastsAShadow) {
    // A floor with its top at 0, and on it a wall 3 high from x = 0 to 1.
    const Landscape land = build("build: [box stone -9 -1 -9  18 1 18, box stone 0 0 -4  1 3 8]");
    const BlockShading shading(land.grid, land.grid.area(), toSun);
    const BlockFace floor =
        BlockFace::of({{{-9, -1, -9}, {9, 0, 9}}, land.grid.at({0, 0}, 0)}, 1, true);
    EXPECT_LT(shading.at(floor, {0, 0, 0}).open, shading.at(floor, {-4, 0, 0}).open);
    EXPECT_EQ(shading.at(floor, {-2, 0, 0}).sun, 1);
    // The wall's far edge at x = 1 throws its shadow 3 further, to x = 4. So 3 is dark and 5 is
    // lit, while -2 lies on the sunny side.
    EXPECT_EQ(shading.at(floor, {3, 0, 0}).sun, 0);
    EXPECT_EQ(shading.at(floor, {5, 0, 0}).sun, 1);
}

TEST_F(BlocksTest, SteepLandStillRisesInHalfStepsAndPlotsAreLevel) {
    const Landscape land = build(hills);
    const Terrain& terrain = land.terrain;
    terrain.area().each([&](Column at) {
        for (const Column next : at.neighbours()) {
            // Columns beyond the edge have no floor to compare.
            if (!terrain.area().contains(next)) continue;
            // One direction is enough, because the pair is compared again from the lower column.
            ASSERT_LE(terrain.floor(at) - terrain.floor(next), 1) << at.x << ' ' << at.z;
        }
    });
    const Vec3 door = terrain.sites.at(0).placement.origin;
    // The hut's plot spans x -3 to 3 and z -2 to 6. Turned east it spans x -6 to 2 and z -3 to 3,
    // so these two points lie in opposite corners and must be level with the door.
    EXPECT_EQ(land.groundAt(door + Vec3{1.5, 0, 2.5}), door.y);
    EXPECT_EQ(land.groundAt(door + Vec3{-5.5, 0, -2.5}), door.y);
    EXPECT_TRUE(land.grid.at(door + Vec3{-4.5, 2, 0})) << "facing east, it extends west";
    EXPECT_FALSE(land.grid.at(door + Vec3{0.5, 2, 0}));
}

TEST_F(BlocksTest, BarriersHoldEvenWhereTheyOnlyTouchAtCorners) {
    // The raw strings keep \n as two characters, which YAML turns into line breaks inside the
    // double quotes. The last map has a gap in its third row, so there the way must be open.
    const std::pair<const char*, bool> cases[] = {
        {R"(A..#.\n..#..\n.#...\n#...B)", false},
        {R"(A.ff.\n..f..\nfff..\n....B)", false},
        {R"(A.~~.\n..~~.\n..~~.\n..~~B)", false},
        {R"(A.#..\n..#..\n.....\n..#.B)", true},
    };
    for (const auto& [ground, open] : cases) {
        // The margin outside is filled with barriers too, so that no walk leads round the end of a
        // wall.
        const std::string map =
            std::string("{use: land, marks: AB, roll: 1, outside: '#', margin: 2, ground: \"") +
            ground + "\"}";
        EXPECT_EQ(connects(build(map), 'A', 'B'), open) << ground;
    }
}

TEST_F(BlocksTest, AZoneCoversEachColumnOfItsPlantsOnceAndNoOther) {
    const Landscape land = build(hills);
    const std::vector<Bounds> zone = land.zone("w");
    ASSERT_FALSE(zone.empty());
    land.terrain.area().each([&](Column at) {
        // A quarter of a block above the floor lies inside a plant, if one grows there.
        const Vec3 point = at.middle(heightOf(land.terrain.floor(at)) + 0.25F);
        const bool grown = hasShape(land.grid.at(point), BlockShape::Plant);
        if (!land.terrain.cleared(at)) {
            // Exactly 1 also proves that the boxes of the zone do not overlap, so nothing in it is
            // counted twice.
            ASSERT_EQ(countAt(zone, point), grown ? 1 : 0);
        }
    });
}

TEST_F(BlocksTest, ObjectsStandOnTheSolidGroundOfAMovedMap) {
    files.write("maps/Hills.yaml", hills);
    context.registry().add<Visits>("Visits");
    // The map comes last in the scene, and yet the objects before it must find their ground on it.
    load(R"(
- {name: Marked, OnGround: {mark: A, offset: [1.5, 0.5], lift: 1}}
- {name: Free, at: [303.5, 0, 897.5], OnGround: {lift: 1}}
- {name: Grass, MapZone: {cells: w}, Visits: {}}
- {name: Walker, OnGround: {cell: [6, 0], lift: 1}, WalkingBody: {}}
- {name: Map, at: [300, 12, 900], BlockMap: {map: Hills}}
)");
    frames(2);
    // World positions: the map's own place of 300 and 900 is included, as is the offset from the
    // mark.
    EXPECT_EQ(at("Marked").transform().position().x, 323.5F);
    EXPECT_EQ(at("Marked").transform().position().z, 894.5F);
    auto& physics = context.service<Physics>();
    for (const char* name : {"Marked", "Free"}) {
        const auto hit = physics.raycast(at(name).transform().position(), -axes::up, 5);
        ASSERT_TRUE(hit) << name;
        // With a lift of 1, a ray straight down must meet the solid ground after 1 block.
        EXPECT_NEAR(hit->distance, 1, 0.01);
    }
    EXPECT_EQ(at("Grass").get<Visits>()->entries, 0);
    // Nobody has entered the grass so far, so moving the walker into it must give the first and
    // only entry.
    at("Walker").transform().setPosition(at("Grass").transform().position() + axes::up);
    wait(0.2);
    EXPECT_EQ(at("Grass").get<Visits>()->entries, 1);
}

TEST_F(BlocksTest, FaultsNameTheirLine) {
    // Each text has to appear in the message. In the first map the unknown '?' is on the fourth
    // line, hence "map:4".
    const std::pair<const char*, const char*> cases[] = {
        {"use: land\nground: |\n  ..\n  .?\n", "map:4: '?' is not in the legend"},
        {"build:\n- box wood 0 0 0 1 1 1", "map:2: unknown block 'wood'"},
        {"build: [box stone 0 0 0 1 1]", "ends too early"},
        {"build: [box stone 0 0 0 1 99999 1]", "too far"},
        {"build: [put Loop 0 0 0]", "contains itself"},
        {"legend: {a: {like: b}, b: {like: a}}", "is like itself"},
        {"{use: land, ground: .., place: [Hut Z]}", "a character that is on the map"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { build(fault.first); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace tessaroon
