#pragma once

#include <string>

#include "world/PlayerZone.h"

namespace tessaroon {

class Text;

/// Someone who turns to the player and says a line while he stands near.
class TriggerTalk : public PlayerZone {
public:
    std::string person;
    std::string msg;
    std::string finale;  ///< If given, said in place of `msg` once the last badge is won.

    static void describe(Schema<TriggerTalk>& schema);

private:
    void onWake() override;
    void onPlayerEnter(Object& player) override;
    void onPlayerStay(Object& player) override;
    void onPlayerExit(Object& player) override;

    std::string line() const;

    Handle<Text> t;  ///< The guide line.
};

}  // namespace tessaroon
