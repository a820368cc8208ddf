/*
 * Lays out canvases, feeds them fingers, keys and typed text, and checks the rectangles, calls,
 * texts and stick readings that come of it. A test puts its children under a canvas named Ui,
 * whose Listener records the calls its controls make. The feeding helpers run one frame after an
 * event, so tests that need two events in one frame feed the input directly. Pixels count from the
 * top left with y downwards, and the screen begins at 1280 by 720, where one unit of a Rect is one
 * pixel.
 */
#include "ui/Display.h"

#include "input/Input.h"
#include "support/EngineTest.h"
#include "ui/Image.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = FingerEvent::Phase;

/// Notes the calls that reach it.
struct Listener : Component {
    std::vector<std::string> heard;

    static void describe(Schema<Listener>& schema) {
        schema.answer<std::string>(
            "hear", [](Listener& self, const std::string& what) { self.heard.push_back(what); });
    }
};

class DisplayTest : public EngineTest {
protected:
    DisplayTest() { context.registry().add<Listener>("Listener"); }

    /// Loads a canvas "Ui" with these children, given as the items of a YAML flow list.
    void show(const std::string& children) {
        load("- {name: Ui, Canvas: {}, Listener: {}, children: [" + children + "]}");
    }

    void feed(const InputEvent& event) {
        input.feed(event);
        frames(1);
    }
    void finger(Phase phase, Vec2 pixel, int id = 0) { feed(FingerEvent{phase, id, pixel}); }
    void tap(Vec2 pixel) {
        finger(Phase::Down, pixel);
        finger(Phase::Up, pixel);
    }

    // Empties the record as it returns it, so a check sees the calls made since the last one.
    std::vector<std::string> heard() { return std::exchange(at("Ui").get<Listener>()->heard, {}); }

    /// Of each pressable button, as x, y, width and height.
    std::vector<Vec4> rects() const {
        std::vector<Vec4> all;
        for (const auto& button : display.pressableButtons()) {
            all.push_back(glm::round(Vec4(button.rect.low, button.rect.size())));
        }
        return all;
    }

    Display& display = context.service<Display>();
    Input& input = context.service<Input>();
};

// The pad has no Rect and fills the canvas. The joystick comes after it and so lies on top, over x
// 0 to 200 and y 520 to 720 with its centre at (100, 620).
const std::string touchControls =
    "{name: Pad, LookPad: {}},"
    "{name: Movement, Rect: {anchor: bottomLeft, size: 200}, Joystick: {reach: 50}}";

TEST_F(DisplayTest, AnchorsHoldAtEveryShapeOfScreen) {
    show(
        "{name: Corner, Button: {}, Rect: {anchor: bottomRight, at: [-20, 20], size: 100}},"
        "{name: Strip, Button: {}, Rect: {anchor: fillTop, size: [0, 50], margin: 10}},"
        "{name: Turned, Button: {}, Rect: {size: [100, 50]}, scale: 2, turn: [0, 0, 90]}");
    // Here "at" counts upwards, so the corner button begins at 1280 - 20 - 100 = 1160 and 720 - 20
    // - 100 = 600. The turned one is 200 by 100 once doubled, and a quarter turn swaps these sides
    // about the centre (640, 360).
    EXPECT_THAT(rects(), ElementsAre(Vec4(1160, 600, 100, 100), Vec4(10, 10, 1260, 50),
                                     Vec4(590, 260, 100, 200)));
    // The scale is the smaller of the two ratios to 1280 by 720: 1024 / 1280 = 0.8 here, and 1080
    // / 720 = 1.5 for the wide screen below. Anchors use the real edges, so the corner button
    // begins at 1024 - 16 - 80 = 928.
    display.screenSize = {1024, 768};
    EXPECT_THAT(rects(),
                ElementsAre(Vec4(928, 672, 80, 80), Vec4(8, 8, 1008, 40), Vec4(472, 304, 80, 160)));
    display.screenSize = {2340, 1080};
    EXPECT_THAT(rects(), ElementsAre(Vec4(2160, 900, 150, 150), Vec4(15, 15, 2310, 75),
                                     Vec4(1095, 390, 150, 300)));
}

TEST_F(DisplayTest, AGridSkipsInactiveChildrenAndSharesSpareRoom) {
    // A fixes the first column at 100, and B, which has no size, takes the rest: 1280 - 100 - 10 =
    // 1170. If the inactive child took a cell, B would move to the second row.
    show(
        "{name: Grid, Layout: {flow: grid, columns: 2, gap: 10, align: topLeft}, children: ["
        "{name: A, Button: {}, Rect: {size: [100, 40]}}, {name: Off, active: false},"
        "{name: B, Button: {}}, {name: C, Button: {}, Rect: {size: [0, 60]}}]}");
    EXPECT_THAT(rects(),
                ElementsAre(Vec4(0, 0, 100, 40), Vec4(110, 0, 1170, 40), Vec4(0, 50, 100, 60)));
}

