#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Image;
class Text;

/// The short introduction: a few words about the world, and a starter chosen by a tap on it.
class Tut : public Component {
public:
    Handle<Animator> KrufaAnim;  ///< The water starter.
    Handle<Text> txt;            ///< The spoken line.
    Handle<Text> txt2;           ///< The prompt to choose.
    Handle<Image> blk;           ///< What the screen fades through.
    Handle<Object> cam;          ///< Tours the valley.
    Handle<Object> cam2;         ///< Faces the starters.

    static void describe(Schema<Tut>& schema);

private:
    void onStart() override;
    void onFrame() override;

    /// The welcome.
    Routine X();
    /// The choice of a species, and the farewell.
    Routine K(std::string species);
    /// Krufak hops.
    void V();
    /// Krufak settles again.
    void Z();
};

}  // namespace tessaroon
