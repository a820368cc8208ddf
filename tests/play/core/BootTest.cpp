/*
 * Boots the game from splash screen to first scene by pressing its buttons, then checks what was
 * saved, which scene came up and how much game time had passed. The tests put values into the save
 * or the configuration before the boot that has to react to them, and a local server plays the
 * part of a failing or an empty network. The advert prompt is tried apart from the boot, in a
 * scene loaded directly.
 */
#include "Services.h"
#include "core/AdPromptTrigger.h"
#include "core/Audio_Story.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

using Boot = PlayTest;

TEST_F(Boot, TakesANewPlayerThroughConsentAndNameToTheTutorial) {
    restartIn("ko");
    game->wait(0.5);
    EXPECT_FALSE(button("Init.Gdpr_(0)")) << "the splash is up";
    press("Skip");
    press("Init.Gdpr_(0)");
    awaitText("이름 : ");
    EXPECT_EQ(text("plain", "gdpr"), "0");
    EXPECT_NEAR(now(), 6, 0.5);

    // Quotes, SQL, format placeholders, a four-byte character and 9,000 more letters must all come
    // back unchanged after the restart below.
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
    // The two addresses are broken in turn, since either failure has to stop the boot.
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
    // 2.9 seconds and then 0.2 more put the checks on either side of the three-second mark.
    game->wait(2.9);
    EXPECT_TRUE(shows("No hay video"));
    game->wait(0.2);
    EXPECT_FALSE(shows("No hay video"));
}

}  // namespace
}  // namespace tessaroon
