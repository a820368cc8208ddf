/*
 * Holds the tables of moves and answers how a move hits, sounds and looks. findMove leads from a
 * name, through the borrowed names, to the row that counts for a side, and MoveRow::presentation
 * turns that row and a species into an animation state and a lunge. allMoves and moveStates walk
 * the same rows, so a new row reaches them by itself, while its button icon has to be listed
 * separately in icons.
 */
#include "battle/MoveTable.h"

#include <algorithm>
#include <cctype>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

using enum ZirvanType;
using enum MoveRow::Performer::FollowUp;
using Sound = MoveRow::Sound;
using Extra = MoveRow::Extra;

// A row gives name, power, element and sound, then the species with a pose of their own for the
// move, and last any extra. A performer may add a follow-up and a state name. Names must be unique
// within a table, since a search stops at the first match.
const std::vector<MoveRow> sharedRows = {
    {"Absorb", 20, Grass, Sound::Hit1},
    {"Acid", 40, Normal, Sound::Hit1},
    {"Aerial Ace", 60, Flying, Sound::None},
    {"Attack", 20, Normal, Sound::Hit1},
    {"Bite", 60, Dark, Sound::Bite, {{"Zaibroth"}}},
    {"Body Slam", 85, Normal, Sound::Hit1},
    {"Bone Club", 65, Ground, Sound::Hit1},
    {"Bubble", 40, Water, Sound::Bubble, {{"Krufak"}, {"Laidimoth"}, {"Githiderk"}}},
    {"Confusion", 50, Physic, Sound::Hit1},
    {"Ember", 40, Fire, Sound::Fire, {{"Jawubek"}, {"Grivoves"}, {"Dezihork"}}},
    {"Flamethrower", 90, Fire, Sound::Fire, {{"Grivoves"}, {"Dezihork"}}},
    {"Gust", 40, Flying, Sound::None, {{"Zeve"}, {"Vitaistirk"}, {"Bedrond"}}},
    {"Headbutt", 70, Normal, Sound::Punch},
    {"Hydro Pump", 110, Water, Sound::None, {{"Githiderk"}}},
    {"Karate Chop", 50, Fighting, Sound::Punch, {{"Krezend"}}},
    {"Lick", 30, Ghost, Sound::Bite},
    {"Low Kick", 30, Fighting, Sound::Punch, {{"Krezend"}}},
    {"Metal Claw", 50, Metal, Sound::Scratch, {{"Jawubek"}, {"Grivoves"}}},
    {"Night Shade", 30, Ghost, Sound::Bite},
    {"Poison Fang", 50, Poison, Sound::Bite},
    {"Poison Gas", 30, Poison, Sound::Hit1},
    {"Poison Sting", 15, Poison, Sound::None},
    {"Pound", 40, Normal, Sound::Hit1},
    {"Rapid Spin", 20, Normal, Sound::Hit1, {{"Laidimoth"}, {"Githiderk"}}},
    {"Razor Leaf", 55, Grass, Sound::None, {{"Vapain"}, {"Kalvoreth"}}},
    {"Rock Throw", 50, Rock, Sound::None, {{"Stavork", ThenLunge}, {"Drennik", ThenLunge}}},
    {"Rollout",
     30,
     Rock,
     Sound::None,
     {{"Stavork", ThenLunge, "stavoork_rollout"}, {"Kodol", ThenLunge}}},
    {"Scratch", 40, Normal, Sound::Scratch, {{"Jawubek"}, {"Grivoves"}, {"Zaibroth"}}},
    {"Skull Bash", 130, Normal, Sound::Punch, {{"Githiderk"}}},
    {"Slam", 80, Normal, Sound::Hit1},
    {"Slash", 70, Normal, Sound::Scratch, {{"Dezihork"}}},
    {"Sludge", 65, Physic, Sound::Hit1},
    {"Solar Beam", 120, Grass, Sound::None, {{"Kalvoreth"}}},
    {"Super Fang", 80, Normal, Sound::Bite},
    {"Tackle",
     40,
     Normal,
     Sound::Hit1,
     {{"Kibrevith"}, {"Krufak"}, {"Zeve"}, {"Vapain"}, {"Zaibroth"}}},
    {"Take Down", 90, Normal, Sound::Hit1},
    {"Thunderbolt", 90, Electric, Sound::None, {{"Viwe", ThenLunge}}},
    {"Vine Whip", 45, Grass, Sound::None, {{"Kibrevith"}, {"Vapain"}, {"Kalvoreth"}}},
    {"Water Gun", 40, Water, Sound::Bubble, {{"Krufak"}, {"Laidimoth"}, {"Githiderk"}}},
    {"Wing Attack", 60, Flying, Sound::None},
    {"Teleport", 0, None, Sound::None, {}, Extra::Flee},
};

