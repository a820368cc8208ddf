/*
 * Walks a player round the menu's island and its flat and title versions, and checks what each
 * station shows, sells, pays and opens. The fixture sets up a save and loads the scene; the tests
 * then walk, press buttons and compare visible text with the stored values. Stored values are set
 * before the load that should react to them. Many of the expected numbers build on the wallet a
 * fresh save begins with, so a change to that wallet moves them all.
 */
#include "audio/Audio.h"
#include "core/Catalogue.h"
#include "support/PlayTest.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

class Menu : public PlayTest {
protected:
    /// As a player who has had the tour.
    void visit(const std::string& scene = "One") {
        // Without this value the tour would run first and keep the player from moving.
        game->set("plain", "MenuTut", 1);
        own({"Krufak", 5}, 1);
        game->load(scene);
    }

    void visitIn(const std::string& language, const std::string& scene = "One") {
        // The restart comes first, so that the save is prepared in the game that is then visited.
        restartIn(language);
        visit(scene);
    }

    void watchAdvert() {
        // Long enough for the video to finish. Closed earlier, it would pay nothing, and there
        // would be no reward to confirm with OK.
        game->wait(6);
        press("AdvertScreen.Close()");
        press("OK");
    }

    /// Closes what a station opened, which must then leave the player be.
    void closePanel() {
        // An open panel must hold the player still, and a second after closing he must be free
        // again, without having set the station off anew.
        EXPECT_FALSE(game->canMove());
        game->wait(0.5);
        press("Close");
        game->wait(1);
        EXPECT_TRUE(game->canMove());
    }

    float wallet(const std::string& id) { return number("wallet", id); }
    Clock& clock() { return game->context().clock; }
};

// The clock is followed from the load: the greeting at 4 seconds, control at 12 and the last hint
// at 16. No button may be on screen before the tour begins to speak.
TEST_F(Menu, GivesTheTourOnceAndTheStarterFollowsRoundTheStations) {
    game->set("secure", "Slot1", "Jawubek");
    game->load("One");
    EXPECT_FALSE(game->canMove());
    EXPECT_TRUE(game->state().buttons.empty());
    awaitText("Hello, welcome to the 3D menu!");
    EXPECT_NEAR(now(), 4, 0.2);
    awaitText("Walk around to explore");
    awaitControl();
    EXPECT_NEAR(now(), 12, 0.2);
    awaitText("Tap to change 2D");
    EXPECT_NEAR(now(), 16, 0.2);
    game->wait(2);
    // The save names Jawubek, so no other starter may appear. The walk to a station then shows it
    // keeping within 3 of the player.
    EXPECT_FALSE(scene().findNamed("Krufak"));

    game->walk("gg");
    game->wait(6);
    EXPECT_LT(distanceTo("Jawubek"), 3);

    restart();
    game->load("One");
    // The tour is remembered across the restart, so control is there at once.
    EXPECT_TRUE(game->canMove());
}

TEST_F(Menu, EveryStationCanBeWalkedToUsedAndLeft) {
    visit();
    // The book comes first and last, which shows that a station opens again after others have been
    // used.
    for (const auto& [station, words] : std::initializer_list<std::pair<const char*, const char*>>{
             {"book", "Start a brand new adventure"},
             {"hp", "Tap an item"},
             {"Pith", "Try out new events"},
             {"gg", "not available"},
             {"Chest", "Today's gift"},
             {"book", "Start a brand new adventure"}}) {
        SCOPED_TRACE(station);
        game->walk(station);
        EXPECT_TRUE(shows(words));
        // Nothing shows through under the panel or next to its close button.
        EXPECT_FALSE(button("Vandrel"));
        EXPECT_FALSE(game->object(std::string(station) + "/Sign").active());
        closePanel();
        game->wait(0.5);
        EXPECT_TRUE(button("Vandrel"));
        EXPECT_TRUE(game->object(std::string(station) + "/Sign").active());
    }

    game->walk("swords");
    EXPECT_TRUE(shows("Battle players"));
    game->wait(1);
    // The station has music of its own, which must give way to the menu's again once the panel is
    // closed.
    EXPECT_EQ(game->state().music, "MenuBattle");
    press("BattleButton");
    awaitText("Multiplayer battles are not available.");
    press("OK");
    closePanel();
    EXPECT_EQ(game->state().music, "Menu");

    game->walk("ingots");
    watchAdvert();
    // The wallet starts with 20 gold and 1 diamond, so the videos are worth 25 and 10.
    EXPECT_EQ(wallet("gold"), 45);
    game->walk("Gem");
    watchAdvert();
    EXPECT_EQ(wallet("diamonds"), 11);
    game->wait(2);
    EXPECT_TRUE(shows("45") && shows("11"));
    EXPECT_TRUE(game->canMove());
}

