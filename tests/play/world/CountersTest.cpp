/*
 * Tests the places where the player spends and manages things: mart, bag, party panel, storage and
 * evolution station. Most tests prepare the wallet and the owned creatures first, then enter the
 * world, go to the counter or send it its message, and press buttons by the call they make. The
 * results are checked both on the screen and in the save, and for evolution also in snapshots of
 * the save taken on the way.
 */
#include <fmt/format.h>

#include <set>

#include "Services.h"
#include "animation/Animator.h"
#include "battle/BattleUpdater.h"
#include "core/Catalogue.h"
#include "core/Icons.h"
#include "core/Labels.h"
#include "core/Manager.h"
#include "core/UIHolder.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "render/Camera.h"
#include "render/Model.h"
#include "screens/PanelSync.h"
#include "screens/Updater.h"
#include "support/SaveSnapshots.h"
#include "support/StoryWorldTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

TEST_F(StoryWorldTest, TheMartSellsEverythingAtThePriceOnItsButton) {
    // One of everything the mart sells has to cost 700 in all, for 5 to be left at the end.
    game->set("wallet", "gold", 705);
    enter();
    goThroughDoorTo("MartSpot");
    game->walk(findWith("TriggerMessage", "Message", "Prompt").path);
    await("the mart", [&] { return button("Updater.Buy(Potion)").has_value(); });
    for (const CatalogueItem& item : catalogue) {
        const std::string id(item.id);
        if (id == "freepotion") continue;  // A gift of the inventory, not of the mart.
        // The ending matches repel, srepel and qrepel alike, which are all on the second page.
        press(id.ends_with("repel") ? "Updater.Switch(2)" : "Updater.Switch(1)");
        const float before = number("wallet", id);
        for (const GameState::Button& offer : game->state().buttons) {
            // The slashes keep "potion" from matching the buttons of "superpotion" and the like.
            if (offer.path.find('/' + id + '/') == std::string::npos) continue;
            EXPECT_EQ(offer.label, std::to_string(item.price));
            game->tap(offer.path);
        }
        // Also fails if no button or more than one was found for the item, as the count must rise
        // by exactly one.
        EXPECT_EQ(number("wallet", id), before + 1) << id;
    }
    EXPECT_EQ(number("wallet", "gold"), 5);
    // With 5 gold left a repel is out of reach.
    EXPECT_FALSE(button("Updater.Buy(Repel)"));
    press("Manager.PromptOff()");
    awaitText("Have a great day");
    EXPECT_TRUE(game->canMove());
}

TEST_F(StoryWorldTest, ShopsEnableEachItemFromItsOwnStepOfGoldWhateverItsPrice) {
    enter();
    // Inactive objects are searched too, since neither shop has been opened; Check is called
    // directly instead.
    Updater& mart = *scene().findAll<Updater>(Scene::Among::All).front();
    BattleUpdater& potions = *scene().findAll<BattleUpdater>(Scene::Among::All).front();
    // The names starting with "shop" belong to the battle's own shop, which must follow the same
    // steps as the mart.
    const std::vector<std::pair<const char*, Handle<Button>>> buttons{
        {"capsora", mart.capsoraBttn},
        {"potion", mart.potionBttn},
        {"greatball", mart.greatballBttn},
        {"superpotion", mart.superBttn},
        {"repel", mart.repelBttn},
        {"srepel", mart.SRepelBttn},
        {"extremepotion", mart.extremepotionBttn},
        {"maxpotion", mart.maxPotionBttn},
        {"qrepel", mart.QRepelBttn},
        {"superball", mart.superballBttn},
        {"extremeball", mart.extremeballBttn},
        {"shop potion", potions.potionBttn},
        {"shop superpotion", potions.superBttn},
        {"shop extremepotion", potions.extremepotionBttn},
        {"shop maxpotion", potions.maxPotionBttn},
    };
    // What each amount of gold enables.
    const std::vector<std::pair<int, std::set<std::string>>> steps{
        {4, {}},
        {5, {"capsora", "potion", "shop potion"}},
        {10,
         {"capsora", "potion", "greatball", "superpotion", "repel", "srepel", "shop potion",
          "shop superpotion"}},
        {50,
         {"capsora", "potion", "greatball", "superpotion", "repel", "srepel", "extremepotion",
          "shop potion", "shop superpotion", "shop extremepotion"}},
        {150,
         {"capsora", "potion", "greatball", "superpotion", "repel", "srepel", "extremepotion",
          "maxpotion", "qrepel", "shop potion", "shop superpotion", "shop extremepotion",
          "shop maxpotion"}},
    };
    for (const auto& [gold, enabled] : steps) {
        game->set("wallet", "gold", gold);
        mart.Check();
        potions.Check();
        std::set<std::string> found;
        // Within this loop the name button means the widget, not the fixture's search for a
        // button.
        for (const auto& [name, button] : buttons) {
            if (button->interactable) found.emplace(name);
        }
        EXPECT_EQ(found, enabled) << gold << " gold";
    }
    // The superball and the extremeball are still disabled at 150 gold, and at 200 nothing is.
    game->set("wallet", "gold", 200);
    mart.Check();
    for (const auto& [name, button] : buttons) EXPECT_TRUE(button->interactable) << name;
}

