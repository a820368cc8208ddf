/*
 * Loads small YAML scenes, moves time on and compares what their objects log, count or leave
 * behind. Two components write "label event" for what happens to them, and taking the log empties
 * it, so a comparison covers what has happened since the one before. Time passes when a test asks
 * for frames or seconds, which separates what happens inside a call from what waits for a later
 * frame. Broken content is expected to throw with its file and line, while a call by name that
 * finds no receiver or gets a wrong argument is expected in the error log.
 */
#include "support/EngineTest.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Logs what happens to it as "label event".
class Witness : public Component {
public:
    std::string label;
    Handle<Object> other;
    // Starts as zeros, and a shorter list in the YAML leaves the rest at that: [7, 2] is read as
    // 7, 2, 0.
    std::array<int, 3> numbers{};
    Calls calls;
    // Frames and steps are counted, not logged, which keeps them out of the lists of events that
    // the tests compare.
    int frames = 0;
    int steps = 0;

    static void describe(Schema<Witness>& schema) {
        schema.field("label", &Witness::label, required);
        schema.field("other", &Witness::other);
        schema.field("numbers", &Witness::numbers);
        schema.field("calls", &Witness::calls);
        schema.method("Note", &Witness::note);
        schema.method("Count", &Witness::count);
    }

    void note(const std::string& event) { log().info(label + " " + event); }

    // Logs each number before it waits, so the first line appears inside the call that starts the
    // routine, and the routine ends a second after the last number.
    Routine count(int upTo) {
        for (int i = 1; i <= upTo; ++i) {
            note(std::to_string(i));
            co_await 1s;
        }
    }

    // Takes the deed by value because the coroutine outlives the call: a reference to a temporary
    // function would dangle by the time the first second is over. The deed and "did it" run in one
    // go, with no wait between them, while "lives on" needs the routine to be resumed in a later
    // frame.
    Routine run(std::function<void()> deed) {
        co_await count(1);
        deed();
        note("did it");
        co_await nextFrame;
        note("lives on");
    }

private:
    void onWake() override { note("wakes"); }
    void onEnable() override { note("on"); }
    void onStart() override { note("starts"); }
    void onFrame() override { ++frames; }
    void onStep() override { ++steps; }
    void onDisable() override { note("off"); }
};

class Twin : public Witness {
public:
    // Hides the description of Witness and doesn't repeat all of it: the label is no longer
    // required, so "Twin: {}" loads, and there is no "Count", so a Twin doesn't answer that call.
    static void describe(Schema<Twin>& schema) {
        schema.field("label", &Twin::label);
        schema.method("Note", &Twin::note);
        schema.answer("Tick", [](Twin& self) { self.note("tick"); });
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        context.registry().add<Witness>("Witness");
        context.registry().add<Twin>("Twin");
    }

    std::vector<std::string> events() { return context.log.takeLines(); }
    Witness& witness(const std::string& path) { return *at(path).get<Witness>(); }

    // Drops the lines logged while loading, so the tests that use this list neither "wakes" nor
    // "starts". The reference is good until the object is destroyed or another scene replaces it.
    Witness& loadOne() {
        load("- {name: A, Witness: {label: a}, Twin: {label: b}}");
        events();
        return witness("A");
    }
};

TEST_F(SceneTest, ComponentsWakeInsideTheActivatingCallAndStartBeforeTheirFirstFrame) {
    load("- {name: A, active: false, Witness: {label: a}, Twin: {label: b}}");
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_FALSE(scene.find<Witness>());
    EXPECT_FALSE(scene.findNamed("A"));

    // An inactive object has logged nothing and can't be found by type or name, yet its path still
    // reaches it. Activating it wakes and enables one component completely before the next, while
    // "starts" waits for the frame.
    at("A").setActive(true);
    EXPECT_THAT(events(), ElementsAre("a wakes", "a on", "b wakes", "b on"));
    wait(1);
    EXPECT_THAT(events(), ElementsAre("a starts", "b starts"));
    // One second is 60 frames but 50 steps, as a step lasts 0.02 seconds.
    EXPECT_EQ(witness("A").frames, 60);
    EXPECT_EQ(witness("A").steps, 50);

    at("A").setActive(false);
    at("A").setActive(true);
    frames(1);
    EXPECT_THAT(events(), ElementsAre("a off", "b off", "a on", "b on"));
}

