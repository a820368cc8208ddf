/*
 * Welcomes the player, then lets a click choose the first partner. onStart() launches the welcome,
 * X(), which ends on the second camera, while onFrame() casts a ray from each click and starts K()
 * if the object hit is named after a starter. K() saves the choice, goes back to the first camera
 * for a farewell and loads the menu. V() and Z() are called by name, so both must stay in
 * describe().
 */
#include "story/Tut.h"

#include <array>

#include "animation/Animator.h"
#include "core/Fades.h"
#include "core/Loader.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "creatures/Party.h"
#include "input/Input.h"
#include "physics/Physics.h"
#include "render/Camera.h"
#include "scene/Schema.h"
#include "story/Starters.h"
#include "ui/Display.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

constexpr std::array welcome{
    "Welcome to this world filled with monsters!",
    "I have a tiny selection of rare monsters for you!",
    "Once selected, you will start your very own adventure!",
    "Take good care of your partner, it will take you far!",
};

constexpr Seconds readingTime = 7s;

}  // namespace

void Tut::describe(Schema<Tut>& schema) {
    schema.field("KrufaAnim", &Tut::KrufaAnim, required);
    schema.field("txt", &Tut::txt, required);
    schema.field("txt2", &Tut::txt2, required);
    schema.field("blk", &Tut::blk, required);
    schema.field("cam", &Tut::cam, required);
    schema.field("cam2", &Tut::cam2, required);
    schema.method("K", &Tut::K);
    schema.method("V", &Tut::V);
    schema.method("Z", &Tut::Z);
    schema.method("X", &Tut::X);
}

void Tut::onStart() {
    openFromCover(*blk);
    start(X());
    callEvery("V", 15s, 3s);
}

void Tut::onFrame() {
    const Input& input = service<Input>();
    if (!input.pointerWentDown()) return;

    // An object counts by its name alone, so it must be spelled as in the starters' table. A click
    // that hits nothing is ignored.
    const Camera::Ray ray = Camera::main()->ray(input.pointer(), service<Display>().screenSize);
    const auto hit = service<Physics>().raycast(ray.origin, ray.direction);
    if (hit && findStarter(hit->object->name)) start(K(hit->object->name));
}

Routine Tut::X() {
    co_await 5s;
    for (const char* line : welcome) {
        txt->text = line;
        co_await readingTime;
    }
    txt->fadeTo(0, 1s);
    co_await 1s;
    txt->object().setActive(false);
    blk->fadeTo(1, 1s);
    co_await 1.5s;
    cam->setActive(false);
    cam2->setActive(true);
    blk->fadeTo(0, 1s);
    co_await 0.5s;
    txt2->object().setActive(true);
}

// The species is taken by value, so the routine owns the name and doesn't depend on the object
// that was clicked.
Routine Tut::K(std::string species) {
    // Fills the first slot only if it is empty, so a partner already there isn't replaced. The
    // farewell and the menu follow either way.
    if (SecurePrefs::getString(slotKey(1)).empty()) {
        SecurePrefs::setString(slotKey(1), std::move(species));
        PlainPrefs::setInt(savedKeys::tutorialDone, 1);
        PlainPrefs::setInt("IO", 1);
    }
    co_await fadeOut(blk, 1s);
    // The fade only begins here; the camera and text change before the next wait, while the cover
    // is still up.
    blk->fadeTo(0, 1s);
    cam2->setActive(false);
    cam->setActive(true);
    txt2->object().setActive(false);
    co_await 1s;
    txt->object().setActive(true);
    txt->setAlpha(1);  // The welcome faded it out.
    txt->text = "A magnificant world lies ahead of you! Good luck and have fun!";
    co_await readingTime;
    blk->fadeTo(1, 1s);
    txt->text.clear();
    co_await 3s;
    Loader::Load("Menu");
}

void Tut::V() {
    KrufaAnim->trigger("One");
    callLater("Z", 1s);
}

void Tut::Z() {
    KrufaAnim->setFlag("Idle", true);
}

}  // namespace tessaroon
