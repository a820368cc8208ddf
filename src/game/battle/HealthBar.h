#pragma once

#include "base/Math.h"
#include "scene/Component.h"

namespace tessaroon {

class Barscript;
class MoveList_Story;
class Text;

/// The plate over a creature's model, with its level, health and experience.
class HealthBar : public Component {
public:
    /// Whose bar it is; PickOne decides by the creature that carries it.
    enum class T { PickOne, Mine, Enemy };

    Handle<Text> LevelText;
    Handle<Text> HealthText;
    Handle<Text> XPText;  ///< The experience just gained.
    Handle<Barscript> Bar;
    Handle<Barscript> XPBar;
    T Option = T::PickOne;
    bool Static = true;  ///< Stays at its place while the model moves.

    static void describe(Schema<HealthBar>& schema);

    void showExperience(float gained);
    void hideExperience();
    void celebrateLevel();

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;

    void writeTexts();

    Handle<MoveList_Story> ml;  ///< Empty in a scene without battles.
    Vec3 OrigPos{};
};

}  // namespace tessaroon
