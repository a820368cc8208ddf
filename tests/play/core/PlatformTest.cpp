/*
 * Checks adverts, the wallet, the loading screen and the warning about failed saves, with the
 * title screen as a quiet background. The tests call the static Ads and IAP functions or spawn an
 * object themselves, then compare wallet counts, visible text and the logged lines. Taking log
 * lines also uses them up in effect as a check on order, so the calls that log must keep their
 * sequence.
 */
#include "core/Ads.h"
#include "core/IAP.h"
#include "core/LoadingScreen.h"
#include "support/FullDisk.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The title with the splash over and the consent unanswered, where nothing else goes on.
class AtTheTitle : public PlayTest {
protected:
    AtTheTitle() { game->wait(1.5); }
};

// The scene is replaced while the video runs. An unchanged now() after six seconds of waiting
// shows that game time stands still, and the reward is already in the wallet before the close
// button is pressed.
TEST_F(AtTheTitle, AVideoHoldsTheGameOutlivesTheSceneAndPaysWhenWatched) {
    Ads::Gold();
    game->wait(0.1);
    const double heldAt = now();
    scene().load("Boot");
    game->wait(6);
    EXPECT_EQ(now(), heldAt);
    EXPECT_EQ(number("wallet", "gold"), 20 + 25);
    press("AdvertScreen.Close()");
    press("OK");
    game->wait(2);
    EXPECT_GT(now(), heldAt);

    Ads::Diamonds();
    // Closed at once, so the diamond count stays at the 1 it started with, while the potion video
    // is watched to its end and pays.
    press("AdvertScreen.Close()");
    Ads::Potion();
    press("Watch");
    game->wait(6);
    EXPECT_EQ(number("wallet", "diamonds"), 1) << "closed before its end";
    EXPECT_EQ(number("wallet", "potion"), 1);
}

TEST_F(AtTheTitle, AFailedRequestShowsACardThatPaysNothing) {
    restartWith("failAdvertRequests: true");
    game->wait(1.5);
    Ads::Gold();
    game->wait(6);
    press("AdvertScreen.Close()");
    EXPECT_EQ(number("wallet", "gold"), 20);
}

TEST_F(AtTheTitle, TheWalletKnowsItsCurrenciesAndPrices) {
    Log& log = game->context().log;
    IAP::Add("Gold", 35);
    IAP::Buy("extremepotion");
    IAP::Buy("greatball");
    // The wallet starts with 20 gold, so 20 + 35 = 55. The potion takes 50 and leaves 5, and the
    // ball is then refused.
    EXPECT_THAT(log.takeLines(), ElementsAre("caught gold"));
    EXPECT_EQ(IAP::Currency("gold"), 5);
    EXPECT_EQ(IAP::GetDataInt("extremepotion"), 1);
    EXPECT_EQ(IAP::GetDataInt("greatball"), 0);

    EXPECT_EQ(IAP::Currency("extremepotion"), 0);
    IAP::Buy("gold");
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("no currency"), HasSubstr("no item")));
}

TEST_F(AtTheTitle, TheLoadingScreenLoadsItsSceneOrElseTheMenu) {
    const auto open = [&](const std::string& target) {
        const Handle<LoadingScreen> screen = scene().spawn({"LoadingScreen"}).get<LoadingScreen>();
        const Handle<Object> doomed = scene().create("Doomed");
        screen->destroyables = {doomed};
        screen->open(target);
        // Just over a second in, the screen is still counting, but what it was told to destroy
        // must be gone.
        game->wait(1.05);
        EXPECT_TRUE(shows("%"));
        EXPECT_FALSE(doomed);
    };
    open("RealWorld");
    awaitScene("RealWorld");
    open("Nowhere");
    awaitScene("One");
    EXPECT_THAT(game->context().log.takeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(AtTheTitle, AFullDiskIsShownForAsLongAsItLastsEveryTimeAndLosesNothing) {
    for (int time = 0; time < 2; ++time) {
        // An optional lets the disk be freed halfway through the pass, so that recovery can be
        // checked before the next outage.
        std::optional<FullDisk> full(std::in_place);
        IAP::Add("gold", 1);
        game->wait(12);
        EXPECT_TRUE(shows("Not saved"));
        full.reset();
        game->wait(0.1);
        EXPECT_FALSE(shows("Not saved"));
    }
    // One error for each of the two outages, however long they last. Both coins survive: 20 + 1 +
    // 1 = 22.
    EXPECT_THAT(game->context().log.takeErrors(),
                ElementsAre(HasSubstr("save.db"), HasSubstr("save.db")));
    restart();
    EXPECT_EQ(number("wallet", "gold"), 22);
}

}  // namespace
}  // namespace tessaroon
