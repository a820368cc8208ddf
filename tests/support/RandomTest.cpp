/*
 * Builds a varied save for each numbered round. beginRound() seeds the generator with the number,
 * draws the options, starts an empty game and then fills its save according to a drawn SaveKind.
 * All draws come from one generator in a fixed order, so adding or moving one changes what later
 * draws give for the same number.
 */
#include "support/RandomTest.h"

#include <array>
#include <cstdlib>

#include "battle/Leaders.h"
#include "core/Catalogue.h"
#include "creatures/Party.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"

namespace tessaroon {
namespace {

struct SaveKind {
    const char* name;
    int creatures;  ///< Those beyond six are in storage.
    int level;
    bool rich;
    bool hurt;
    bool advanced;
};

constexpr auto saveKinds = std::to_array<SaveKind>({
    {"new", 0, 0, false, false, false},
    {"starter", 1, 5, false, false, false},
    {"rich", 2, 18, true, false, false},
    {"full party", 9, 30, true, false, false},
    {"fainted", 6, 22, false, true, true},
    {"late game", 20, 45, true, false, true},
    {"champion", 4, 97, true, true, true},
});

constexpr std::array starters{"Kibrevith", "Jawubek", "Krufak"};
// English is listed twice, which gives it two of the ten places.
constexpr std::array languages{"en", "en", "es", "pt", "ko", "ja", "zh", "th", "ru", "vi"};
constexpr auto screens = std::to_array<glm::ivec2>({{1280, 720}, {1024, 768}, {1170, 540}});

}  // namespace

int RandomTest::setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    // A variable that is set but does not start with a number makes std::stoi throw.
    return value ? std::stoi(value) : otherwise;
}

void RandomTest::beginRound(int round) {
    random = Random(round);
    options.game.seed = round;
    options.game.language = random.pick(languages);
    options.size = random.pick(screens);
    // The options must be complete by now, since the new game is built from them.
    startAfresh();

    const SaveKind& kind = random.pick(saveKinds);
    saveKind = kind.name;
    if (kind.creatures > 0) giveCreatures(kind.creatures, kind.level, kind.hurt);
    if (kind.rich) giveRiches();
    if (kind.advanced) giveProgress();
    game->commit();
}

void RandomTest::giveCreatures(int count, int level, bool hurt) {
    game->set("plain", "Completed", 1);
    game->set("plain", "Name", "Ada");
    // The count grows only when a creature is given, so a rejected draw is simply repeated. There
    // must be enough species that can be both owned and met in the wild to reach the count.
    for (int owned = 0; owned < count;) {
        const auto table = allSpecies();
        // The first creature is always a starter, and it is exempt from the test for wild species
        // below.
        const Species& species =
            owned == 0 ? *findSpecies(random.pick(starters)) : random.pick(table);
        const std::string name(species.name);
        const SpeciesRecord record(name);
        if (record.owned() ||
            (owned > 0 && !(species.can(Species::Owned) && species.can(Species::Wild))))
            continue;
        record.setLevel(level + random.below(0, 4));
        record.heal();
        if (hurt) record.setHealth(random.below(0, 3) == 0 ? 1 : FaintedHealth);
        // Counted before it is placed, so slots start at 1. With nine creatures the last three get
        // no slot and stay in storage.
        if (++owned <= static_cast<int>(partySize)) game->set("secure", slotKey(owned), name);
    }
}

void RandomTest::giveRiches() {
    game->set("wallet", "gold", random.below(0, 3000));
    game->set("wallet", "diamonds", random.below(0, 300));
    for (const CatalogueItem& item : catalogue)
        game->set("wallet", std::string(item.id), random.below(0, 8));
}

void RandomTest::giveProgress() {
    for (const GymBadge& badge : gymBadges()) {
        // The rock badge is always stored, the others by a draw. It is recognised by its address,
        // so the loop must go over references and not copies.
        if (&badge == &rockBadge() || random.below(0, 2) == 0) badge.store();
    }
    for (const char* seen : {"Intro", "MenuTut"}) game->set("plain", seen, 1);
    game->set("plain", "Scene", random.below(1, 6));
}

}  // namespace tessaroon
