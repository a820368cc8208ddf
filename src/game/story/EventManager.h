#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Atmosphere;
class FirstPersonController;
class Image;
class Text;

/// The sea event, from the talk on the pier to the flight from Julas. The scene's triggers and
/// buttons start its steps by name.
class EventManager : public Component {
public:
    Handle<Object> joystick;
    Handle<Object> cam;      ///< The cut scene's camera.
    Handle<Object> options;  ///< The choices after the cut scene.
    Handle<Object> yno;      ///< The yes/no panel. Its own buttons hide it.
    Handle<Text> cc;         ///< The caption.
    Handle<Image> blk;       ///< What the screen fades through.
    SoundClip jlasg;         ///< Julas's cry.
    bool confirmed = false;  ///< The player has agreed to come along.

    static void describe(Schema<EventManager>& schema);

    Routine Talk();
    Routine Yes();
    Routine Cancel();
    /// Puts out to sea, once the player has agreed to.
    Routine Broro();
    /// Brings on the storm.
    Routine BlendSky();
    /// The cut scene that reveals Julas.
    Routine Jlas();
    Routine Run();

    void StopPlayer();
    void GoPlayer();

    /// Carries a value over from one range to another, without clamping it.
    static float Map(float value, float inMin, float inMax, float outMin, float outMax);

private:
    void onStart() override;

    /// Switches between the cameras behind a fade.
    Routine cut(Handle<Object> from, Handle<Object> to, Seconds fadeIn);

    Handle<Animator> guyAnim;  ///< The guide on the pier.
    Handle<FirstPersonController> fp;
    Handle<Atmosphere> sky;
    Handle<Object> tornados;
    Handle<Object> julas;
    Handle<Object> mainCam;
    Handle<Object> seaArea;
    Handle<Object> firstArea;  ///< The shore.
    Handle<Object> arr;        ///< The arrow over the place to board.
};

}  // namespace tessaroon
