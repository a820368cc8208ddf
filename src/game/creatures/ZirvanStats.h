#pragma once

#include <string_view>

#include "scene/Component.h"

namespace tessaroon {

/// Gives creatures their stats. Its object "Stats" is kept across scenes and answers, for each
/// species, the calls "<species>Stats" with a Zirvan and "X<species>Stats" with an EnemyZirvan.
class ZirvanStats : public Component {
public:
    static void describe(Schema<ZirvanStats>& schema);

    /// The one table, made if there is none.
    static ZirvanStats& Instance();
    /// Does nothing; `Instance().A()` is how the boot has the table made.
    void A() const {}

    /// The health that healing restores; 0 for an unknown species.
    static int MaxHealth(std::string_view zrv, int level);
    /// The experience needed at level `i` to reach the next.
    static int MaxXp(int i);
    /// Doubles the game's speed, or puts it back to normal.
    static void FastForwardToggle();

private:
    void onWake() override;
};

}  // namespace tessaroon
