/*
 * Tests that faults in YAML content name the file and line, and that the angle functions agree on
 * their directions. The first test is a table of texts, each with a reader that should fail.
 */
#include "base/Node.h"

#include <gmock/gmock.h>

#include <functional>

namespace tessaroon {
namespace {

TEST(Node, FaultsNameTheirFileAndLine) {
    const struct {
        const char* yaml;
        // Runs on the parsed text, and does nothing where parsing itself must fail.
        std::function<void(const Node&)> read;
        const char* fault;
    } cases[] = {
        {"a: 1\nb: [1, 2\n", [](const Node&) {}, "f.yaml:3: "},
        {"a: 1\na: 2\n", [](const Node&) {}, "f.yaml:2: 'a' is given twice"},
        {"a: 1\nb: '2'\n", [](const Node& n) { n["b"].number(); }, "f.yaml:2: expected a number"},
        {"a: 1.5", [](const Node& n) { n["a"].integer(); }, "f.yaml:1: expected a whole number"},
        {"\na: [1, 2]", [](const Node& n) { n["a"].vec3(); }, "f.yaml:2: expected a list of 3"},
        {"a: 1\nc: 2", [](const Node& n) { n.allowKeys({"a"}); }, "f.yaml:2: unknown key 'c'"},
        {"", [](const Node& n) { n.at("a"); }, "f.yaml:1: 'a' is missing"},
    };
    for (const auto& c : cases) {
        // Parsing happens inside the lambda, so that its errors are matched like those of the
        // reader.
        EXPECT_THAT([&] { c.read(Node::parse(c.yaml, Location::in("f.yaml"))); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(c.fault)));
    }
}

TEST(Math, YawTurnsRightPitchLooksDownAndEulerAnglesRoundTrip) {
    EXPECT_NEAR((fromEuler({0, 90, 0}) * axes::forward).x, 1, 1e-5);
    EXPECT_NEAR((fromEuler({90, 0, 0}) * axes::forward).y, -1, 1e-5);
    const Vec3 angles{-35, 140, 20};
    EXPECT_LT(glm::distance(toEuler(fromEuler(angles)), angles), 1e-3);
    // A direction holds no roll, so facing gives back the pitch and yaw with the roll of 20 gone.
    EXPECT_LT(angleBetween(facing(fromEuler(angles) * axes::forward), fromEuler({-35, 140, 0})),
              0.1);
}

}  // namespace
}  // namespace tessaroon