/// What an enemy does differently, and the moves that only enemies have.
const std::vector<MoveRow> enemyRows = {
    {"Bite", 60, Dark, Sound::None, {{"Zaibroth"}}},
    {"Confusion", 40, Physic, Sound::Hit1},
    {"Ember",
     40,
     Fire,
     Sound::Fire,
     {{"Jawubek", ThenLunge}, {"Grivoves", ThenLunge}, {"Dezihork"}}},
    {"Metal Claw",
     50,
     Metal,
     Sound::Scratch,
     {{"Jawubek", ThenLunge}, {"Grivoves", ThenLunge}, {"Dezihork"}}},
    {"Rapid Spin", 30, Normal, Sound::Hit1, {{"Laidimoth"}, {"Githiderk"}}},
    {"Rollout",
     30,
     Rock,
     Sound::None,
     {{"Stavork", ThenLunge, "e_stavoork_rollout"}, {"Kodol", ThenLunge, "e_kodol_rollout"}}},
    {"Scratch", 40, Normal, Sound::Scratch, {{"Jawubek", ThenLunge}, {"Zaibroth"}}},
    {"Shock Charge", 60, Electric, Sound::Hit1},
    {"Sludge", 50, Poison, Sound::Hit1},
    {"Super Fang", 80, Normal, Sound::Hit1},
    {"Swift", 65, Normal, Sound::Hit1},
    {"Water Pulse", 20, Water, Sound::Bubble, {{"Nosom"}}, Extra::FogFlash},
};

// In the tutorial ExecuteMove looks only here, so any move besides these two counts as one without
// a row.
const std::vector<MoveRow> tutorialRows = {
    {"Tackle", 40, Normal, Sound::None, {{"Kibrevith"}, {"Krufak"}}},
    {"Scratch", 40, Normal, Sound::None, {{"Jawubek"}}},
};

/// Moves that are carried out as another move.
constexpr std::pair<std::string_view, std::string_view> borrowedRows[] = {
    {"Astonish", "Lick"},
    {"Earthquake", "Bone Club"},
};

/// The icon on a move's button. It need not be the element that the move hits with.
const std::pair<ZirvanType, std::vector<std::string_view>> icons[] = {
    {Normal,
     {"Tackle", "Scratch", "Pound", "Slash", "Attack", "Rapid Spin", "Skull Bash", "Teleport",
      "Slam", "Body Slam", "Headbutt", "Take Down", "Swift"}},
    {Fighting, {"Low Kick", "Karate Chop"}},
    {Fire, {"Ember", "Flamethrower"}},
    {Water, {"Bubble", "Water Gun", "Hydro Pump"}},
    {Grass, {"Vine Whip", "Razor Leaf", "Solar Beam", "Absorb"}},
    {Poison, {"Poison Sting", "Poison Fang", "Acid", "Poison Gas", "Sludge"}},
    {Flying, {"Wing Attack", "Gust", "Aerial Ace"}},
    {Rock, {"Rock Throw", "Rollout"}},
    {Ground, {"Bone Club"}},
    {Metal, {"Metal Claw"}},
    {Dark, {"Bite"}},
    {Ghost, {"Lick", "Night Shade"}},
    {Physic, {"Confusion"}},
    {Electric, {"Thunderbolt", "Shock Charge"}},
};

