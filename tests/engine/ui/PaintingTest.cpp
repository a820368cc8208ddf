/*
 * Draws into a real window of 640 by 360 and reads the pixels back, to compare them with expected
 * colours or with a second picture that must be identical. The window is half the reference of
 * 1280 by 720, so a Rect of 200 units covers 100 pixels, and the places checked are pixels from
 * the top left. Where pixels can't tell how much work was done, triangles are counted. Meshes
 * share one counter, which starts again when it is taken, so a count covers the drawing since the
 * last take.
 */
#include <SDL.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <optional>

#include "base/Ranges.h"
#include "input/EventPump.h"
#include "input/Input.h"
#include "render/Bitmap.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "support/EngineTest.h"
#include "support/WithWindow.h"
#include "ui/Display.h"
#include "ui/Image.h"
#include "ui/paint/Painter.h"

namespace tessaroon {
namespace {

// The window is the first base, so it is made before the engine and outlives it, and with it the
// graphics context that the engine's textures and meshes need.
class PaintingTest : protected WithWindow<640, 360>, public EngineTest {
protected:
    // The display doesn't learn the window's size by itself here, and layout and finger positions
    // depend on it.
    PaintingTest() { context.service<Display>().screenSize = window.size(); }

    /// As the engine draws a frame, which has no world here.
    Bitmap draw() {
        Display& display = context.service<Display>();
        context.service<Renderer>().draw(window.size(),
                                         [&](bool upsideDown) { display.draw(upsideDown); });
        return Bitmap::ofDrawn(window.size());
    }

