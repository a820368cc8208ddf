#pragma once

#include "world/Areas.h"
#include "world/PlayerZone.h"

namespace tessaroon {

class Manager;

/// An area of the story world: on entering, its music begins and its name is announced.
class TownMusic : public PlayerZone {
public:
    using Town = tessaroon::Town;

    Town Place = Town::None;

    static void describe(Schema<TownMusic>& schema);

private:
    void onWake() override;
    void onPlayerEnter(Object& player) override;

    Routine hideNotifier();

    Handle<Manager> M;
};

}  // namespace tessaroon