TEST_F(DisplayTest, AButtonIsPressedOnlyByAFingerThatComesDownAndUpOnIt) {
    show("{name: Go, Rect: {size: 100}, Button: {onPress: Ui.hear(go)}, Image: {tapTarget: true}}");
    const Vec2 on{640, 360};
    const Vec2 off{10, 10};
    tap(on);
    EXPECT_THAT(heard(), ElementsAre("go"));

    // Four ways to spoil a press follow, and the check at the end covers them together: going down
    // or up elsewhere, a button switched off and on under the finger, one that is not
    // interactable, and one destroyed while it is held.
    finger(Phase::Down, on);
    finger(Phase::Up, off);
    finger(Phase::Down, off);
    finger(Phase::Up, on);

    finger(Phase::Down, on);
    at("Ui/Go").setActive(false);
    at("Ui/Go").setActive(true);
    finger(Phase::Up, on);

    at("Ui/Go").send("setInteractable", false);
    tap(on);
    EXPECT_THAT(rects(), IsEmpty());

    finger(Phase::Down, on);
    at("Ui/Go").destroy();
    frames(1);
    finger(Phase::Up, on);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(DisplayTest, OnlyTapTargetsCoverAButton) {
    // The button spans x 590 to 690 and Half covers everything up to 660, so a tap in the button's
    // middle is caught. The plain picture and the faded group cover it too but let taps through.
    show(
        "{name: Top, Canvas: {order: 1}, Image: {tapTarget: true, alpha: 0}, active: false},"
        "{name: Go, Rect: {size: 100}, Button: {onPress: Ui.hear(go)}, Text: {text: Go}},"
        "{name: Picture, Image: {}},"
        "{name: Faded, Group: {opacity: 0}, Image: {tapTarget: true}},"
        "{name: Half, Rect: {anchor: left, size: [660, 0]}, Image: {tapTarget: true}},"
        "{name: OffScreen, Rect: {size: 100, at: [2000, 0]}, Button: {}}");
    tap({640, 360});
    EXPECT_THAT(heard(), IsEmpty());

    const auto buttons = display.pressableButtons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0].label, "Go");
    // The reported pixel has to lie on the free strip right of 660, not in the middle of the
    // button.
    tap(buttons[0].pixel);
    EXPECT_THAT(heard(), ElementsAre("go"));

    // Its image has an alpha of 0 and still catches taps, unlike the one in a group of opacity 0.
    at("Ui/Top").setActive(true);
    EXPECT_THAT(rects(), IsEmpty());
}

TEST_F(DisplayTest, ShownTextsAreThoseThatCanBeRead) {
    show(
        "{name: A, Text: {text: plain}}, {name: B, Text: {text: ''}},"
        "{name: C, Text: {text: faded, alpha: 0}}, {name: D, Text: {text: off}, active: false},"
        "{name: E, Text: {text: disabled, enabled: false}}, {name: F, Text: {text: tiny}, scale: "
        "0},"
        "{name: G, Canvas: {world: true}, Text: {text: sign}}, {name: Eye, Camera: {}},"
        "{name: H, at: [0, 0, 9], Canvas: {world: true, range: 8}, Text: {text: distant}}");
    // The text on the world canvas comes first. H is left out because it stands 9 from the camera
    // with a range of 8.
    EXPECT_THAT(display.shownTexts(), ElementsAre("sign", "plain"));
}

TEST_F(DisplayTest, ANewFadeTakesOverFromWhereTheLastHadGot) {
    show("{name: Veil, Image: {alpha: 0}}");
    Image& veil = *at("Ui/Veil").get<Image>();
    veil.fadeTo(1, 1s);
    wait(0.5);
    veil.fadeTo(0, 2s);
    wait(1);
    // The first fade had got to 0.5 after half its second. The second goes from there to 0 in two
    // seconds, so one second in it is at 0.25.
    EXPECT_NEAR(veil.alpha(), 0.25, 1e-3);

    context.clock.scale = 0;
    wait(1);
    EXPECT_NEAR(veil.alpha(), 0.25, 1e-3);
    veil.fadeTo(1, 0.5s, Graphic::Timing::Unscaled);
    wait(1);
    EXPECT_EQ(veil.alpha(), 1);
}

