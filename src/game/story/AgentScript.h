#pragma once

#include "world/SequenceZone.h"

namespace tessaroon {

/// The assistant who closes a road until the first badge is won, and then hands over the running
/// shoes.
class AgentScript : public SequenceZone {
public:
    Handle<Object> block;  ///< What closes the road.
    Handle<Object> body;

    static void describe(Schema<AgentScript>& schema);

private:
    void onStart() override;
    void onPlayerEnter(Object& player) override;
    bool armed() const override;
    Routine sequence() override { return Give(); }

    Routine Give();
};

}  // namespace tessaroon