// The wait is one unscaled second, which at scale 2 makes two scaled ones: count logs 1 at once, 2
// and 3 after one and two scaled seconds, and 2 / 0.02 gives 100 steps.
TEST_F(SceneTest, ScaledTimeDrivesStepsAndWaitsAndAHoldStopsIt) {
    Witness& a = loadOne();
    context.clock.scale = 2;
    a.start(a.count(5));
    wait(1);
    EXPECT_THAT(events(), ElementsAre("a 1", "a 2", "a 3"));
    EXPECT_EQ(a.steps, 100);
    ++context.clock.holds;
    wait(5);
    EXPECT_THAT(events(), IsEmpty());
}

// Each deed runs inside the routine it ends, a second after the start, so the object has to last
// until the routine waits again: "did it" must still be logged. Switching the object off and on at
// once ends the routine too. The two seconds waited leave time for a wrongly resumed routine to
// show itself.
TEST_F(SceneTest, ARoutineThatEndsItsOwnObjectRunsToItsNextWaitAndNoFurther) {
    const std::function<void(Object&)> deeds[] = {
        [](Object& self) { self.setActive(false); },
        [](Object& self) { self.setActive(false), self.setActive(true); },
        [](Object& self) { self.destroy(); },
        [](Object& self) { self.context().scene().load("Test"); },
    };
    for (const auto& deed : deeds) {
        Witness& a = loadOne();
        a.start(a.run([&] { deed(a.object()); }));
        wait(2);
        const auto seen = events();
        EXPECT_THAT(seen, testing::Contains("a did it"));
        EXPECT_THAT(seen, testing::Not(testing::Contains("a lives on")));
    }
}

TEST_F(SceneTest, DisablingKeepsRoutinesAndOnlyDestructionEndsRepeatingCalls) {
    Witness& a = loadOne();
    a.start(a.count(2));
    a.setEnabled(false);
    wait(1);
    EXPECT_THAT(events(), ElementsAre("a 1", "a off", "a 2"));

    // The first tick comes after one second and the next two seconds later, so three seconds hold
    // two of them although the object is inactive. There is no "a off", as that component was
    // disabled before. The handle still holds right after destroy() and is empty once frames have
    // passed.
    const Handle<Twin> twin = at("A").get<Twin>();
    twin->callEvery("Tick", 1s, 2s);
    at("A").setActive(false);
    wait(3);
    at("A").destroy();
    EXPECT_TRUE(twin);
    wait(5);
    EXPECT_FALSE(twin);
    EXPECT_THAT(events(), ElementsAre("b off", "b tick", "b tick"));
}

TEST_F(SceneTest, ACallByNameReachesEveryReceiverAndFailuresAreOnlyLogged) {
    Witness& a = loadOne();
    at("A").send("Note", "hello");
    at("A").send("Count", 2);
    EXPECT_THAT(events(), ElementsAre("a hello", "b hello", "a 1"));

    at("A").send("Nothing");
    at("A").send("Count", "two");
    // Nothing sets "other" in this scene, so the deed follows an empty handle a second into the
    // routine. That failure is logged as well, after the two of the calls above, and the frames go
    // on.
    a.start(a.run([&] { a.other->destroy(); }));
    wait(2);
    EXPECT_THAT(context.log.takeErrors(),
                ElementsAre(HasSubstr("Nothing"), HasSubstr("argument"), HasSubstr("empty")));
}

