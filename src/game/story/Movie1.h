#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Barscript;
class CurrentHealth;
class Image;
class Text;

/// The game's trailer: a flight, a battle, a chat, a badge and an end screen. It saves nothing.
class Movie1 : public Component {
public:
    Handle<Image> blk;  ///< What the screen fades through.
    Handle<Text> txt;
    Handle<Text> txt2;
    Handle<Text> bttleTxt;
    Handle<Animator> DezihorkAnim;
    Handle<Object> cam1;     ///< The flight's camera.
    Handle<Object> gb;       ///< The battle's set.
    Handle<Object> c;        ///< The set of the chat and the badge.
    Handle<Object> myhb;     ///< A health bar.
    Handle<Object> enemyhb;  ///< The other.
    Handle<Object> four;     ///< The badge's ceremony.
    Handle<Object> end;
    Handle<Object> endTxt;
    Handle<Object> endTxt2;
    Handle<Object> hotrim;
    Prefab BadgeWinnerPref;
    Handle<Object> regScreen;  ///< The display that holds `Badge1`.
    Handle<CurrentHealth> DrennikHealth;
    Sprite RockBadge;
    Handle<Image> Badge1;
    Handle<Transform> canvas;  ///< Takes the badge's pop-up.
    Handle<Barscript> bar;     ///< The opponent's health.

    static void describe(Schema<Movie1>& schema);

    float CurrentVal() const { return currentVal; }
    /// Kept between 0 and the maximum.
    void CurrentVal(float value);
    float MaxVal() const { return maxVal; }
    void MaxVal(float value);
    /// Gives the bar that maximum, and fills it.
    void CH(float mx_health);
    void Initialize();

private:
    void onStart() override;

    /// The whole film.
    Routine X();
    Routine flight();
    Routine battle();
    Routine chat();
    Routine award();
    Routine ending();

    float maxVal = 0;
    float currentVal = 0;
};

}  // namespace tessaroon