TEST_F(DisplayTest, ASliderFollowsTheFingerWithinItsRange) {
    show(
        "{name: S, Rect: {size: [200, 80]},"
        " Slider: {min: 10, max: 30, wholeNumbers: true, onChange: Ui.hear()}}");
    // The slider spans x 540 to 740: 591 gives 10 + 51 / 200 * 20 = 15.1, rounded to 15, and 592
    // rounds to the same, which is not reported again. The finger may leave the slider while held,
    // and beyond the end it gives 30.
    finger(Phase::Down, {591, 360});
    finger(Phase::Move, {592, 100});
    finger(Phase::Up, {1200, 100});
    EXPECT_THAT(heard(), ElementsAre("15", "30"));
}

TEST_F(DisplayTest, AShownFieldTakesTheKeysFromTheJoystick) {
    show(touchControls +
         ", {name: Name, Rect: {size: 9}, InputField: {limit: 3, onSubmit: Ui.hear()}}");
    feed(KeyEvent{"W", true});
    EXPECT_EQ(input.stick("Movement"), Vec2(0));

    // The line break is dropped without counting towards the limit, so w, 한 and 글 fill the three
    // places and "!" is refused. Backspace then takes away one whole character, not one byte.
    feed(TypingEvent{"w\n한글!"});
    feed(KeyEvent{"Backspace", true});
    feed(KeyEvent{"Return", true});
    EXPECT_THAT(heard(), ElementsAre("w한"));

    at("Ui/Name").setActive(false);
    // W was never released, so the joystick reads it as soon as the field is gone.
    EXPECT_EQ(input.stick("Movement"), Vec2(0, 1));
    feed(KeyEvent{"Space", true});
    EXPECT_TRUE(input.keyWentDown("Space"));
    frames(1);
    EXPECT_FALSE(input.keyWentDown("Space"));
}

TEST_F(DisplayTest, TwoFingersWalkAndLookAtOnce) {
    show(touchControls);
    finger(Phase::Down, {100, 620}, 1);
    finger(Phase::Down, {900, 300}, 2);
    // A third finger lands on the joystick that the first one holds. It must not move the stick
    // now, nor take it over when the first finger lifts.
    finger(Phase::Down, {20, 620}, 3);
    // Both moves arrive in the same frame. This one goes 320 pixels up with a reach of 50, so the
    // stick stops at 1.
    input.feed(FingerEvent{Phase::Move, 1, {100, 300}});
    finger(Phase::Move, {950, 320}, 2);
    EXPECT_EQ(input.stick("Movement"), Vec2(0, 1));
    EXPECT_EQ(input.axis("Vertical"), 1);
    EXPECT_GT(input.axis("Mouse X"), 0);
    EXPECT_LT(input.axis("Mouse Y"), 0);

    finger(Phase::Up, {100, 300}, 1);
    EXPECT_EQ(input.stick("Movement"), Vec2(0));
    EXPECT_EQ(input.axis("Mouse X"), 0);
}

// Hiding the joystick masks the held stick without clearing it, so the same value is read once it
// is back.
TEST_F(DisplayTest, AHiddenJoystickReadsNothingUntilItIsShownAgain) {
    show(touchControls);
    input.holdStick({0.5, 0.5});
    at("Ui/Movement").setActive(false);
    EXPECT_EQ(input.stick("Movement"), Vec2(0));
    EXPECT_EQ(input.axis("Horizontal"), 0);
    at("Ui/Movement").setActive(true);
    EXPECT_EQ(input.stick("Movement"), Vec2(0.5));
}

TEST_F(DisplayTest, ADragTurnsTheSameAtAnyFrameRateAndScreenSize) {
    show(touchControls);
    for (const auto& [scale, frameTime] : {std::pair{1.0F, 1 / 60.0F}, {2.0F, 1 / 20.0F}}) {
        display.screenSize = Display::referenceSize * scale;
        finger(Phase::Down, Vec2(800, 300) * scale);
        // The finger moves and lifts in one event, within the single frame of the length under
        // test, and that movement must still count.
        input.feed(FingerEvent{Phase::Up, 0, Vec2(900, 300) * scale});
        engine.advance(frameTime);
        // The axis is a rate, so multiplied by the frame's time it gives the same turn: 100
        // reference units make 20 whether the axis reads 80 for 1/60 of a second or about 26.7 for
        // 1/20.
        EXPECT_NEAR(input.axis("Mouse X") * frameTime * 15, 20, 0.01);
    }
}

}  // namespace
}  // namespace tessaroon
