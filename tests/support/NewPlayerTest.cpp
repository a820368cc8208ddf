/*
 * Plays the opening of the game from the first screen to the scene "One". Each step waits for the
 * sign that the game is ready, then walks, taps or types, and leaves the game where the next step
 * begins. A lost battle leads through revive() into another fight until one is won.
 */
#include "support/NewPlayerTest.h"

#include "input/Input.h"

namespace tessaroon {

void NewPlayerTest::playBootAndTutorial(const std::string& starter) {
    playBoot("Ada");
    chooseStarter(starter);
    sitThroughClass();
    meetRival();
    while (!fightRival()) revive();
    collectRewards();
}

void NewPlayerTest::playBoot(const std::string& playerName) {
    press("Init.Gdpr_(1)");
    await("the name field", [&] { return game->context().service<Input>().shownField(); });
    game->type(playerName);
    awaitScene("Tutorial");
}

void NewPlayerTest::chooseStarter(const std::string& starter) {
    await("the guide arrow", [&] { return bool(scene().findNamed("Arr")); });
    game->walk(pathOf("ClassFront"));
    game->face(pathOf(starter));
    press("Tutorial.ChoseVandrel()");
    awaitControl();
}

void NewPlayerTest::sitThroughClass() {
    game->walk(pathOf("OBJ2"));
    awaitText("Leave the classroom");
}

void NewPlayerTest::meetRival() {
    game->walk(pathOf("Gate"));
    press("BattlePanel.FightOpen()");
    game->wait(3.1);
}

bool NewPlayerTest::fightRival() {
    const auto lost = [&] { return button("TutorialUI.Lose()").has_value(); };
    // The condition also plays: at each look it taps the first move if that can be pressed. It
    // holds once either closing button is there, and which one it is tells the outcome.
    await(
        "the battle's end",
        [&] {
            if (const auto move = button("BattlePanel.Fight(1)")) game->tap(*move);
            return lost() || button("TutorialUI.Next()");
        },
        300);
    return !lost();
}

void NewPlayerTest::revive() {
    press("TutorialUI.TryAd()");
    closeAdvert();
    // Opens the moves again, which the next fightRival() needs.
    press("BattlePanel.FightOpen()");
}

void NewPlayerTest::collectRewards() {
    while (const auto screen = button("TutorialUI.Next()")) game->tap(*screen);
    awaitScene("One");
    closeAdvert();
}

std::string NewPlayerTest::pathOf(const std::string& name) {
    const Handle<Object> found = scene().findNamed(name);
    // Does not wait, so a caller must first make sure that the object is there.
    if (!found) throw DriveError("nothing is named " + name);
    return found->path();
}

void NewPlayerTest::closeAdvert() {
    press("AdvertScreen.Close()");
}

}  // namespace tessaroon
