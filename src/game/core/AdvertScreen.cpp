/*
 * Runs the built-in advert network frame by frame and shows its state. onFrame first moves the
 * network on, then refresh reads the page, the time left and the reward and sets the display to
 * match. The buttons act on the network alone, and the next refresh shows the result. While a page
 * is up, the screen keeps one hold on the clock.
 */
#include "core/AdvertScreen.h"

#include <fmt/core.h>

#include <cmath>

#include "Services.h"
#include "core/Icons.h"
#include "core/Platform.h"
#include "scene/Object.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

// The reward selects the kind of hint and `over` its tense: for 5 gold, "Watch to the end for 5
// gold" becomes "You earned 5 gold".
std::string hintFor(const std::optional<AdvertReward>& reward, bool over) {
    if (!reward) return over ? "Thanks for watching!" : "A short break";
    return fmt::format("{} {} {}", over ? "You earned" : "Watch to the end for", reward->amount,
                       reward->name);
}

}  // namespace

void AdvertScreen::describe(Schema<AdvertScreen>& schema) {
    schema.field("splash", &AdvertScreen::splash, required);
    schema.field("offer", &AdvertScreen::offer, required);
    schema.field("card", &AdvertScreen::card, required);
    schema.field("receipt", &AdvertScreen::receipt, required);
    schema.field("countdown", &AdvertScreen::countdown, required);
    schema.field("ring", &AdvertScreen::ring, required);
    schema.field("finished", &AdvertScreen::finished, required);
    schema.field("hint", &AdvertScreen::hint, required);
    schema.field("prizeIcons", &AdvertScreen::prizeIcons);
    schema.field("prizeAmounts", &AdvertScreen::prizeAmounts);
    schema.answer("Accept", [](AdvertScreen& /*self*/) { services().adverts.accept(); });
    schema.answer("Close", [](AdvertScreen& /*self*/) { services().adverts.close(); });
}

void AdvertScreen::onWake() {
    // The networks' setup spawns this screen once, so it has to outlive the scene that was loaded
    // then.
    object().keepAcrossScenes();
}

void AdvertScreen::onFrame() {
    // The game is held during an advert, so the countdown has to run on real time.
    services().adverts.update(clock().realDelta());
    refresh();
}

void AdvertScreen::refresh() {
    using Page = BuiltInAdverts::Page;
    const BuiltInAdverts& network = services().adverts;
    const Page page = network.page();
    // `holding` is still set on the first refresh after the last page closes, which lets that one
    // through to hide the pages and release the clock.
    if (page == Page::None && !holding) return;

    hold(page != Page::None);
    splash->setActive(page == Page::Splash);
    offer->setActive(page == Page::Offer);
    card->setActive(page == Page::Card);
    receipt->setActive(page == Page::Receipt);

    const bool over = network.secondsLeft() <= 0;
    const std::optional<AdvertReward> reward = network.reward();
    // Rounded up, so 4.2 seconds left reads 5, and 1 stays until the time is over.
    countdown->text = over ? "" : fmt::format("{:.0f}", std::ceil(network.secondsLeft()));
    ring->fill = network.progress();
    finished->setActive(over);
    hint->text = hintFor(reward, over);
    if (reward) showPrize(*reward);
}

void AdvertScreen::showPrize(const AdvertReward& reward) {
    for (const Handle<Image>& icon : prizeIcons) icon->sprite = walletIcon(reward.name);
    for (const Handle<Text>& label : prizeAmounts) label->text = fmt::format("+{}", reward.amount);
}

void AdvertScreen::hold(bool on) {
    // `holds` is a counter, while refresh asks for the hold every frame. Counting only the changes
    // adds one hold per advert and takes the same one back, also when onDisable comes in the
    // middle.
    if (on != holding) clock().holds += on ? 1 : -1;
    holding = on;
}

}  // namespace tessaroon
