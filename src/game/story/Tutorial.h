#pragma once

#include <string>
#include <vector>

#include "battle/BattleTutor.h"
#include "scene/Assets.h"

namespace tessaroon {

class Animator;
class Aud;
class Audio_Story;
class BattlePanel;
class Executer;
class FirstPersonController;
class Image;
class MoveList_Story;
class Painted;
class SchoolAnims;
class Text;
class TutorialUI;
class Zirvan;
class ZirvanHolder;
struct Starter;

/// A new player's first lesson: he picks a starter in the classroom, fights his rival in the yard
/// and is sent on to the main menu. The zones of the scene start the steps by name.
class Tutorial : public BattleTutor {
public:
    Handle<Object> one;                ///< Its two children teach walking and looking.
    Handle<Object> rendCam;            ///< Films the preview.
    Handle<Object> jawu, kruf, kibre;  ///< The preview's models.
    Handle<Object> chooseBtn;
    Handle<Object> battleAnim;  ///< The intro of the rival battle.
    Material fire, wat, gras;   ///< For the preview's backdrop.
    Handle<ZirvanHolder> ph;
    Handle<BattlePanel> bp;
    std::vector<Handle<Animator>> peoples;  ///< The classmates who walk off outside.
    Handle<Object> currentZirvanGO;
    Handle<Zirvan> currentZirvanClass;
    SoundClip yeah;          ///< The class's cheer.
    Handle<Object> tex;      ///< The preview's overlay.
    Handle<Painted> mR;      ///< Its backdrop,
    Handle<Text> pkText;     ///< element label
    Handle<Image> pkIMG;     ///< and element icon.
    Handle<Object> sight;    ///< Marks the middle of the screen during the choice.
    Handle<Transform> seat;  ///< Where the player's object is put, and which way he looks.
    bool choseZRV = false;
    std::string currentZirvan;  ///< The starter; until the choice, the ball last looked at.
    bool skip = false;          ///< Takes Jawubek and hurries to the dismissal.

    static void describe(Schema<Tutorial>& schema);

    /// The opening, with the hints.
    Routine One();
    /// At the professor's table.
    Routine Two();
    void ChoseVandrel() { choseZRV = true; }
    /// At the seat: the rival's pick and the dismissal. Does nothing before the choice.
    Routine Three();
    /// At the school gate: the rival's challenge.
    Routine Four();
    /// From the won battle to the first reward.
    Routine Finish();
    /// From the last reward to the main menu.
    Routine ActualFinish();

    void GoPeople();
    /// The hidden gold has been found.
    void GoldTrig();
    /// The revive advert has closed.
    void Continue();
    /// There is no revive advert.
    void Failed();

    /// Shows line 1 to 13 on the caption, and with `clearText` empties the caption 4 s later.
    void Dialogue(int i, bool clearText);
    void ClearText();
    void StopPlayer();
    void GoPlayer();

    Object& commandPanel() override;
    void hideMoves() override;
    void battleWon() override { start(Finish()); }
    void battleLost() override;

private:
    void onWake() override;
    void onStart() override;

    Routine PickVandrel();
    void showPreview(bool shown);
    void present(const Starter& starter);
    Routine takeStarter();
    Routine rivalPicks();
    Routine cheer();
    Routine dismiss();
    void removeBall(std::string_view species);
    void removeBlockers();
    static Routine MoveEm(Handle<Transform> t, bool m);

    /// Sets up the player's side of the battle.
    void CheckZirvan();
    void ChangeCurrentZirvan(const std::string& n, Object& go);
    /// Sets up the rival's.
    void CheckEnemyZirvan();
    void clearYard();
    void healStarter() const;

    /// Plays a state on the object of that name.
    void animate(std::string_view name, std::string_view state);
    void playMusic(const SoundClip& clip);

    Handle<Aud> a;
    Handle<Audio_Story> aS;
    SoundClip origAud;  ///< The classroom's music.
    Handle<TutorialUI> ui;
    Handle<Executer> E;
    Handle<MoveList_Story> ML;
    Handle<SchoolAnims> SA;
    Handle<FirstPersonController> fp;
    Handle<Object> arr;       ///< The guide arrow.
    Handle<Object> brenlow2;  ///< The rival at the gate, while the battle hides him.
    Handle<Transform> player;
};

}  // namespace tessaroon
