#pragma once

#include <string>
#include <string_view>

#include "scene/Object.h"

namespace tessaroon {

class Text;

/// Gives a line of text its words and brings it on screen.
void showCaption(Text& line, std::string words);
/// Writes how many of an item the player has.
void showStock(Text& label, std::string_view item);
/// Writes how much of a fund he has.
void showBalance(Text& label, std::string_view fund);

/// Writes the "Name", the "Element" icon and the health bar's "Fill" of a party member's card,
/// whichever of them the card has; for no species it clears them.
void showMemberCard(const Object& card, const std::string& species);

/// The component of a card's or a panel's descendant of that name.
template <class Kind>
Kind& partOf(const Object& whole, std::string_view name) {
    return *whole.descendant(name)->get<Kind>();
}

}  // namespace tessaroon
