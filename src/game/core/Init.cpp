/*
 * Boots the game as a chain of routines that ends either in a scene load or with the no-internet
 * panel left up. A player whose tutorial is done skips the network and goes straight to loading.
 * Any other needs a non-empty probe reply, and then remote settings that arrive within two
 * seconds, before L reads the switch. Waiting for the player is done by polling once a frame: the
 * saved consent key for the consent, hasName for the name.
 */
#include "core/Init.h"

#include <cmath>

#include "Services.h"
#include "core/Ads.h"
#include "core/Audio_Story.h"
#include "core/Platform.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/Translated.h"
#include "creatures/ZirvanStats.h"
#include "net/Probe.h"
#include "scene/Blueprints.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr int frameRate = 60;

struct RemoteSwitch {
    int value = 0;
};

constexpr Translated nameLabel{.es = "Nombre : ", .pt = "Nome : ", .ko = "이름 : ", .vi = "Tên : "};

}  // namespace

void Init::describe(Schema<Init>& schema) {
    schema.field("FailedInternet", &Init::FailedInternet, required);
    schema.field("namePanel", &Init::namePanel, required);
    schema.field("gdpr", &Init::gdpr, required);
    schema.field("bar", &Init::bar, required);
    schema.field("VursionDef", &Init::VursionDef);
    schema.field("hasName", &Init::hasName);
    schema.field("loadProgress", &Init::loadProgress);
    schema.field("updatedServer", &Init::updatedServer);
    schema.method("SaveName", &Init::SaveName);
    schema.method("Gdpr_", &Init::Gdpr_);
    schema.method("Q", &Init::Q);
}

int Init::Vursion() {
    return Context::current().service<RemoteSwitch>().value;
}

void Init::SaveName(const std::string& s) {
    PlainPrefs::setString(savedKeys::playerName, s);
    hasName = true;
}

void Init::Gdpr_(int i) {
    if (i == 1) {
        Ads::YesGDPR();
    } else {
        Ads::NoGDPR();
    }
}

void Init::Q() {
    Ads::Interstitial();
    context().quitRequested = true;
}

void Init::onWake() {
    clock().targetFrameRate = frameRate;
    // A name saved in an earlier run counts, so SuccessLoadTut does not ask for it again.
    hasName = !PlainPrefs::getString(savedKeys::playerName).empty();
}

void Init::onStart() {
    start(boot());
}

Routine Init::boot() {
    Ads::Config();
    ZirvanStats::Instance().A();
    if (!PlainPrefs::has(Ads::consentKey)) co_await askForConsent();

    if (PlainPrefs::getInt(savedKeys::tutorialDone) > 0) {
        start(SuccessLoad());
        co_return;
    }

    // Set before the request goes out, so that Vursion() has the default until
    // RemoteSettingsUpdateCompleted overwrites it.
    service<RemoteSwitch>().value = VursionDef;
    co_await nextFrame;  // The probe blocks, so the picture is brought up to date first.
    // An empty reply is taken as being offline. The boot ends here with the panel up and does not
    // probe again by itself.
    if (GetHtmlFromUri(services().settings.probeAddress).empty()) {
        FailedInternet->setActive(true);
        co_return;
    }
    services().remoteSettings.update(std::bind_front(&Init::RemoteSettingsUpdateCompleted, this));
    // The callback has these two seconds to answer. An updatedServer still at Awaited is then
    // treated like Failed, since it is read only this once.
    co_await 2s;
    if (updatedServer == Update::FromServer) {
        start(L());
    } else {
        FailedInternet->setActive(true);
    }
}

Routine Init::askForConsent() {
    // The panel stays up until the consent key holds a non-empty string, which is looked up anew
    // each frame.
    gdpr->setActive(true);
    while (PlainPrefs::getString(Ads::consentKey).empty()) co_await nextFrame;
    gdpr->setActive(false);
}

std::string Init::GetHtmlFromUri(const std::string& resource) {
    return probe(resource);
}

void Init::RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool /*settingsChanged*/,
                                         int serverResponse) {
    // Both signs of success are needed. On a failure the switch keeps the value it had, and only
    // updatedServer changes.
    if (!wasUpdatedFromServer || serverResponse != HttpResponse::ok) {
        updatedServer = Update::Failed;
        return;
    }
    log().info("inti was complete!");
    updatedServer = Update::FromServer;
    service<RemoteSwitch>().value = services().remoteSettings.getInt("Vursion");
}

Routine Init::L() {
    FailedInternet->setActive(false);
    co_await 2s;
    // With the switch at 0 the sandbox loads after 2 s + 5 s = 7 s in this routine. With 1, the
    // tutorial branch takes over after the first 2 s.
    if (Vursion() != 0) {
        start(SuccessLoadTut());
        co_return;
    }
    co_await 5s;
    scene().load("RealWorld");
}

Routine Init::SuccessLoad() {
    co_await loadAudioThen("One");
}

Routine Init::SuccessLoadTut() {
    // The panel opens only for a player without a name. SaveName sets hasName, which ends the loop
    // below.
    if (!hasName) {
        co_await 2s;
        namePanel->setActive(true);
        translate(*namePanel->getBelow<Text>(), nameLabel);
    }
    while (!hasName) co_await nextFrame;
    co_await loadAudioThen("Tutorial");
}

/// Reading the holder's file is the whole load: its clips are opened when they are played.
Routine Init::loadAudioThen(std::string sceneName) {
    // sceneName is taken by value because it must outlive the waits below, up to the load on the
    // last line.
    showProgress(0);
    co_await nextFrame;
    service<Blueprints>().prefab(Audio_Story::prefab);
    showProgress(1);
    // The body runs before the test, so at least one frame passes with the bar full even when
    // nothing holds the clock.
    do {
        co_await nextFrame;
    } while (clock().holds > 0);  // The splash belongs over the title, not over the next scene.
    Audio_Story::makeIfMissing(scene());
    scene().load(std::move(sceneName));
}

void Init::showProgress(float share) {
    // Whole percents only: a share of 0.456 gives 45, and so a fill of 0.45.
    loadProgress = std::trunc(share * 100);
    bar->fill = loadProgress / 100;
    bar->fadeColorTo(colors::blue, 3s);
}

}  // namespace tessaroon
