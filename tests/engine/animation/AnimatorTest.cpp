/*
 * Tests the Animator on small scenes built from YAML files written by the fixture. The Door names
 * its controller and drives a child's position, a lamp, a model part and its own active state. The
 * Pet names none and takes its states from its model's file. The tests set flags or triggers, let
 * time pass, then compare the current state and the objects driven.
 */
#include "animation/Animator.h"

#include "render/Model.h"
#include "scene/Faults.h"
#include "support/EngineTest.h"

namespace tessaroon {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        files.write("animations/door.yaml", R"(
start: Shut
states:
  Shut: {loop: true}
  Opening:
    length: 2
    next: Open
    fields: {Leaf.Transform.at: {0: 0, 2: [4, 0, 0], ease: linear}}
    events: {1.5: Lamp.toggle()}
  Open: {loop: true, parts: {lid.turn: [30, 0, 0], absent.turn: 1}}
  Vanish: {fields: {Transform.active: {0: true, 0.5: false}}}
transitions:
  - {from: Shut, to: Opening, when: open}
  - {from: Open, to: Shut, unless: open}
  - {to: Vanish, trigger: vanish})");
        files.write("models/Box.yaml", "parts: {lid: [0 0 0  1 1 1  red]}");
        files.write("animations/hop.yaml", "start: Hop\nstates: {Hop: {loop: true}}");
        files.write("animations/swim.yaml", "start: Swim\nstates: {Swim: {loop: true}}");
        files.write("models/Frog.yaml", "animations: [hop]\nparts: {body: [0 0 0  1 1 1  red]}");
        files.write("models/Fish.yaml", "animations: [swim]\nparts: {body: [0 0 0  1 1 1  red]}");
        load(R"(
- name: Door
  Model: {model: Box}
  Animator: {controller: door}
  children: [{name: Leaf}, {name: Lamp, active: false}]
- {name: Pet, Model: {model: Frog}, Animator: {}})");
        animator = at("Door").get<Animator>();
    }

    Handle<Animator> animator;
};

TEST_F(AnimatorTest, FlagsLeadThroughStatesThatDriveFieldsPartsAndEvents) {
    animator->setFlag("open", true);
    wait(1);
    // Halfway through the 2 s linear clip the leaf is halfway to x = 4, and the event at 1.5 s has
    // yet to switch the lamp.
    EXPECT_NEAR(at("Door/Leaf").transform().position().x, 2, 0.05);
    EXPECT_FALSE(at("Door/Lamp").active());

    // With 3 s gone the clip is over and has led on to Open, which has no field for the leaf, so
    // the leaf keeps its last position.
    wait(2);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_EQ(at("Door/Leaf").transform().position().x, 4);
    EXPECT_TRUE(at("Door/Lamp").active());
    animator->pose();
    // Part 0 is the lid, the only part of Box.
    EXPECT_EQ(at("Door").get<Model>()->pose(0).turn.x, 30);

    animator->setFlag("open", false);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Shut");
}

TEST_F(AnimatorTest, AClipMaySwitchOffItsOwnObjectWhichThenStartsOver) {
    animator->trigger("vanish");
    wait(1);
    EXPECT_FALSE(at("Door").active());
    // The clip switched the door off at 0.5 s. Shown again, it begins at the start state, and the
    // used trigger does not lead back to Vanish.
    at("Door").setActive(true);
    wait(1);
    EXPECT_EQ(animator->currentState(), "Shut");
}

TEST_F(AnimatorTest, AModelGivenAnotherFileBringsItsOwnStatesWhenShownAgain) {
    const Handle<Animator> pet = at("Pet").get<Animator>();
    EXPECT_EQ(pet->currentState(), "Hop");
    at("Pet").setActive(false);
    // The model changes while the object is hidden, so the new states are taken up when it is
    // shown.
    at("Pet").get<Model>()->setModel({"Fish"});
    at("Pet").setActive(true);
    frames(1);
    EXPECT_EQ(pet->currentState(), "Swim");
    EXPECT_FALSE(pet->hasState("Hop"));
}

TEST_F(AnimatorTest, UnknownStatesAndTargetsAreReported) {
    animator->play("Dance");
    EXPECT_THAT(context.log.takeErrors(), testing::ElementsAre(testing::HasSubstr("Dance")));

    at("Door/Leaf").name = "Wing";
    Faults faults;
    animator->validate(faults);
    EXPECT_THAT(faults.lines(),
                testing::ElementsAre(testing::EndsWith("door.yaml:8: there is no object 'Leaf'")));
}

}  // namespace
}  // namespace tessaroon
