#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/Handle.h"
#include "ui/Placement.h"

namespace tessaroon {

class Button;
class Canvas;
class Context;
class Control;
class Painter;
struct PlacedWidget;

/// A control with the place where it lies on the screen.
struct PlacedControl {
    Control* control;
    Placement placement;
};

/// A control that a finger could work now. Pixels count from the top left.
struct Reachable {
    Control* control;
    Area rect;
    Vec2 pixel;  ///< A finger here lands on it.
};

struct PressableButton : Reachable {
    Button* button;
    std::string label;  ///< The texts on it, joined by spaces.
};

/// A text on a screen canvas that can be read now.
struct ReadableText {
    std::string text;
    float size;  ///< Of an em in pixels, as it was last drawn; 0 until it has been.
};

/// The canvases: draws them and tells what lies where. Nothing is laid out until it is asked for.
class Display {
public:
    static inline const Vec2 referenceSize{1280, 720};

    /// A finger needs a button this many points across, at the least.
    static constexpr float leastTarget = 44;
    /// The smallest button and text that screens are made with, in units.
    static constexpr float smallestButton = 72;
    static constexpr float smallestText = 20;

    Vec2 screenSize = referenceSize;  ///< In pixels. Whoever owns the window keeps it up to date.
    /// Pixels to a point, a 96th of an inch as the eye sees it: a CSS pixel in a browser. 0 while
    /// unknown, which fits the reference to the screen alone. Kept up to date as screenSize is.
    float pointSize = 0;

    /// Whether ideographs take their Chinese forms and not their Japanese. Set before any drawing.
    bool chineseForms = false;

    explicit Display(Context& shared);
    ~Display();

    /// Screen pixels to one unit of a screen canvas: the reference fits the screen, unless the
    /// screen is so small to the eye that its smallest button or text would be too small to use.
    float scale() const;

    /// Draws the screen's canvases over the frame, whose rows may run from the top down.
    void draw(bool upsideDown = false);
    void drawInWorld(Canvas& canvas, const Mat4& canvasToClip);

    /// What a finger on that pixel works, unless something else is in the way.
    std::optional<PlacedControl> controlAt(Vec2 pixel) const;

    /// The widgets of the screen's canvases, or of the world's, from the back to the front.
    std::vector<PlacedWidget> layOutAll(bool inWorld) const;

    /// In the order they are drawn, those in the world first.
    std::vector<std::string> shownTexts() const;
    /// Those on the screen's canvases, from the back to the front.
    std::vector<ReadableText> screenTexts() const;
    std::vector<PressableButton> pressableButtons() const;
    /// Buttons, sliders, fields, joysticks and look pads.
    std::vector<Reachable> reachableControls() const;

    // Canvases sign in and out as they are enabled and disabled.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);

private:
    void paint(const std::vector<PlacedWidget>& widgets, const Mat4& canvasToClip);
    Painter& painter();

    Context& context;
    std::vector<Canvas*> canvases;
    std::unique_ptr<Painter> madePainter;  ///< Needs GL, so it is made at the first drawing.
};

}  // namespace tessaroon
