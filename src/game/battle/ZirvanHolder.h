#pragma once

#include <string>

#include "creatures/Side.h"
#include "creatures/Species.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Model;

/// The rack that holds a ready model of each species for each side, and the thrown ball. It is
/// shown for the length of a battle.
class ZirvanHolder : public Component {
public:
    enum class Types { Grass, Rocky, Cave, TamskGym, NerelleGym, Mountain, Tutorial };

    Handle<Object> models;    ///< Its children are the player's models, named after their species.
    Handle<Object> e_models;  ///< The enemy's.
    Handle<Animator> capsoraAnim;  ///< On the ball.
    Handle<Model> opponent;        ///< The trainer who stands behind the enemy's creatures.
    Types t = Types::Grass;

    static void describe(Schema<ZirvanHolder>& schema);

    /// Hides every model of that side.
    void clear(Side side);
    /// Shows that species' model afresh, and no other of its side. Empty if there is none.
    Handle<Object> bringOut(Side side, const std::string& species);
    /// Stands a trainer who looks like `figure` behind the enemy, until the rack is next shown.
    void standOpponent(const Model& figure);

private:
    void onEnable() override;
    void validate(Faults& faults) const override;

    void validateModel(Side side, const Species& species, Faults& faults) const;
    Object& shelf(Side side) const { return side == Side::Me ? *models : *e_models; }
};

}  // namespace tessaroon