TEST_F(SceneTest, LoadsWaitForTheEndOfTheFrameAndSpareKeptObjects) {
    files.write("scenes/Next.yaml", "objects: [{name: B$number, each: 40, Twin: {}}]");
    load("- {name: Kept}\n- {name: Lost}");
    at("Kept").keepAcrossScenes();
    scene.load("Next");
    // The old scene stays whole until the frame ends, so code that runs after load() can still use
    // its objects.
    EXPECT_TRUE(scene.findNamed("Lost"));
    frames(1);
    EXPECT_TRUE(scene.findNamed("Kept") && scene.findNamed("B40") && !scene.findNamed("Lost"));

    scene.load("Test");
    frames(1);
    // Ten frames leave the load part of the way through, and until it is finished its objects
    // can't be found.
    scene.loadGradually("Next");
    frames(10);
    EXPECT_THAT(scene.loadProgress(), testing::AllOf(testing::Gt(0.2F), testing::Lt(0.8F)));
    EXPECT_FALSE(scene.find<Twin>());
    wait(1);
    EXPECT_EQ(scene.name(), "Next");

    // A scene that doesn't exist costs one logged error and leaves the current one in place.
    scene.load("Nowhere");
    frames(1);
    EXPECT_EQ(scene.name(), "Next");
    EXPECT_THAT(context.log.takeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, InstancesStateOnlyWhatDiffersAndReferToTheNearestNamesake) {
    files.write("prefabs/Pair.yaml", R"(
params: {size: 1, extra: }
children:
  - {name: Head, Witness: {label: "size $size", other: Tail, numbers: [$size, 2]}}
  - {name: Tail}
  - {name: Extra, if: $extra})");
    load(R"(
- prefab: Pair
- prefab: Pair
  with: {size: 7, extra: true}
  change: {Head: {Witness: {calls: Note(hi)}}})");
    EXPECT_EQ(witness("Pair/Head").label, "size 1");
    EXPECT_FALSE(scene.atPath("Pair/Extra"));
    // The second namesake gets [2] in its path. Its "other: Tail" has to mean the Tail beside it,
    // not the first one in the scene, and "Note(hi)", which names no object, is bound to the
    // Witness it is written in.
    const Witness& second = witness("Pair[2]/Head");
    EXPECT_THAT(second.numbers, ElementsAre(7, 2, 0));
    EXPECT_EQ(second.other->path(), "Pair[2]/Tail");
    EXPECT_EQ(second.calls.list.at(0).describe(), "Witness.Note(hi)");
    EXPECT_TRUE(scene.atPath("Pair[2]/Extra"));
}

TEST_F(SceneTest, FaultyContentIsRefusedWithItsLine) {
    files.write("prefabs/Loop.yaml", "children: [{prefab: Loop}]");
    // The messages are matched as regular expressions, so a bracket in one would need escaping.
    // Two cases hide their size in products: 999 objects with 999 children each make 998,001
    // children, and six levels of eightfold lists make 8^6 = 262,144 numbers in f, which four more
    // aliases raise by 1,048,576.
    const std::pair<const char*, const char*> cases[] = {
        {"Wheel: {}", "Test.yaml:3: unknown component 'Wheel'"},
        {"Witness: {}", "Test.yaml:3: 'label' is missing"},
        {"Witness: {label: a, size: 2}", "Test.yaml:3: unknown field 'size'"},
        {"Witness: {label: a, other: Nobody}", "Test.yaml:3: there is no object 'Nobody'"},
        {"Witness: {label: a, calls: Sing()}", "Test.yaml:3: 'A' has no method 'Sing'"},
        {"Witness: {label: a, calls: Count(x)}", "Test.yaml:3: expected a whole number"},
        {"Witness: {label: a, numbers: [1, 2, 3, 4]}", "Test.yaml:3: expected a list of 3"},
        {"at: [1e30, 0, 0]", "Test.yaml:3: the number is too large"},
        {"each: 2000000000", "Test.yaml:3: an object is repeated"},
        {"children: [{name: B, each: 999, children: [{name: C, each: 999}]}]",
         "Test.yaml:3: there are too many"},
        {"BlockMap: {map: Any}\n  scale: 99999", "Test.yaml:3: the map is scaled too large"},
        {"tag: [&a [1,1,1,1,1,1,1,1], &b [*a,*a,*a,*a,*a,*a,*a,*a], &c [*b,*b,*b,*b,*b,*b,*b,*b],"
         " &d [*c,*c,*c,*c,*c,*c,*c,*c], &e [*d,*d,*d,*d,*d,*d,*d,*d], &f "
         "[*e,*e,*e,*e,*e,*e,*e,*e],"
         " [*f,*f,*f,*f]]",
         "Test.yaml:3: the aliases stand for too much"},
        {"prefab: Nothing", "Test.yaml:3: there is no 'Nothing'"},
        {"prefab: Loop", "Loop.yaml:1: a prefab cannot contain itself"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { load(std::string("- name: A\n  ") + each.first); },
                    testing::ThrowsMessage<ContentError>(testing::ContainsRegex(each.second)));
    }
}

// Submitting calls submit again, without end. Unlike the failed calls by name, this one throws out
// of send(), and it names the line of the object.
TEST_F(SceneTest, CallsThatCallThemselvesEndInAFault) {
    load("- {name: A, InputField: {onSubmit: submit()}}");
    EXPECT_THAT([&] { at("A").send("submit"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Test.yaml:2: its calls never")));
}

// Both prefabs fail while their child is being built, one by an unknown component and one by a
// missing label, and the count of objects must stay at the one loaded before.
TEST_F(SceneTest, WhatIsGivenUpHalfBuiltLeavesNothingBehind) {
    struct Grower : Component {
        void onLoad() override { object().add<Witness>(); }
    };
    context.registry().add<Grower>("Grower");
    files.write("prefabs/Unknown.yaml", "children: [{name: A, Wheel: {}}]");
    files.write("prefabs/Unset.yaml", "children: [{name: A, Witness: {}}]");
    files.write("scenes/Slow.yaml", "objects: [{name: A, each: 48, Grower: {}}]");
    load("- {name: A, Grower: {}}");

    EXPECT_THROW(scene.spawn(Prefab{"Unknown"}), ContentError);
    EXPECT_THROW(scene.spawn(Prefab{"Unset"}), ContentError);
    EXPECT_EQ(scene.objects().size(), 1);

    scene.loadGradually("Slow");
    while (scene.loadProgress() < 0.7F) frames(1);
    // Replaces a load that is well under way. Each Grower adds a Witness when it loads, so a
    // leftover of the 48 would show in a search that includes what an ordinary one skips; the one
    // found belongs to the Test scene.
    scene.load("Test");
    frames(1);
    EXPECT_EQ(scene.findAll<Witness>(Scene::Among::All).size(), 1);
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndAreDrawnBetweenSteps) {
    load("- {name: A, at: [1, 0, 0], turn: 90, scale: 2, children: [{name: B, at: [0, 0, 1]}]}");
    Transform& b = at("A/B").transform();
    // B lies at (0, 0, 1) in A: doubled that is (0, 0, 2), turned by 90 degrees (2, 0, 0), and
    // moved by A's own place (3, 0, 0). Leaving the parent keeps this place, so it becomes the
    // local one.
    EXPECT_LT(glm::distance(b.position(), Vec3(3, 0, 0)), 1e-5);
    b.object().setParent(nullptr);
    EXPECT_LT(glm::distance(b.localPosition(), Vec3(3, 0, 0)), 1e-5);

    // Ends the frame at 0.03 seconds however much time loading took. The step at 0.02 lifts B by
    // 1, and the 0.01 left over is half a step, so it is drawn at half the way.
    context.clock.beginFrame(0.03 - context.clock.now());
    while (context.clock.nextStep()) b.moveBy({0, 1, 0});
    EXPECT_NEAR(b.drawnMatrix()[3].y, 0.5, 1e-4);
}

}  // namespace
}  // namespace tessaroon
