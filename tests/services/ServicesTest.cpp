/*
 * Checks the game's services from the outside, with each test building its own objects. State that
 * must outlast an object goes through a shared Store or a temporary save folder, and network
 * answers come from LoopbackServer objects. Adverts run on a clock that the tests push forward by
 * hand, while their callbacks write words into a list whose order is compared at the end.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Services.h"
#include "net/Probe.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using Page = BuiltInAdverts::Page;

TEST(Wallet, FundsStopAtZeroCountersDoNotAndPurchasesNeedTheGold) {
    Store store;
    WalletStore wallet(store);
    // The two prices pin the starting gold at 20: 21 is refused, while 20 is paid and leaves 0.
    // The second WalletStore below reads the same Store and still finds 0, so the gift is not
    // repeated.
    wallet.buy("superball", 21);
    wallet.buy("repel", 20);
    wallet.add("potion", -1);
    wallet.add("diamonds", -50);
    EXPECT_EQ(wallet.amount("superball"), 0);
    EXPECT_EQ(wallet.amount("repel"), 1);
    EXPECT_EQ(wallet.amount("potion"), -1);
    EXPECT_EQ(wallet.amount("diamonds"), 0);
    EXPECT_EQ(WalletStore(store).amount("gold"), 0) << "the starting gold is given once";

    // One repel is already held, so a plain sum would overflow; the amount stops at INT_MAX
    // instead.
    wallet.add("repel", INT_MAX);
    EXPECT_EQ(wallet.amount("repel"), INT_MAX);
}

TEST(DailyRewards, PaysOneRungADayAndStartsAgainAfterSeven) {
    const TempFolder folder;
    int date = 0;
    std::vector<int> claims;
    for (const int today : {100, 100, 101, 99, 101, 105, 106, 107, 108, 109, 110}) {
        date = today;
        // New services each round, so progress passes from one day to the next through the save
        // folder alone. That is why the loop body has to end with commit().
        Services services({.saveFolder = folder.path(), .calendar = [&] { return date; }});
        services.dailyRewards.onClaim = [&](int day) { claims.push_back(day); };
        const DailyRewards::Prize prize = DailyRewards::ladder.at(services.dailyRewards.day() - 1);
        const int before = services.wallet.amount(prize.id);
        const bool claimed = services.dailyRewards.claim();
        EXPECT_EQ(services.wallet.amount(prize.id) - before, claimed ? prize.amount : 0);
        services.commit();
    }
    EXPECT_THAT(claims, ElementsAre(1, 2, 3, 4, 5, 6, 7, 1));
}

TEST(Language, IsToldFromACode) {
    EXPECT_EQ(languageOf("pt-BR"), Language::Portuguese);
    EXPECT_EQ(languageOf("VI_vn.UTF-8"), Language::Vietnamese);
    // The C locale names no language and counts as English, while a language without an entry of
    // its own, such as fr, becomes Other.
    EXPECT_EQ(languageOf("C.UTF-8"), Language::English);
    EXPECT_EQ(languageOf("fr"), Language::Other);
}

TEST(Browser, OpensOnlyWebAddresses) {
    Browser browser(false);
    for (const char* address : {"", "file:///bin/sh", "https://a.test"}) browser.open(address);
    EXPECT_THAT(browser.opened(), ElementsAre("https://a.test"));
}

TEST(Probe, CountsStatusesFrom200To298AsOnline) {
    for (const int status : {199, 200, 298, 299, 404}) {
        const bool online = status == 200 || status == 298;
        // The temporary server lives until the whole expression is done, so it is still there
        // while probe() runs. Online gives exactly 80 characters, here all NUL bytes, and offline
        // gives none.
        EXPECT_EQ(probe(LoopbackServer(status).address()), std::string(online ? 80 : 0, '\0'));
    }
    EXPECT_EQ(probe(LoopbackServer(200, std::string(100'000, 'a')).address()),
              std::string(80, 'a'));
}

TEST(Probe, CountsRefusalAndSilenceAsOffline) {
    const std::string gone = LoopbackServer(200).address();
    EXPECT_EQ(probe(gone), "");
    EXPECT_EQ(
        probe(LoopbackServer(LoopbackServer::silent).address(), std::chrono::milliseconds(50)), "");
}

TEST(RemoteSettings, TakesOnlyAJsonObjectServedWithStatus200) {
    const struct {
        int status;
        const char* body;
        bool updated;
        int vursion;
    } cases[] = {{200, R"({"Vursion": -3, "motto": "hi"})", true, -3},
                 {200, "{}", true, 0},
                 {200, "[1]", false, 0},
                 {200, R"({"Vursion": 1)", false, 0},
                 {500, R"({"Vursion": 1})", false, 0}};
    for (const auto& given : cases) {
        const LoopbackServer server(given.status, given.body);
        RemoteSettings remote(server.address(), {{"Vursion", 9}});
        testing::MockFunction<void(bool, bool, int)> completed;
        // Set before update() runs, as the mock has to know the call it waits for. The second flag
        // is false for "{}", which updates the settings but holds no Vursion.
        EXPECT_CALL(completed, Call(given.updated, given.vursion != 0, given.status));
        remote.update(completed.AsStdFunction());
        EXPECT_EQ(remote.getInt("Vursion"), given.vursion) << given.body;
    }
}

class Adverts : public testing::Test {
protected:
    Adverts() {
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

    // Declared before the network, which is built from it and sees later changes to it: a test
    // sets failRequests once the network is already running.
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
    EXPECT_EQ(after(60), Page::Offer);
    network.accept();
    EXPECT_EQ(after(5), Page::Card);
    EXPECT_EQ(after(5), Page::Card);
    network.close();
    EXPECT_EQ(after(5), Page::Receipt);
    network.close();

    // The second advert waited for the first to close. It has no offer page, and closing it after
    // 4.9 seconds forfeits the reward, so no receipt follows and the page goes to None.
    EXPECT_EQ(after(4.9f), Page::Card);
    network.close();
    EXPECT_EQ(after(5), Page::None);
    EXPECT_THAT(heard, ElementsAre("earned", "closed", "forfeited", "closed"));
}

TEST_F(Adverts, FailInAnUnknownZoneOrByTheSetting) {
    network.request(settings.goldZone, {});
    EXPECT_EQ(after(0), Page::None);
    settings.failRequests = true;
    network.request(settings.potionZone, {});
    EXPECT_EQ(after(0), Page::None);
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

}  // namespace
}  // namespace tessaroon
