#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/Trainer.h"
#include "core/UIHolder.h"

namespace tessaroon {

/// A place on the badge panel.
struct GymBadge {
    int number;
    std::string_view element;
    Sprite UIHolder::*sprite;

    bool won() const;
    void store() const;
    /// Puts it into its place on the panel, and returns the image there.
    Image& show(UIHolder& ui) const;
};

/// How a gym leader is introduced, and what beating him or her earns.
struct LeaderProfile {
    Trainer::Leader leader;
    std::string_view title;
    Sprite UIHolder::*portrait;
    const GymBadge* badge;  ///< Null if there is none to win.
};

std::span<const GymBadge> gymBadges();

/// The first badge, which also earns the running shoes.
const GymBadge& rockBadge();
/// The one that completes the journey.
const GymBadge& lastBadge();

/// Null for Leader::None.
const LeaderProfile* profileOf(Trainer::Leader leader);

}  // namespace tessaroon
