#pragma once

#include <array>
#include <vector>

#include "world/PlayerZone.h"

namespace tessaroon {

/// Switches a group of objects as the player comes and goes.
class TriggerOptimize : public PlayerZone {
public:
    enum class T { TurnOnWhenLeave, TurnOffWhenLeave };

    T Option = T::TurnOnWhenLeave;
    std::vector<Handle<Object>> GO;

    static void describe(Schema<TriggerOptimize>& schema);

private:
    void onStart() override { start(settleOutside()); }
    void onPlayerEnter(Object& /*player*/) override { apply(true); }
    void onPlayerExit(Object& /*player*/) override { apply(false); }

    Routine settleOutside();
    void apply(bool inside);

    bool InTrigger = false;
};

constexpr auto namesOf(TriggerOptimize::T /*tag*/) {
    return std::array{"TurnOnWhenLeave", "TurnOffWhenLeave"};
}

}  // namespace tessaroon
