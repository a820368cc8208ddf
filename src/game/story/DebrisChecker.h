#pragma once

#include "world/SequenceZone.h"

namespace tessaroon {

class Button;

/// Rubble across the road, and the pop-up through which the player clears it for good.
class DebrisChecker : public SequenceZone {
public:
    static void describe(Schema<DebrisChecker>& schema);

    /// Clears the road.
    void V();
    /// Closes the pop-up.
    void Dismiss();

private:
    void onWake() override;
    Routine sequence() override;

    /// Makes a button of the pop-up, which belongs to the story display, call this obstacle.
    Button& bind(std::string_view buttonName, std::string method);
};

}  // namespace tessaroon
