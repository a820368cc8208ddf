#pragma once

#include <string_view>

/// The keys of the plain store that more than one component uses.
namespace tessaroon::savedKeys {

/// What the player calls himself.
inline constexpr std::string_view playerName = "Name";
/// 1 once he has a starter and the boot may lead to the main menu.
inline constexpr std::string_view tutorialDone = "Completed";
/// 1 once the main menu's tour has begun.
inline constexpr std::string_view menuTourBegun = "MenuTut";
/// 1 once the sea event has been entered; it is offered only once.
inline constexpr std::string_view seaEventBegun = "Event";
/// The number of the outdoor scene that he was in last.
inline constexpr std::string_view lastScene = "Scene";
/// The `place` of the area that he entered last.
inline constexpr std::string_view lastArea = "Place";
/// Where exit doors lead. A stem for `OutdoorScene::key`.
inline constexpr std::string_view returnSpot = "Spot";
/// The spot outside the healing centre visited last. A stem as well.
inline constexpr std::string_view lastCenter = "LastCenter";

}  // namespace tessaroon::savedKeys
