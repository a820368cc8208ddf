#pragma once

#include <string>

#include "creatures/KnownMoves.h"
#include "creatures/MoveSets.h"
#include "scene/Component.h"

namespace tessaroon {

/// Loads, learns and saves the moves of the species after which its object is named.
class MoveSet : public Component {
public:
    bool enemy = false;

    static void describe(Schema<MoveSet>& schema);

    /// Learns the move of that level, if there is one.
    void Grow(int lvl);
    /// Puts a move into slot 1 to 4 and saves it.
    void ReplaceMove(int slot, const std::string& move);

private:
    void onLoad() override;
    void onWake() override;
    void onStart() override;

    void load();
    void CheckEnemyMoves();
    KnownMoves::Slots& known();
    std::string keyOf(int slot);

    const MoveSetRow* row = nullptr;  ///< Null for a species without moves of its own.
    const EnemyMode* mode = nullptr;  ///< Set only on an enemy.
};

}  // namespace tessaroon
