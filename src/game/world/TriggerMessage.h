#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

/// Calls a method by name when something with the right tag enters its volume, and another when
/// that leaves.
class TriggerMessage : public Component {
public:
    std::string TagName = "Player";
    std::string Message;
    std::string MessageLeave;
    Handle<Object> GO;     ///< The receiver; the scene's manager unless set.
    bool destroy = false;  ///< The trigger goes after the first entry.
    bool NoExitMSG = false;
    /// If set, it fires again only once the entrant has been that much further away, so that
    /// being hidden and shown inside is no new entry.
    float clearance = 0;

    static void describe(Schema<TriggerMessage>& schema);

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
    void validate(Faults& faults) const override;
    Routine awaitClearance(Handle<Transform> entrant);

    bool occupied = false;
};

}  // namespace tessaroon
