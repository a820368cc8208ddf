#pragma once

#include <array>
#include <string_view>

namespace tessaroon {

/// The element of a creature or a move.
enum class ZirvanType {
    None,
    Fire,
    Water,
    Physic,
    Grass,
    Ground,
    Rock,
    Fighting,
    Flying,
    Dark,
    Ghost,
    Ice,
    Normal,
    Dragon,
    Poison,
    Bug,
    Metal,
    Electric
};

/// The number of elements, None not counted.
constexpr size_t elementCount = 17;

constexpr std::array<std::string_view, elementCount + 1> elementNames = {
    "None", "Fire",  "Water", "Physic", "Grass",  "Ground", "Rock", "Fighting", "Flying",
    "Dark", "Ghost", "Ice",   "Normal", "Dragon", "Poison", "Bug",  "Metal",    "Electric"};

constexpr auto namesOf(ZirvanType /*tag*/) {
    return elementNames;
}

constexpr std::string_view elementName(ZirvanType type) {
    return elementNames[static_cast<size_t>(type)];
}

/// A creature's one or two elements.
struct Typing {
    ZirvanType first = ZirvanType::None;
    ZirvanType second = ZirvanType::None;

    bool dual() const { return second != ZirvanType::None; }
    bool operator==(const Typing&) const = default;
};

}  // namespace tessaroon
