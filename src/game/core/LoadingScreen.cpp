#include "core/LoadingScreen.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Fades.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void LoadingScreen::describe(Schema<LoadingScreen>& schema) {
    schema.field("sceneName", &LoadingScreen::sceneName);
    schema.field("txt", &LoadingScreen::txt, required);
    schema.field("circleBar", &LoadingScreen::circleBar, required);
    schema.field("loadProgress", &LoadingScreen::loadProgress);
    schema.field("blk", &LoadingScreen::blk, required);
    schema.field("destroyables", &LoadingScreen::destroyables);
    schema.field("cam", &LoadingScreen::cam, required);
    schema.field("LoadPanel", &LoadingScreen::LoadPanel, required);
    schema.field("blkIsInThisPanel", &LoadingScreen::blkIsInThisPanel);
}

void LoadingScreen::open(std::string target) {
    object().setActive(true);
    sceneName = std::move(target);
}

void LoadingScreen::validate(Faults& faults) const {
    // LoadPanel is tested first because loadImage() dereferences it.
    if (LoadPanel && !loadImage())
        faults.add(where(), "LoadPanel needs a child 'load' with an Image");
}

void LoadingScreen::onWake() {
    LoadPanel->setActive(false);
    cam->setActive(false);
}

void LoadingScreen::onStart() {
    start(fade());
}

Routine LoadingScreen::fade() {
    // Here the black image is a child of the panel, so the panel has to be active for the fade to
    // be seen. Both images start transparent, so that showing the panel early does not reveal the
    // loading picture.
    if (blkIsInThisPanel) {
        LoadPanel->setActive(true);
        blk->setAlpha(0);
        loadImage()->setAlpha(0);
    }
    co_await fadeOut(blk, 1s);
    for (const Handle<Object>& doomed : destroyables) {
        // A listed object may be gone already, which leaves its handle empty.
        if (doomed) doomed->destroy();
    }
    cam->setActive(true);
    co_await load();
}

Routine LoadingScreen::load() {
    // An active panel was opened early by fade(), which left its picture transparent. Otherwise
    // the panel is only now shown, with its picture as it was set up.
    if (LoadPanel->active()) {
        loadImage()->setAlpha(1);
    } else {
        LoadPanel->setActive(true);
    }
    showProgress(0);
    co_await nextFrame;  // The panel is drawn before the first, slow, part of the load.
    // The second call is made only if the first name is refused. If "One" is refused too, the
    // routine ends with the panel at 0%.
    if (!scene().loadGradually(sceneName) && !scene().loadGradually("One")) co_return;
    while (true) {  // Until the new scene takes this one's place.
        showProgress(scene().loadProgress());
        co_await nextFrame;
    }
}

void LoadingScreen::showProgress(float share) {
    // The text is cut to whole percents while the circle moves smoothly: 0.456 shows "45%" with a
    // fill of 0.456.
    loadProgress = std::trunc(share * 100);
    txt->text = fmt::format("{:.0f}%", loadProgress);
    circleBar->fill = share;
}

Handle<Image> LoadingScreen::loadImage() const {
    const Handle<Object> child = LoadPanel->child("load");
    return child ? child->get<Image>() : nullptr;
}

}  // namespace tessaroon