const MoveRow* findIn(const std::vector<MoveRow>& rows, std::string_view move) {
    const auto row = ranges::find(rows, move, &MoveRow::name);
    // The pointer leads into the table itself. The tables are constant, so it stays valid while
    // the program runs and callers may keep it.
    return row == rows.end() ? nullptr : &*row;
}

std::string lowerCaseWithoutBlanks(std::string_view text) {
    std::string result;
    // The letter is unsigned because std::tolower is undefined for negative values other than EOF,
    // which a plain char outside ASCII may hold.
    for (const unsigned char letter : text) {
        if (letter != ' ') result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

}  // namespace

Presentation MoveRow::presentation(std::string_view species) const {
    const auto performer = ranges::find(performers, species, &Performer::species);
    // A species that is not listed has no pose for the move and lunges instead. Headbutt lists
    // nobody, so every species lunges with it.
    if (performer == performers.end()) return {"", true};
    const bool lunge = performer->followUp == ThenLunge;
    // A state named in the row replaces the built one: Stavork's shared Rollout plays
    // "stavoork_rollout", where the built name would be "stavork_rollout".
    if (!performer->state.empty()) return {std::string(performer->state), lunge};
    // Drennik's Rock Throw becomes "drennik_rockthrow", with a lunge because its row says
    // ThenLunge. Renaming a move or a species therefore changes the animation state that is asked
    // for.
    return {lowerCaseWithoutBlanks(species) + "_" + lowerCaseWithoutBlanks(name), lunge};
}

const MoveRow* findMove(Side side, std::string_view move) {
    for (const auto& [borrower, lender] : borrowedRows) {
        // The row found carries the lender's name, so Earthquake takes pose and effect from Bone
        // Club, while the caller still announces Earthquake.
        if (move == borrower) move = lender;
    }
    // An enemy's row replaces the shared one whole, performers and sound included. Confusion thus
    // hits with 40 from an enemy and 50 from the player, and Tackle, which has no enemy row, is
    // the same for both. Swift is found for the enemy only.
    const MoveRow* own = side == Side::Enemy ? findIn(enemyRows, move) : nullptr;
    return own ? own : findIn(sharedRows, move);
}

const MoveRow* findTutorialMove(std::string_view move) {
    // Borrowed names and shared rows do not count here; a move missing from the tutorial table
    // gives null.
    return findIn(tutorialRows, move);
}

std::vector<const MoveRow*> allMoves() {
    std::vector<const MoveRow*> all;
    for (const auto* rows : {&sharedRows, &enemyRows}) {
        // The row is taken by reference, since the address of a copy would dangle after the loop.
        // A move in both tables, such as Bite, appears twice in the result.
        for (const MoveRow& row : *rows) all.push_back(&row);
    }
    return all;
}

std::set<std::string> moveStates(Side side, std::string_view species) {
    std::set<std::string> states;
    for (const MoveRow* row : allMoves()) {
        // Keeps a row only if this side would really get it from findMove. For Kodol that gives
        // "kodol_rollout" on the player's side and "e_kodol_rollout" on the enemy's, never both.
        if (findMove(side, row->name) == row) states.insert(row->presentation(species).state);
    }
    // Moves that are shown by a lunge alone have put in an empty name, which is no state to play.
    states.erase("");
    return states;
}

ZirvanType moveIcon(std::string_view move) {
    for (const auto& [element, moves] : icons) {
        // The icon comes from the list and not from the row: Acid shows Poison though it hits as
        // Normal. The first list with the name wins, and a name in none of them gives None.
        if (ranges::count(moves, move) > 0) return element;
    }
    return None;
}

}  // namespace tessaroon
