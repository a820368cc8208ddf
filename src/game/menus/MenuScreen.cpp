/*
 * Answers a menu's buttons with single calls: a scene load, a sound, an advert, a web page or a
 * request to quit.
 */
#include "menus/MenuScreen.h"

#include "Services.h"
#include "audio/AudioSource.h"
#include "core/Ads.h"
#include "core/LoadingScreen.h"
#include "core/Platform.h"

namespace tessaroon {

void MenuScreen::onLoad() {
    // `MenuManager::onWake` reads this source's clip, so it must be set by then.
    a = object().get<AudioSource>();
}

void MenuScreen::LoadScene(const std::string& scene) const {
    // The type is qualified, as the member of the same name hides it inside this class.
    LoadingScreen->get<tessaroon::LoadingScreen>()->open(scene);
}

void MenuScreen::Open() const {
    if (noInternet) InternetAnim->play("InternetAnim");
}

void MenuScreen::OnClaimPrizeDailyRewards(int /*day*/) const {
    a->playOnce(cash);
}

void MenuScreen::Quit() const {
    context().quitRequested = true;
}

void MenuScreen::Gold() const {
    Ads::Gold();
}

void MenuScreen::Diamond() const {
    Ads::Diamonds();
}

void MenuScreen::Rate() const {
    openWebPage(services().settings.storePage);
}

void MenuScreen::GRX() const {
    openWebPage(services().settings.grxStorePage);
}

void MenuScreen::FLS() const {
    openWebPage(services().settings.flsStorePage);
}

}  // namespace tessaroon