TEST_F(Menu, LeadsIntoTheOtherScenes) {
    for (const auto& [station, entry, scene] :
         std::initializer_list<std::array<const char*, 3>>{{"swords", "World", "Brikvale"},
                                                           {"book", "New Game", "Tutorial"},
                                                           {"book", "Continue", "Outside"},
                                                           {"Pith", "EventButton", "VdrlDrag"}}) {
        // Each round ends in another scene, so the island has to be loaded afresh for the next.
        visit();
        game->walk(station);
        press(entry);
        awaitScene(scene);
    }

    restart();
    // The stored scene number decides where the story continues: 3 gives "Outside3", where the
    // loop above, with nothing stored, got "Outside".
    game->set("plain", "Scene", 3);
    game->set("plain", "Event", 1);
    visit();
    game->walk("Pith");
    EXPECT_TRUE(shows("Coming Soon"));
    EXPECT_FALSE(button("EventButton"));
    closePanel();
    game->walk("book");
    EXPECT_TRUE(button("MenuManager.LoadScene(Outside3)"));
}

TEST_F(Menu, PaysTheDailyRewardOnce) {
    visit();
    game->walk("Chest");
    press("Claim");
    // 20 to begin with and 10 from the chest.
    EXPECT_EQ(wallet("gold"), 30);
    EXPECT_EQ(game->context().service<Audio>().timesPlayed({"Cash"}), 1);
    EXPECT_FALSE(button("Claim"));
    EXPECT_TRUE(shows("Come back tomorrow"));
}

TEST_F(Menu, SellsEveryItemAtThePriceShown) {
    // The codes stand in the order of the catalogue, because the same index finds the button and
    // the item it should deliver.
    const std::array codes{"po", "gb", "superball", "extreme", "p", "sp",
                           "ep", "mp", "rep",       "srep",    "rq"};
    visit();
    game->walk("hp");
    game->wait(0.5);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes.at(i));
        press(codes.at(i));
        const Object& popUp = *scene().findNamed("PopUp");
        // The player gets exactly the price on display. Charging less would leave gold over, and
        // charging more would make the first purchase fail. The second press then finds an empty
        // purse and must not add another item.
        game->set("wallet", "gold", std::stoi(popUp.child("price")->get<Text>()->text));
        press("Buy");
        EXPECT_EQ(wallet("gold"), 0);
        press("Buy");
        awaitText("Not enough gold!");
        EXPECT_EQ(wallet(std::string(catalogue.at(i).id)), 1);
    }
    // The free potion is for the asking, once; the advert has a button of its own.
    press("Free");
    EXPECT_TRUE(shows("Restores health by 50 points."));
    press("Buy");
    EXPECT_EQ(wallet("freepotion"), 1);
    EXPECT_EQ(wallet("gold"), 0);
    press("Buy");
    awaitText("You have one already!");
    EXPECT_EQ(wallet("freepotion"), 1);
    EXPECT_FALSE(shows("Watch a short video"));
    press("InventoryUI.Potion()");
    press("Watch");
    watchAdvert();
    // One potion was bought in the loop and one came from the video. The free potion is counted
    // separately.
    EXPECT_EQ(wallet("potion"), 2);
}

TEST_F(Menu, SwitchesToTheFlatMenuAndBackWithoutSettingOffAStation) {
    visit();
    game->walk("book");
    closePanel();
    press("Tap to change 2D");
    awaitText("Tap to change 3D");
    EXPECT_FALSE(game->state().player);
    // With only one creature owned the check refuses, and after a second is added the same button
    // opens the list.
    press("MenuManager.VdrCheck()");
    awaitText("Catch a second vandrel");
    press("OK");
    EXPECT_FALSE(scene().findNamed("Movement")) << "no joystick shows through";
    own({"Zeve", 12}, 2);
    // Health far below zero must be displayed as 0, not as a negative number.
    game->set("secure", "ZeveHealth", -100.0F);
    press("MenuManager.VdrCheck()");
    EXPECT_TRUE(shows("Zeve") && shows("Lvl : 12") && shows("0/"));
    press("Close");

    press("Tap to change 3D");
    awaitText("Tap to change 2D");
    EXPECT_TRUE(game->canMove());
    // He left the flat menu after using the book, and coming back must not open its panel again.
    EXPECT_FALSE(shows("Start a brand new adventure"));
}

