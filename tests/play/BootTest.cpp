/*
 * Plays the start of the game from the splash to the first scene, for new and returning players
 * and with servers that fail. Boot stores values or writes settings and then restarts, because the
 * start is over once the game runs. AtTheTitle lets 1.5 seconds pass first and uses that quiet
 * point for adverts, the wallet, the loading screen and saving on a full disk. Stored values
 * survive a restart, while the game clock begins again.
 */
#include "Services.h"
#include "core/AdPromptTrigger.h"
#include "core/Ads.h"
#include "core/Audio_Story.h"
#include "core/IAP.h"
#include "core/LoadingScreen.h"
#include "scene/Scene.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Boot : public PlayTest {
protected:
    /// Starts again with these lines in place of the usual settings.
    void restartWith(const std::string& lines) {
        const Settings& old = game->game().services().settings;
        // Values stored before the restart, such as Completed or Name, have to be readable after
        // it, so the password and salt are carried over. They are read while the old game still
        // runs, since the reference points into it.
        save.write("settings.yaml",
                   "password: " + old.password + "\nsalt: " + old.salt + "\n" + lines);
        restart();
    }

    Scene& scene() { return game->context().scene(); }
    double now() { return game->context().clock.now(); }
};

TEST_F(Boot, TakesANewPlayerThroughConsentAndNameToTheTutorial) {
    options.game.language = "ko";
    restart();
    game->wait(0.5);
    EXPECT_FALSE(button("Init.Gdpr_(0)")) << "the splash is up";
    press("Skip");
    press("Init.Gdpr_(0)");
    awaitText("이름 : ");
    EXPECT_EQ(text("plain", "gdpr"), "0");
    EXPECT_NEAR(now(), 6, 0.5);

    // Quotes, SQL, format marks, a four-byte character and 9,000 more letters must come back
    // unchanged after the restart, so nothing on the way to the disk may interpret or cut the
    // name.
    const std::string name = "\"'; DROP TABLE entries; {} %s 🐉" + std::string(9'000, 'x');
    game->type(name);
    awaitScene("Tutorial");
    EXPECT_TRUE(scene().find<Audio_Story>());
    EXPECT_TRUE(scene().findNamed("Stats"));

    restart();
    awaitScene("Tutorial");
    EXPECT_NEAR(now(), 4, 0.5) << "nothing is asked twice";
    EXPECT_EQ(text("plain", "Name"), name);
    EXPECT_EQ(game->game().services().adverts.options().consentString, "0");
}

TEST_F(Boot, TakesAReturningPlayerToTheMenuWithoutANetwork) {
    const LoopbackServer broken(503);
    // Completed marks the returning player: with it, the 503 answer that stops a new player no
    // longer bars the way to the menu.
    game->set("plain", "Completed", 1);
    restartWith("probeAddress: " + broken.address());
    press("Init.Gdpr_(1)");
    awaitScene("One");
    EXPECT_EQ(text("plain", "gdpr"), "1");
    EXPECT_TRUE(scene().find<Audio_Story>());
}

TEST_F(Boot, StopsANewPlayerWhenTheProbeOrTheRemoteSettingsFail) {
    const LoopbackServer broken(503);
    game->set("plain", "gdpr", "");
    game->set("plain", "Name", "Ada");
    // restartWith() replaces the settings, so the second pass no longer has the broken probe
    // address and tests the remote settings alone.
    for (const std::string setting : {"probeAddress: ", "remoteSettingsAddress: "}) {
        restartWith(setting + broken.address());
        game->wait(15);
        EXPECT_TRUE(shows("No internet")) << setting;
        press("Init.Q()");
        EXPECT_TRUE(game->context().quitRequested);
    }
}

TEST_F(Boot, SendsANewPlayerToTheSandboxWhenTheServerHasNoSwitch) {
    const LoopbackServer server(200, "{}");
    game->set("plain", "gdpr", "1");
    restartWith("probeAddress: " + server.address() +
                "\nremoteSettingsAddress: " + server.address());
    awaitScene("RealWorld");
    EXPECT_NEAR(now(), 9, 0.2);
}

TEST_F(Boot, AnAdvertPromptApologisesInTheStoredLanguageForThreeSeconds) {
    game->set("plain", "Language", 2);
    game->load("Outside");
    Object& prompt = scene().create("Prompt").add<AdPromptTrigger>().object();
    game->frame();
    prompt.send("FailRequest");
    game->wait(2.9);
    EXPECT_TRUE(shows("No hay video"));
    game->wait(0.2);
    EXPECT_FALSE(shows("No hay video"));
}

/// The title with the splash over and the consent unanswered, where nothing else goes on.
class AtTheTitle : public Boot {
protected:
    AtTheTitle() { game->wait(1.5); }
};

TEST_F(AtTheTitle, AVideoHoldsTheGameOutlivesTheSceneAndPaysWhenWatched) {
    Ads::Gold();
    game->wait(0.1);
    const double heldAt = now();
    // The scene is replaced while the video plays; the 25 gold must arrive all the same, on top of
    // the 20 at the start.
    scene().load("Boot");
    game->wait(6);
    EXPECT_EQ(now(), heldAt);
    EXPECT_EQ(number("wallet", "gold"), 20 + 25);
    press("AdvertScreen.Close()");
    press("OK");
    game->wait(2);
    EXPECT_GT(now(), heldAt);

    Ads::Diamonds();
    press("AdvertScreen.Close()");
    Ads::Potion();
    press("Watch");
    game->wait(6);
    EXPECT_EQ(number("wallet", "diamonds"), 1) << "closed before its end";
    EXPECT_EQ(number("wallet", "potion"), 1);
}

TEST_F(AtTheTitle, AFailedRequestShowsACardThatPaysNothing) {
    // The restart undoes the wait of the constructor, so the title has to be reached again.
    restartWith("failAdvertRequests: true");
    game->wait(1.5);
    Ads::Gold();
    game->wait(6);
    press("AdvertScreen.Close()");
    EXPECT_EQ(number("wallet", "gold"), 20);
}

TEST_F(AtTheTitle, TheWalletKnowsItsCurrenciesAndPrices) {
    Log& log = game->context().log;
    // 20 gold and 35 more make 55; the potion takes 50, and the 5 left do not pay for a greatball,
    // whose count stays 0.
    IAP::Add("Gold", 35);
    IAP::Buy("extremepotion");
    IAP::Buy("greatball");
    EXPECT_THAT(log.takeLines(), ElementsAre("caught gold"));
    EXPECT_EQ(IAP::Currency("gold"), 5);
    EXPECT_EQ(IAP::GetDataInt("extremepotion"), 1);
    EXPECT_EQ(IAP::GetDataInt("greatball"), 0);

    // An item is no currency even when the player owns one, so the answer is 0 with an error; gold
    // in turn is no item.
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

TEST_F(AtTheTitle, AFullDiskIsMentionedOnceAndLosesNothing) {
    for (const bool first : {true, false}) {
        std::optional<FullDisk> full(std::in_place);
        IAP::Add("gold", 1);
        game->wait(1);
        full.reset();
        EXPECT_EQ(shows("cannot be saved"), first);
        game->wait(10);
    }
    EXPECT_THAT(game->context().log.takeErrors(), ElementsAre(HasSubstr("save.db")));
    restart();
    // 20 at the start and 1 from each pass: both amounts reached the disk once there was room
    // again.
    EXPECT_EQ(number("wallet", "gold"), 22);
}

}  // namespace
}  // namespace tessaroon