TEST_F(StoryWorldTest, TheBagOffersOnlyTheRepelsThatThePlayerHas) {
    // Set before entering, so that the world starts with one repel of the second kind.
    game->set("wallet", "srepel", 1);
    enter();
    press("Bag");
    game->wait(0.5);
    EXPECT_FALSE(button("CanvasHolder.UseRepel(1)"));
    EXPECT_FALSE(button("CanvasHolder.UseRepel(3)"));
    press("CanvasHolder.UseRepel(2)");
    // The bag is opened anew to show that the used repel is no longer offered.
    press("Bag");
    game->wait(0.5);
    EXPECT_FALSE(button("CanvasHolder.UseRepel(2)"));
    EXPECT_EQ(number("wallet", "srepel"), 0);
}

TEST_F(StoryWorldTest, StorageKeepsThePartyWithoutGapsOrTwins) {
    own({"Vigek", 6}, 2);
    // No slot is given, so Zeve is owned but waits in storage.
    own({"Zeve", 8});
    // A fainted member has a saved value of its own, which the panel must show as 0.
    game->set("secure", "VigekHealth", FaintedHealth);
    enter();
    press("Party");
    game->wait(0.5);
    // Jawubek has no saved health, which is full health.
    const PanelSync& panel = the<PanelSync>();
    EXPECT_EQ(panel.HText[0]->text, fmt::format("{0}/{0}", SpeciesRecord("Jawubek").maxHealth()));
    EXPECT_EQ(panel.HText[1]->text, fmt::format("0/{}", SpeciesRecord("Vigek").maxHealth()));
    // The cards name each member, with its element and a bar of its health.
    const auto card = [&](std::size_t slot) -> const Object& {
        // The card is the parent of the slot's image, and the parts checked below are found from
        // there.
        return *panel.I[slot]->object().parent();
    };
    EXPECT_EQ(partOf<Text>(card(0), "Name").text, "Jawubek");
    EXPECT_EQ(partOf<Image>(card(0), "Fill").fill, 1);
    EXPECT_EQ(partOf<Image>(card(1), "Element").sprite.name, elementIcon(ZirvanType::Bug).name);
    EXPECT_EQ(partOf<Image>(card(1), "Fill").fill, 0);
    // A slot without a member keeps its card, but with no name and no element.
    EXPECT_EQ(partOf<Text>(card(2), "Name").text, "");
    EXPECT_FALSE(card(2).descendant("Element")->active());
    press("PanelSync.ChangeCurrentZRV(2)");
    goThroughDoorTo("CenterSpot");
    game->walk(findWith("TriggerMessage", "Message", "LogOn").path);

    press("ComputerHolder.Current(Zeve)");
    press("ComputerHolder.ChangeZirvan(2)");
    // Zeve already took the second slot from Vigek, so asking for the fourth must neither add a
    // twin nor leave the third empty.
    press("ComputerHolder.ChangeZirvan(4)");
    EXPECT_EQ(player().Slot, (Party{"Jawubek", "Zeve"}));
    EXPECT_EQ(player().currentZirvan, "Jawubek");
    // Vigek went into storage fainted and must have health again there.
    EXPECT_GT(number("secure", "VigekHealth"), 0);
    EXPECT_FALSE(button("ComputerHolder.Current(Zeve)"));

    press("ComputerHolder.Current(Vigek)");
    press("ComputerHolder.ChangeZirvan(6)");
    // The sixth slot was asked for, but the member lands in the first free one, the third.
    EXPECT_EQ(text("secure", "Slot3"), "Vigek");
    press("Manager.LogOff()");
    awaitControl();
}