TEST_F(Menu, KeepsTheSkinAndTheSettings) {
    game->set("plain", "Name", "Ann");
    visit();
    press("Skins");
    EXPECT_FALSE(button("Equip"));
    press("Tamsk");
    press("Equip");
    EXPECT_EQ(text("secure", "Character"), "Tamsk");
    // Equip is offered for a skin that is not being worn and disappears for the one that is.
    press("Ebrith");
    EXPECT_TRUE(button("Equip"));
    press("Tamsk");
    EXPECT_FALSE(button("Equip"));
    closePanel();

    press("Settings");
    game->wait(0.5);
    EXPECT_TRUE(shows("Ann") && shows("15"));
    game->type("Annika");
    // Only the ending is checked, so it does not matter whether typing replaces the old name or
    // adds to it.
    EXPECT_THAT(text("plain", "Name"), testing::EndsWith("Annika"));
    press("35 fps");
    EXPECT_EQ(clock().targetFrameRate, 35);
    game->touch({850, 320});
    // The display shows whole numbers here, so the stored value is cut down to one before the two
    // are compared.
    const auto sensitivity = static_cast<int>(number("plain", "Sensitivity"));
    EXPECT_GT(sensitivity, 15);
    EXPECT_TRUE(shows(std::to_string(sensitivity)));
    press("Quit");
    EXPECT_TRUE(game->context().quitRequested);

    game->load("One");
    EXPECT_EQ(clock().targetFrameRate, 60);
}

TEST_F(Menu, SpeaksTheSystemLanguage) {
    visitIn("ko");
    EXPECT_TRUE(shows("모험"));
    EXPECT_EQ(number("plain", "Language"), 0);
    game->walk("book");
    // Both lookups must lead to the same button, which ties the translated label to the action
    // behind it.
    EXPECT_EQ(button("새로운 게임"), button("MenuManager.LoadScene(Tutorial)"));

    // Not a whole number, so that the settings panel has to show the decimal comma used in
    // Portuguese.
    game->set("plain", "Sensitivity", 2.5F);
    visitIn("pt");
    EXPECT_TRUE(shows("Inventário"));
    press("Skins");
    EXPECT_TRUE(shows("Pieles")) << "Portuguese shares the stored index of Spanish";
    closePanel();
    press("Settings");
    EXPECT_TRUE(shows("2,5"));

    // Russian gets an index of its own, but the texts appear in English.
    visitIn("ru");
    EXPECT_EQ(number("plain", "Language"), 4);
    EXPECT_TRUE(shows("Adventure"));
}

TEST_F(Menu, TheTitleScreenParadesItsFigureAndLeadsToTheIsland) {
    visitIn("es", "Menu");
    EXPECT_TRUE(button("Nuevo juego"));
    EXPECT_FALSE(button("Rating")) << "it has no address";
    const Object& figure = game->object("Promenade/Stroller");
    const Vec3 start = positionOf("Promenade/Stroller");
    // The waits add up, so the figure is looked at after 7, 27, 46 and 56 seconds. A walked
    // distance of -1 means that it should be hidden, and its position is then not compared.
    for (const auto& [seconds, walked] : {std::pair{7, 10}, {20, -1}, {19, 5}, {10, -1}}) {
        game->wait(seconds);
        EXPECT_EQ(figure.active(), walked > 0);
        if (walked > 0) {
            EXPECT_NEAR(figure.transform().position().x - start.x, walked, 0.5);
        }
    }

    // The flag is put straight into the screen's data, so the message can be tested without
    // touching a real connection.
    game->put("Menu", "MenuScreen.noInternet", Node::ofFlag(true));
    press("Modo multijugador");
    awaitText("No conectado a Internet");
    EXPECT_TRUE(shows("Elegir mapa") && button("Paz"));
    press("Close");
    press("Main Menu");
    awaitScene("One");
}

}  // namespace
}  // namespace tessaroon
