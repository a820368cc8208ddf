#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Options.h"
#include "input/InputEvent.h"
#include "scene/Argument.h"
#include "stores/Store.h"
#include "ui/Area.h"

namespace tessaroon {

class Object;
class Window;

/// A command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a player can see.
struct GameState {
    struct Button {
        std::string path;
        std::string label;
        std::vector<std::string> calls;
        Area rect;
    };

    std::string scene;
    double time = 0;
    std::optional<Vec3> player;
    bool canMove = false;
    std::vector<std::string> texts;
    std::vector<Button> buttons;
    std::string music;
};

struct FoundObject {
    std::string path;
    bool active;
    Vec3 position;
    Node fields;
};

/// A place to take a picture from, other than where the game's camera stands.
struct Viewpoint {
    Vec3 from;
    Vec3 towards;
};

/// Plays the game without hands, display or sound device, on a virtual clock. The game begins, in
/// its first scene unless one is loaded, with the first command that needs it to.
class Driver {
public:
    static constexpr double frameLength = 1.0 / 60;
    static constexpr double longestWait = 24 * 60 * 60;

    /// Called at the end of every frame, whichever command runs it.
    std::function<void()> afterFrame;

    explicit Driver(const Options& options);
    ~Driver();

    // What a player can do. These go through the real input code.
    void frame();
    void wait(double seconds);
    /// A single finger or key event, for the next frame.
    void feed(InputEvent event);
    void stick(Vec2 position);
    /// False if a finger could not reach a look pad now.
    bool look(Vec2 pixels);
    void touch(Vec2 pixel);
    void tap(const std::string& path);
    void key(const std::string& name);
    void type(const std::string& text);
    void face(const std::string& path);
    /// False if the game took the player over before it arrived.
    bool walk(const std::string& path);

    // What a player can see.
    GameState state();
    /// The joystick is shown and the player's controller heeds it.
    bool canMove();
    /// Nothing covers the look pad.
    bool canLook() { return lookPadPixel().has_value(); }
    void shot(const std::string& file, const std::optional<Viewpoint>& viewpoint = {});
    /// Returns the triangles of the last frame.
    int draw(int frames, const std::optional<Viewpoint>& viewpoint = {});

    // Set-up and inspection.
    void load(const std::string& scene);
    std::optional<StoredValue> get(const std::string& store, const std::string& key);
    void set(const std::string& store, const std::string& key, StoredValue value);
    std::vector<FoundObject> find(const std::string& component);
    void put(const std::string& path, const std::string& componentDotField, const Node& value);
    void send(const std::string& path, const std::string& method, const Argument& argument = {});
    void place(const std::string& path);

    /// Commits what has changed outside a frame.
    void commit();

    /// A frame has been cut short by a fault in the content.
    bool contentIsBroken() const { return metBrokenContent; }

    Game& game() { return run; }
    /// The context of a game that has begun.
    Context& context();
    Object& object(const std::string& path);

private:
    /// Where a finger would land on a look pad.
    std::optional<Vec2> lookPadPixel();
    void paint(const std::optional<Viewpoint>& viewpoint);
    Store& storeNamed(const std::string& name);

    glm::ivec2 size;
    std::unique_ptr<Window> window;  ///< Opened for the first picture; outlives the game.
    Game run;
    bool begun = false;
    bool metBrokenContent = false;
};

}  // namespace tessaroon
