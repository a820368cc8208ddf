#pragma once

namespace tessaroon {

/// Whose turn it is. Every command has to get past this, so a turn takes exactly one, and a battle
/// that is ending takes none.
///
///     Over -> Opening -> Choosing <-> Acting -> Ending -> Over
///                  \-> MustSwitch <-/
class Turn {
public:
    /// False while another battle runs.
    bool begin() { return advance(over(), Phase::Opening); }
    /// Gives the turn to the player.
    bool offer() { return advance(underWay(), Phase::Choosing); }
    /// Gives it to him for a switch only.
    bool demandSwitch() { return advance(underWay(), Phase::MustSwitch); }
    /// Spends the player's turn on a move, ball, potion or run.
    bool takeCommand() { return advance(choosing(), Phase::Acting); }
    bool takeSwitch() { return advance(choosing() || mustSwitch(), Phase::Acting); }
    /// False if the battle is ending already.
    bool end() { return advance(!closed(), Phase::Ending); }
    void finish() { phase = Phase::Over; }

    bool over() const { return phase == Phase::Over; }
    bool opening() const { return phase == Phase::Opening; }
    bool choosing() const { return phase == Phase::Choosing; }
    bool mustSwitch() const { return phase == Phase::MustSwitch; }
    /// No further move is made.
    bool closed() const { return over() || phase == Phase::Ending; }

private:
    enum class Phase { Over, Opening, Choosing, MustSwitch, Acting, Ending };

    bool underWay() const { return opening() || phase == Phase::Acting; }
    bool advance(bool allowed, Phase next) {
        if (allowed) phase = next;
        return allowed;
    }

    Phase phase = Phase::Over;
};

}  // namespace tessaroon