TEST_F(StoryWorldTest, StorageOffersEverySpeciesThatCanBeOwned) {
    std::set<std::string> missing;
    for (const Species& species : allSpecies()) {
        // Jawubek is left out because it is already in the party, and the storage offers those
        // that are not.
        if (!species.can(Species::Owned) || species.name == "Jawubek") continue;
        own({*missing.emplace(species.name).first, 5});
    }
    enter();
    game->send(findWith("Manager").path, "LogOn");
    game->wait(2);
    for (int page = 0; page < 3; ++page) {
        // Each page strikes off what it offers, before the switch to the next, so whatever remains
        // was on no page and is named in the failure.
        std::erase_if(missing, [&](const std::string& name) {
            return button("ComputerHolder.Current(" + name + ")").has_value();
        });
        press("ComputerHolder.SwitchScreen(R)");
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(StoryWorldTest, EvolutionNeedsDiamondsALevelAndANewForm) {
    own({"Zeve", 17}, 2);
    own({"Vigek", 7}, 3);
    own({"Ruza", 30});
    own({"Brevul", 16}, 4);
    // One short of what the station asks for.
    game->set("wallet", "diamonds", 19);
    enter();
    const std::string station = findWith("TriggerMessage", "Message", "Wizard").path;
    game->place(station);
    awaitText("at least 20 Diamonds");

    game->set("wallet", "diamonds", 20);
    // The world is entered again, so that the station is met anew with the full amount.
    continueLater();
    game->place(station);
    await("the station", [&] { return button("Manager.CheckEvolution(4)").has_value(); });
    // Slot 2 has a creature at level 17 and slot 3 one at level 7, neither of which can evolve,
    // and slot 5 is empty. Slots 1 and 4 remain.
    for (const std::string slot : {"2", "3", "5"}) {
        EXPECT_FALSE(button("Manager.CheckEvolution(" + slot + ")")) << slot;
    }
    // The index counts from 0, so this is the button of the second slot, which shows its creature
    // even though it cannot be pressed.
    EXPECT_EQ(the<UIHolder>().evolveBttn[1]->object().get<Image>()->sprite.name, "model:Zeve");
    // Must exist before the press, to catch the saves made during the evolution.
    const SaveSnapshots kills(*game);
    press("Manager.CheckEvolution(1)");
    awaitText("evolved!");
    awaitControl();
    // A kill at any moment leaves the price and the new form both saved, or neither.
    int evolvedIn = 0;
    kills.forEach([&](SavedData& saved) {
        // The first slot decides which state a snapshot claims to be in, and the other values must
        // all agree with it.
        const bool evolved = saved.secure.getString("Slot1") == "Grivoves";
        evolvedIn += evolved ? 1 : 0;
        // Having 20 is the condition, but the price is 10.
        EXPECT_EQ(saved.wallet.getInt("diamonds"), evolved ? 10 : 20);
        EXPECT_EQ(saved.secure.getInt("GrivovesLevel"), evolved ? 16 : 0);
        EXPECT_EQ(saved.secure.getInt("JawubekLevel"), evolved ? 0 : 16);
    });
    // Without a snapshot from after the change, the checks above would have seen the old state
    // alone.
    EXPECT_GT(evolvedIn, 0);
    EXPECT_EQ(text("secure", "Slot1"), "Grivoves");
    EXPECT_EQ(player().currentZirvan, "Grivoves");
    EXPECT_EQ(number("secure", "GrivovesLevel"), 16);
    EXPECT_EQ(number("secure", "GrivovesHealth"), SpeciesRecord("Grivoves").maxHealth());
    EXPECT_EQ(number("wallet", "diamonds"), 10);

    // The earlier form is gone, on record and everywhere it could be offered; other families keep
    // both of their forms.
    EXPECT_TRUE(game->game().services().saved.secure.has("JawubekLevel"));
    // The entry stays in the save with level 0 and is not deleted.
    EXPECT_EQ(number("secure", "JawubekLevel"), 0);
    EXPECT_EQ(number("secure", "VigekLevel"), 7);
    continueLater();
    EXPECT_EQ(player().Slot, (Party{"Grivoves", "Zeve", "Vigek", "Brevul"}));
    game->send(findWith("Manager").path, "LogOn");
    game->wait(2);
    bool ruzaOffered = false;
    for (int page = 0; page < 3; ++page) {
        // Ruza may be on any of the pages, so the finds are gathered and checked after the loop.
        ruzaOffered |= button("ComputerHolder.Current(Ruza)").has_value();
        EXPECT_FALSE(button("ComputerHolder.Current(Jawubek)"));
        press("ComputerHolder.SwitchScreen(R)");
    }
    EXPECT_TRUE(ruzaOffered);
}

// The earlier form, a change and the new form, on a set of their own in the station's seven
// seconds of black; the fade back and the closing line show the new form there too.
TEST_F(StoryWorldTest, AnEvolutionIsStagedWithTheModelsOfBothForms) {
    own({"Jawubek", 16}, 1);
    game->set("wallet", "diamonds", 20);
    enter();
    game->place(findWith("TriggerMessage", "Message", "Wizard").path);
    press("Manager.CheckEvolution(1)");
    // The times below are measured from the press: the new form after 4.5 seconds and the closing
    // line after 8.
    const double pressed = now();
    const Manager& manager = the<Manager>();
    const Object& stage = manager.evolutionStage->object();
    const Model& figure = *manager.evolvingFigure;
    const Camera& view = *stage.child("Screen")->get<Camera>();

    await("the stage", [&] { return stage.active(); });
    EXPECT_EQ(figure.model().name, "Jawubek");
    EXPECT_TRUE(stage.child("Show")->active());
    // While the change is shown the stage's camera is off; it is on once the closing line appears,
    // when the show itself is over.
    EXPECT_FALSE(view.enabled());
    await("the new form", [&] { return figure.model().name == "Grivoves"; });
    EXPECT_NEAR(now() - pressed, 4.5, 0.1);

    awaitText("evolved!");
    EXPECT_NEAR(now() - pressed, 8, 0.1);
    EXPECT_TRUE(view.enabled());
    EXPECT_FALSE(stage.child("Show")->active());
    awaitControl();
    // The stage must be put away by the time the player can move again.
    EXPECT_FALSE(stage.active());
    EXPECT_EQ(text("secure", "Slot1"), "Grivoves");
}

}  // namespace
}  // namespace tessaroon
