/*
 * Keeps the plate over a creature up to date. onWake settles whose bar it is and where it stands,
 * onEnable registers an enemy's bar with MoveList_Story, and onFrame rewrites the texts from the
 * gauges there and holds the bar in place while Static is set.
 */
#include "battle/HealthBar.h"

#include <fmt/core.h>

#include "animation/Animator.h"
#include "battle/Barscript.h"
#include "battle/EnemyZirvan.h"
#include "battle/MoveList_Story.h"
#include "core/Labels.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

constexpr auto namesOf(HealthBar::T /*tag*/) {
    return std::array{"PickOne", "Mine", "Enemy"};
}

void HealthBar::describe(Schema<HealthBar>& schema) {
    schema.field("LevelText", &HealthBar::LevelText, required);
    schema.field("HealthText", &HealthBar::HealthText, required);
    schema.field("XPText", &HealthBar::XPText);
    schema.field("Bar", &HealthBar::Bar, required);
    schema.field("XPBar", &HealthBar::XPBar);
    schema.field("Option", &HealthBar::Option);
    schema.field("Static", &HealthBar::Static);
}

void HealthBar::onWake() {
    ml = scene().find<MoveList_Story>();
    OrigPos = transform().position();
    // An Option set in the scene wins over both lookups. With neither parent it remains PickOne,
    // and onFrame writes no texts.
    if (Option == T::PickOne && object().getAbove<Zirvan>()) Option = T::Mine;
    if (Option == T::PickOne && object().getAbove<EnemyZirvan>()) Option = T::Enemy;
    hideExperience();
}

void HealthBar::onEnable() {
    // Holds a bar again that was let go when its creature fainted.
    Static = true;
    if (ml && Option == T::Enemy) ml->EnemyBar = this;
}

void HealthBar::onFrame() {
    if (ml && Option != T::PickOne) writeTexts();
    if (Static) transform().setPosition(OrigPos);
}

void HealthBar::writeTexts() {
    const bool mine = Option == T::Mine;
    const Gauge& gauge = ml->Stat_.healthOf(mine ? Side::Me : Side::Enemy);
    const int level =
        mine ? object().getAbove<Zirvan>()->Level : object().getAbove<EnemyZirvan>()->Level;
    // The format drops trailing zeros, so 12.5 of 35.0 reads "12.5/35".
    HealthText->text = fmt::format("{:.7g}/{:.7g}", gauge.CurrentVal(), gauge.MaxVal());
    LevelText->text = fmt::format(" Lvl : {}", level);
}

void HealthBar::showExperience(float gained) {
    // Rounded to a whole number: 63.7 shows as "+64".
    showCaption(*XPText, fmt::format("+{:.0f}", gained));
}

void HealthBar::hideExperience() {
    // The schema does not require XPText, so a bar may come without one.
    if (!XPText) return;
    XPText->text.clear();
    XPText->object().setActive(false);
}

void HealthBar::celebrateLevel() {
    LevelText->object().get<Animator>()->play("LevelTextAnimation");
    XPBar->object().get<Animator>()->play("XpbarSlight");
}

}  // namespace tessaroon
