/*
 * Holds the table of starters and looks them up by species. Pointers to members name the fields to
 * use, so one row can serve any Tutorial, TutorialUI or Audio_Story object.
 */
#include "story/Starters.h"

#include <algorithm>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

// The beatenBy entries form a ring: Jawubek to Krufak to Kibrevith and back to Jawubek. Each must
// be a species in the table for a lookup of it to succeed.
constexpr Starter starters[] = {
    {"Jawubek",
     "Krufak",
     "Scratch",
     {.en = "Fire", .es = "Fuego", .pt = "Fogo", .ko = "화재"},
     &Tutorial::jawu,
     &Tutorial::fire,
     &TutorialUI::f,
     &TutorialUI::c2,
     &Audio_Story::Fire},
    {"Krufak",
     "Kibrevith",
     "Tackle",
     {.en = "Water", .es = "Agua", .pt = "Água", .ko = "물"},
     &Tutorial::kruf,
     &Tutorial::wat,
     &TutorialUI::w,
     &TutorialUI::s2,
     &Audio_Story::Bubble},
    {"Kibrevith",
     "Jawubek",
     "Tackle",
     {.en = "Grass", .es = "Hierba", .pt = "Grama", .ko = "잔디"},
     &Tutorial::kibre,
     &Tutorial::gras,
     &TutorialUI::g,
     &TutorialUI::b2,
     &Audio_Story::Scratch},
};

}  // namespace

// The match is exact, including case. The result points into the constant table, so it stays valid
// and isn't the caller's to free.
const Starter* findStarter(std::string_view species) {
    const Starter* found = ranges::find(starters, species, &Starter::species);
    return found == std::end(starters) ? nullptr : found;
}

}  // namespace tessaroon
