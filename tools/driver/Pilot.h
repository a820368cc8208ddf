#pragma once

#include <string>

#include "navigation/NavMesh.h"
#include "scene/Handle.h"

namespace tessaroon {

class Driver;
class Object;
class WalkingBody;

/// Steers the player to an object, or its gaze onto one, with nothing but the stick and the look
/// pad.
class Pilot {
public:
    Pilot(Driver& driver, const std::string& targetPath);
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    /// False if the game took the player over first. Throws if there is no way.
    bool walk();
    void face();
    void place();

private:
    bool inControl() const;
    /// A swimmer makes straight for the goal.
    void plan();
    Route routeOverLand(Vec3 feet) const;
    void followRoute();
    void noteProgress();
    void leanIntoTrigger();
    /// One frame of walking.
    void head(Vec3 direction);
    void pause();
    /// One frame of turning the view, by degrees to the right and down; false without a look pad.
    bool turn(Vec2 degrees);
    Vec3 levelWayTo(Vec3 point) const;

    Driver& driver;
    std::string path;
    Handle<Object> target;
    Handle<WalkingBody> player;
    int placements = 0;  ///< The player's count when the walk began.
    Vec3 goal{0};
    Route route;
    float stride = 0;  ///< The longest move in one frame so far.
    float leastLeft = 0;
    int idleFrames = 0;
    int stalls = 0;
};

}  // namespace tessaroon
