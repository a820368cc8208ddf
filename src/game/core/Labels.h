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

/// The component of a card's or a panel's descendant of that name.
template <class Kind>
Kind& partOf(const Object& whole, std::string_view name) {
    return *whole.descendant(name)->get<Kind>();
}

}  // namespace tessaroon
