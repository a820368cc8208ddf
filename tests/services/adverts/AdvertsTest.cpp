/*
 * Drives the built-in adverts through whole showings without real waiting: the fixture shows each
 * advert as soon as it is loaded, after() moves the clock, and the callbacks record what the game
 * would hear.
 */
#include <gmock/gmock.h>

#include "Services.h"
#include "support/TempFolder.h"

namespace tessaroon {
namespace {

using Page = BuiltInAdverts::Page;

using testing::ElementsAre;

class Adverts : public testing::Test {
protected:
    Adverts() {
        // The potion zone is the one zone made known here, which is why a request for the gold
        // zone fails later.
        network.configure(settings.appId, {}, {settings.potionZone});
        network.listen({
            .loaded = [this](const Advert& advert) { network.show(advert); },
            .requestFailed = [this] { heard.emplace_back("failed"); },
            .closed = [this](const Advert&) { heard.emplace_back("closed"); },
            .rewardGranted =
                [this](const AdvertReward& reward) {
                    heard.emplace_back(reward.success ? "earned" : "forfeited");
                },
        });
    }

    Page after(float seconds) {
        network.update(seconds);
        return network.page();
    }

    AdvertSettings settings;
    BuiltInAdverts network{settings};
    std::vector<std::string> heard;
};

TEST_F(Adverts, RewardOnceAndOnlyWhenWatchedToTheEnd) {
    network.showSplash();
    network.request(settings.potionZone, {.before = true, .after = true});
    network.request(settings.potionZone, {.after = true});
    EXPECT_EQ(after(0.5f), Page::Splash);
    EXPECT_EQ(after(0.5f), Page::Offer);
    // An offer does not time out; it waits for accept() even after a minute.
    EXPECT_EQ(after(60), Page::Offer);
    network.accept();
    EXPECT_EQ(after(5), Page::Card);
    // Ten seconds have now passed on the card, which stays up until it is closed. The extra time
    // earns nothing more: "earned" is heard once.
    EXPECT_EQ(after(5), Page::Card);
    network.close();
    EXPECT_EQ(after(5), Page::Receipt);
    network.close();

    EXPECT_EQ(after(4.9f), Page::Card);
    network.close();
    EXPECT_EQ(after(5), Page::None);
    EXPECT_THAT(heard, ElementsAre("earned", "closed", "forfeited", "closed"));
}

TEST_F(Adverts, FailInAnUnknownZoneOrByTheSetting) {
    network.request(settings.goldZone, {});
    // No time passes, so this just reads the page after the request.
    EXPECT_EQ(after(0), Page::None);
    settings.failRequests = true;
    network.request(settings.potionZone, {});
    EXPECT_EQ(after(0), Page::None);
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

}  // namespace
}  // namespace tessaroon