    const Bitmap::Pixel black{0, 0, 0, 255};
    const Bitmap::Pixel red{255, 0, 0, 255};
};

TEST_F(PaintingTest, SpritesAreUprightAndFillsShowTheirShare) {
    files.write("sprites/top.svg",
                "<svg width='8' height='8'><path d='M0 0H8V4H0Z' fill='red'/></svg>");
    // With no gap the three pictures stand side by side, each 100 pixels wide: the sprite from x
    // 0, the bar from 100 and the dial from 200, all from y 0 to 100.
    load(
        "- {name: Ui, Canvas: {}, Layout: {gap: 0, align: topLeft}, children: ["
        "{name: Sprite, Rect: {size: 200}, Image: {sprite: top}},"
        "{name: Bar, Rect: {size: 200}, Image: {color: red, radius: 40, fill: 0.5}},"
        "{name: Dial, Rect: {size: 200}, Image: {color: red, fill: 0.75, fillMode: radial}}]}");
    const Bitmap frame = draw();
    // Red are the sprite's upper half, the bar's left half up to x 150, and the dial's upper right
    // and lower left quarters.
    for (const auto& [x, y] : {std::pair{50, 25}, {140, 50}, {275, 25}, {225, 75}}) {
        EXPECT_EQ(frame.at(x, y), red) << x << ", " << y;
    }
    // Black are the sprite's lower half, which shows it is upright, the bar's corner at (101, 1),
    // cut off by its rounding of 20 pixels, its right half, and the dial's upper left quarter: the
    // fill runs clockwise from the top and stops after three quarters.
    for (const auto& [x, y] : {std::pair{50, 75}, {101, 1}, {160, 50}, {225, 25}}) {
        EXPECT_EQ(frame.at(x, y), black) << x << ", " << y;
    }

    // Two draws must log one error between them, so a missing sprite is not reported again in each
    // frame.
    at("Ui/Sprite").get<Image>()->sprite = {"missing"};
    draw();
    EXPECT_EQ(draw().at(50, 25), black);
    EXPECT_EQ(context.log.takeErrors().size(), 1);
}

// Pictures of one texture are drawn together where nothing between them in the order overlaps.
TEST_F(PaintingTest, PicturesThatOverlapKeepTheirOrder) {
    for (const std::string color : {"red", "blue"}) {
        files.write("sprites/" + color + ".svg",
                    "<svg width='8' height='8'><path d='M0 0H8V8H0Z' fill='" + color + "'/></svg>");
    }
    // In pixels A spans x 120 to 220, B 170 to 270, C 220 to 320 and D 420 to 520. A and C share a
    // texture but B lies between them in the order and overlaps both; D overlaps nothing and could
    // be drawn along with B.
    load(
        "- {name: Ui, Canvas: {}, children: ["
        "{name: A, Rect: {at: [-300, 0], size: 200}, Image: {sprite: red}},"
        "{name: B, Rect: {at: [-200, 0], size: 200}, Image: {sprite: blue}},"
        "{name: C, Rect: {at: [-100, 0], size: 200}, Image: {sprite: red}},"
        "{name: D, Rect: {at: [300, 0], size: 200}, Image: {sprite: blue}}]}");
    const Bitmap frame = draw();
    const Bitmap::Pixel blue{0, 0, 255, 255};
    // Drawing C together with A before B would turn 245 blue, and drawing A together with C after
    // B would turn 195 red.
    for (const auto& [x, expected] :
         {std::pair{140, red}, {195, blue}, {245, red}, {300, red}, {370, black}, {470, blue}}) {
        EXPECT_EQ(frame.at(x, 180), expected) << x;
    }
}

// A camera that sees nothing against a clear background is drawn neither in its picture nor out.
TEST_F(PaintingTest, ACamerasPictureFollowsWhatComesIntoItsViewAndGoes) {
    files.write("models/Cube.yaml",
                "{colors: {skin: red}, parts: {body: [0 0 0  16 16 16  skin glow]}}");
    load(
        "- {name: Eye, Camera: {pictureSize: 64, background: black/0}}\n"
        "- {name: Cube, active: false, at: [0, -0.5, 4], Model: {model: Cube}}\n"
        "- {name: Ui, Canvas: {}, children: [{name: View, Image: {camera: Eye}}]}");
    // Goes through both changes, starting with an empty view. The third pass would still show the
    // cube if the picture were left as it was when the camera stopped seeing anything.
    for (const bool shown : {false, true, false, true}) {
        at("Cube").setActive(shown);
        const Bitmap::Pixel middle = draw().at(320, 180);
        EXPECT_EQ(middle.r > 100, shown) << shown;
        EXPECT_EQ(middle.g + middle.b, 0) << shown;
    }
}

// A picture that lies on the pixels is copied texel for texel; any other is smoothed.
TEST_F(PaintingTest, OnlyATurnedPictureBlendsItsTexels) {
    files.write("sprites/top.svg",
                "<svg width='8' height='8'><path d='M0 0H8V4H0Z' fill='red'/></svg>");
    // The sprite is pure red on black, so a red value other than 0 or 255 can come only from
    // mixing neighbouring texels or the picture's edge with what lies behind.
    const auto blendedPixels = [&](const std::string& turn) {
        load("- {name: Ui, Canvas: {}, children: [{name: Sprite, turn: " + turn +
             ", Rect: {size: 200}, Image: {sprite: top}}]}");
        const Bitmap frame = draw();
        int blended = 0;
        for (int y = 0; y < frame.size().y; ++y) {
            for (int x = 0; x < frame.size().x; ++x) blended += frame.at(x, y).r % 255 != 0;
        }
        return blended;
    };
    EXPECT_EQ(blendedPixels("[0, 0, 0]"), 0);
    // A turn of 10 degrees puts the edges across the pixel grid, which leaves mixed pixels all
    // along them.
    EXPECT_GT(blendedPixels("[0, 0, 10]"), 50);
}

// Only the squares of a picture that show something are drawn, upright, enlarged or turned, which
// changes none of its pixels, even where its filter reaches into a square that is all clear.
TEST_F(PaintingTest, TheClearPartsOfAPictureAreLeftOutUnseen) {
    const glm::ivec2 size{40, 24};
    std::vector<Bitmap::Pixel> texels(static_cast<std::size_t>(size.x) * size.y);
    // The texels are chosen for where they lie in squares of 8 by 8: inside one, in its corners,
    // on its upper edge, and in the last corner of the picture.
    for (const auto& [x, y] : {std::pair{3, 2}, {7, 7}, {20, 8}, {21, 8}, {39, 23}, {8, 16}}) {
        texels[static_cast<std::size_t>(y) * size.x + x] = {200, 100, 50, 255};
    }
    const gl::Texture whole(size, texels.data());
    // The last argument has the texture note which of its squares show something; the other
    // texture has the same texels and is drawn whole.
    const gl::Texture inParts(size, texels.data(), gl::Filter::Linear, GL_CLAMP_TO_EDGE, true);
    ASSERT_EQ(inParts.shown().size(), 15);
    // There are 5 by 3 squares. A square counts as shown if a texel in it or next to it is not
    // clear, since the filter reaches one texel over the border: (7, 7) marks four squares, (20,
    // 8) its own and the one above, (39, 23) one, and (8, 16) adds two more in the lowest row,
    // which makes 9.
    EXPECT_EQ(ranges::count(inParts.shown(), true), 9);

    // Scales and turns.
    for (const auto& way : {std::pair{1.0F, 0.0F}, {2.37F, 0.0F}, {3.1F, 10.0F}}) {
        const auto drawn = [&](const gl::Texture& texture) {
            // Called without anything to paint, this gives each of the two pictures the same empty
            // frame to start from.
            context.service<Renderer>().draw(window.size());
            // The y axis is flipped because the placement counts upwards, while the projection
            // below has 0 at the top and 360 at the bottom.
            Placement placement{
                .toCanvas = glm::scale(glm::translate(Mat4(1), {320, 180, 0}), {1, -1, 1}),
                .size = Vec2(size)};
            placement.scaleAndTurn(Vec2(way.first), way.second);
            Painter painter(false);
            painter.moveTo(placement, glm::ortho(0.0F, 640.0F, 360.0F, 0.0F));
            painter.picture(placement.area(), &texture, {colors::white});
            // The painter gathers what it is given, so the pixels and the count are read after
            // this.
            painter.flush(false);
            return std::pair{Bitmap::ofDrawn(window.size()), gl::Mesh::takeTriangleCount()};
        };
        const auto [once, two] = drawn(whole);
        const auto [inSquares, many] = drawn(inParts);
        EXPECT_TRUE(std::equal(once.data(), once.data() + 640 * 360, inSquares.data()))
            << way.first;
        // The whole picture is one rectangle of two triangles. More of them for the other shows
        // that it really was cut up, without which equal pixels would prove little.
        EXPECT_EQ(two, 2);
        EXPECT_GT(many, two) << way.first;
    }
}

TEST_F(PaintingTest, AnyTextStaysWithinItsArea) {
    // The long run of one letter offers no space to break a line at, and the outline widens the
    // letters further.
    load(
        "- {name: Ui, Canvas: {}, children: [{name: Words, Rect: {size: [400, 200]},"
        " Text: {text: '😀 한글 " +
        std::string(10000, 'W') + "', color: red, outline: 3}}]}");
    const Bitmap frame = draw();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < frame.size().y; ++y) {
        for (int x = 0; x < frame.size().x; ++x) {
            // The area of 400 by 200 units is 200 by 100 pixels around the middle of the window.
            const bool within = std::abs(x - 320) <= 100 && std::abs(y - 180) <= 50;
            if (frame.at(x, y).r > 100) ++(within ? inside : outside);
        }
    }
    // Without this, a text that is not drawn at all would pass as one that stays inside.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

// A screen of few points, as a phone's is, shows the smallest button and text made for it no
// smaller than a finger and an eye need, and a text that shrinks to fit stops there too.
TEST_F(PaintingTest, OnAScreenOfFewPointsButtonsAndTextsStayUsable) {
    // At the usual scale of 0.5 the button is 36 pixels wide, its label 10 high, and the long text
    // may shrink to 6.
    load(
        "- {name: Ui, Canvas: {}, children: ["
        "{name: Go, Rect: {anchor: bottomRight, size: 72}, Button: {},"
        " children: [{name: Label, Text: {text: Go, size: 20}}]},"
        "{name: Long, Rect: {anchor: top, size: [200, 40]},"
        " Text: {text: 'A name far too long for its box', size: 28, leastSize: 12}}]}");
    Display& display = context.service<Display>();
    const Area screen{{0, 0}, display.screenSize};
    // The size is in pixels per point. At 0.5 the button's 36 pixels already make 72 points, but
    // at 1 they fall short of 44, and at 2.625 it needs 115.5 pixels and a text 31.5.
    for (const float pointSize : {0.5F, 1.0F, 1.5F, 2.625F}) {
        display.pointSize = pointSize;
        draw();
        const auto buttons = display.pressableButtons();
        ASSERT_EQ(buttons.size(), 1);
        const Area& rect = buttons[0].rect;
        EXPECT_GE(std::min(rect.size().x, rect.size().y) / pointSize, 44 - 0.01) << pointSize;
        // The button sits in the corner, so whatever enlarges it must not push it over the edge.
        EXPECT_TRUE(screen.contains(rect.low) && screen.contains(rect.high)) << pointSize;
        for (const ReadableText& text : display.screenTexts()) {
            EXPECT_GE(text.size / pointSize, 12 - 0.01) << text.text << " at " << pointSize;
        }
    }
    // Where the size of a point is not known, the reference fits the screen.
    display.pointSize = 0;
    EXPECT_EQ(display.scale(), 0.5F);
}

TEST_F(PaintingTest, TheWindowsMouseIsAFingerAndItsKeysHaveNames) {
    load("- {name: Movement, Canvas: {}, Joystick: {}}");
    auto& input = context.service<Input>();
    // Puts an event through SDL's own queue and one frame, and returns what the pump says: false
    // once the window is asked to close.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        const bool goesOn = pumpEvents(input);
        frames(1);
        return goesOn;
    };
    const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    // Only the scancode is filled in and the key code stays 0, so the key's name has to come from
    // the scancode.
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_LEFT}}});
    EXPECT_EQ(input.stick("Movement"), Vec2(-1, 0));
    EXPECT_TRUE(send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                 .windowID = id,
                                 .button = SDL_BUTTON_LEFT,
                                 .state = SDL_PRESSED,
                                 .x = 320,
                                 .y = 10}}));
    // The joystick has no Rect and fills the window, so a press 170 pixels above the middle is
    // full up. The left key is still down, and the finger wins over it.
    EXPECT_EQ(input.stick("Movement"), Vec2(0, 1));
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

