#pragma once

#include <string>

#include "base/Random.h"
#include "support/PlayTest.h"

namespace tessaroon {

/// A play test of numbered rounds, each on a save and a device drawn by chance from its number.
class RandomTest : public PlayTest {
protected:
    /// The whole number in that environment variable, if it is set.
    static int setting(const char* variable, int otherwise);

    /// Throws the save away and starts the game, not yet begun, on a new one.
    void beginRound(int round);

    Random random{0};
    std::string saveKind;

private:
    void giveCreatures(int count, int level, bool hurt);
    void giveRiches();
    void giveProgress();
};

}  // namespace tessaroon
