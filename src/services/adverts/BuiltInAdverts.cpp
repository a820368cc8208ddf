/*
 * Plays the adverts of both networks from one queue, whose front is the page on screen. Requests
 * are only noted, and update() answers them, so that no answer comes from inside a request. Time
 * reaches the front showing through play(); the splash ends by itself, while other pages wait for
 * close(). Both ways lead through finish(), which removes the showing and tells the listener.
 */
#include "adverts/BuiltInAdverts.h"

#include <algorithm>
#include <utility>

#include "settings/Settings.h"

namespace tessaroon {

namespace {

constexpr float splashSeconds = 1;
constexpr float cardSeconds = 3;
constexpr float rewardedCardSeconds = 5;

template <class Handler, class... Arguments>
void tell(const Handler& handler, const Arguments&... arguments) {
    // Calling an empty std::function would throw.
    if (handler) handler(arguments...);
}

}  // namespace

void BuiltInAdverts::configure(const std::string& appId, const Options& options,
                               const std::vector<std::string>& zones) {
    // With another app's id no zone is served, so every request fails.
    servedZones = appId == settings.appId ? zones : std::vector<std::string>();
    videoOptions = options;
}

void BuiltInAdverts::request(const std::string& zone, PopUps popUps) {
    requests.push_back({zone, popUps});
}

void BuiltInAdverts::show(const Advert& advert) {
    const std::optional<AdvertReward> prize = rewardIn(advert.zone);
    // The offer and its card are one showing with one countdown: 5 seconds if the zone pays, else
    // 3.
    showings.push_back({advert.popUps.before ? Page::Offer : Page::Card,
                        prize ? rewardedCardSeconds : cardSeconds, advert, prize});
    tell(notify.opened, advert);
}

void BuiltInAdverts::showSplash() {
    showings.push_back({Page::Splash, splashSeconds});
}

void BuiltInAdverts::showDefaultInterstitial() {
    showings.push_back({Page::Card, cardSeconds});
}

void BuiltInAdverts::update(float seconds) {
    if (!showings.empty()) play(showings.front(), seconds);
    // The list is emptied before the answers go out, so a request made by a handler waits for the
    // next update. As play() has already run, an advert shown by a handler here loses no time to
    // this one.
    for (const Advert& wanted : std::exchange(requests, {})) answer(wanted);
}

void BuiltInAdverts::answer(const Advert& wanted) {
    const bool served = std::count(servedZones.begin(), servedZones.end(), wanted.zone) > 0;
    if (served && !settings.failRequests) {
        tell(notify.loaded, wanted);
    } else {
        tell(notify.requestFailed);
        tell(notify.requestFailedInZone, wanted.zone);
    }
}

void BuiltInAdverts::play(Showing& showing, float seconds) {
    // An offer holds the countdown until accept(). A countdown that has ended is not played again,
    // which keeps the reward from being granted twice.
    if (showing.page == Page::Offer || showing.watched >= showing.length) return;
    // Capping makes the end exact: 4.9 seconds watched plus 0.2 gives 5, not 5.1, so progress()
    // stops at 1.
    showing.watched = std::min(showing.watched + seconds, showing.length);
    if (showing.watched < showing.length) return;

    if (showing.page == Page::Splash) {
        finish();
    } else if (showing.reward) {
        showing.reward->success = true;
        tell(notify.rewardGranted, *showing.reward);
    }
}

void BuiltInAdverts::accept() {
    if (page() == Page::Offer) showings.front().page = Page::Card;
}

void BuiltInAdverts::close() {
    if (showings.empty()) return;
    Showing& showing = showings.front();
    const bool earned = showing.reward && showing.reward->success;
    // A receipt is no longer a Card, so the next close() finishes the showing.
    if (showing.page == Page::Card && earned && showing.video && showing.video->popUps.after) {
        showing.page = Page::Receipt;
    } else {
        finish();
    }
}

void BuiltInAdverts::finish() {
    // Taken off the queue before anyone is told, so that handlers already find the next page up.
    const Showing over = std::move(showings.front());
    showings.pop_front();
    if (!over.video) return;
    // An earned reward was told in play(); here only a card left early is reported, with success
    // false.
    if (over.reward && !over.reward->success) tell(notify.rewardGranted, *over.reward);
    tell(notify.closed, *over.video);
    tell(notify.expiring, *over.video);
}

float BuiltInAdverts::secondsLeft() const {
    return showings.empty() ? 0 : showings.front().length - showings.front().watched;
}

// The lengths in use are all above zero, so the division holds.
float BuiltInAdverts::progress() const {
    return showings.empty() ? 0 : showings.front().watched / showings.front().length;
}

std::optional<AdvertReward> BuiltInAdverts::reward() const {
    return showings.empty() ? std::nullopt : showings.front().reward;
}

std::optional<AdvertReward> BuiltInAdverts::rewardIn(const std::string& zone) const {
    for (const AdvertReward& prize :
         {AdvertReward{settings.goldZone, false, "gold", settings.goldReward},
          AdvertReward{settings.diamondZone, false, "diamonds", settings.diamondReward},
          AdvertReward{settings.potionZone, false, "potion", settings.potionReward}}) {
        // If two prizes share a zone, the first in the list wins: gold, then diamonds, then
        // potion.
        if (prize.zone == zone) return prize;
    }
    return std::nullopt;
}

}  // namespace tessaroon