// The game goes through its first frame drawing little or nothing, to make what the frame needs
// while the driver is busy compiling: the picture that follows has to be the one it would have
// drawn without that.
TEST_F(PaintingTest, AFrameGoneThroughWithFewDrawsLeavesTheNextPictureAsItWouldBe) {
    files.write("models/Cube.yaml",
                "{colors: {skin: red}, parts: {body: [0 0 0  16 16 16  skin glow]}}");
    files.write("sprites/top.svg",
                "<svg width='8' height='8'><path d='M0 0H8V4H0Z' fill='red'/></svg>");
    load(
        "- {name: Eye, Camera: {}}\n"
        "- {name: Inset, Camera: {pictureSize: 64, background: black/0}}\n"
        "- {name: Cube, at: [1, -0.5, 4], Model: {model: Cube}}\n"
        "- {name: Ui, Canvas: {}, Layout: {align: topLeft}, children: ["
        "{name: Sprite, Rect: {size: 100}, Image: {sprite: top}},"
        "{name: View, Rect: {size: 100}, Image: {camera: Inset}},"
        "{name: Label, Text: {text: Ready}}]}");
    // A second engine on the same files draws the scene without the partial frames, as the picture
    // to compare with. It needs its own screen size and one frame of time, and it shares the
    // window.
    Context twinContext{files.path(), 1};
    Engine twin{twinContext};
    twinContext.service<Display>().screenSize = window.size();
    twinContext.scene().load("Test");
    twin.advance(1.0 / 60);
    const auto drawn = [&](Engine& drawing) {
        drawing.draw();
        return Bitmap::ofDrawn(window.size());
    };
    const Bitmap unprepared = drawn(twin);

    // The world's and the display's.
    const auto triangles = [&] {
        return context.service<Renderer>().triangles() + gl::Mesh::takeTriangleCount();
    };
    // Throws away what the twin's drawing has added, as the counter doesn't tell engines apart.
    gl::Mesh::takeTriangleCount();
    engine.drawOnly([](std::size_t) { return false; });
    EXPECT_EQ(triangles(), 0U);
    std::optional<std::size_t> only;
    // Settles on the first program it is asked about and refuses the others, so some of the frame
    // is drawn but not all.
    engine.drawOnly([&](std::size_t program) {
        if (!only) only = program;
        return program == *only;
    });
    const std::size_t few = triangles();
    EXPECT_GT(few, 0U);
    const Bitmap prepared = drawn(engine);
    // More triangles than in the partial frame show that this picture was drawn in full, and only
    // then does its equality with the twin's mean something.
    EXPECT_GT(triangles(), few);
    EXPECT_TRUE(std::equal(prepared.data(), prepared.data() + window.size().x * window.size().y,
                           unprepared.data()));
}

}  // namespace
}  // namespace tessaroon
