/*
 * Plays by drawing one weighted deed after another and carrying it out through the Driver, until
 * play() runs out of time. The weights depend on whether the player can move at that moment. The
 * deeds share one random generator, so an added, dropped or reordered draw changes everything that
 * a seed does afterwards. The goal of a walk, the resting finger and the stick's position can
 * outlast the deed that set them. A DriveError ends the deed but not the play, and note() keeps a
 * short diary of it all.
 */
#include "RandomPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Driver.h"
#include "base/Ranges.h"
#include "core/Player_Story.h"
#include "physics/Collider.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Display.h"

namespace tessaroon {
namespace {

using Phase = FingerEvent::Phase;

// The ids differ so that a swipe or a double press does not move or lift the finger that
// restFinger() left down.
constexpr std::int64_t restingFinger = 10;
constexpr std::int64_t secondFinger = 11;
constexpr std::int64_t thirdFinger = 12;
constexpr std::size_t diaryLength = 40;
constexpr double longestCutScene = 70;  ///< Seconds.

constexpr std::array keys{"Space", "Escape", "Return", "Backspace", "W", "A", "S", "D", "Up", "Q"};
// The bytes ff c3 are not valid UTF-8: ff never occurs in it, and c3 lacks the byte that must
// follow.
constexpr std::array texts{
    "",
    " ",
    "Ada",
    "{0} %s \\n",
    "이름 ชื่อ 名前 🙂",
    "\xff\xc3",
    "a\tb\nc",
    "'\"; --",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// One such call among several is enough, and only the end of its description counts.
bool quits(const PressableButton& pressable) {
    return ranges::any_of(pressable.button->onPress.list,
                          [](const Call& call) { return call.describe().ends_with("Quit()"); });
}

}  // namespace

void RandomPlayer::act() {
    struct Habit {
        void (RandomPlayer::*deed)();
        int whileFree;  ///< Its weight while the player can move.
        int whileHeld;
    };
    // Each column adds up to 100, so the weights read as percentages, but act() sums them itself
    // and other totals work too. A weight of 0 rules the deed out.
    static constexpr auto habits = std::to_array<Habit>({
        {&RandomPlayer::travel, 26, 0},
        {&RandomPlayer::stroll, 26, 2},
        {&RandomPlayer::gaze, 6, 1},
        {&RandomPlayer::tap, 8, 26},
        {&RandomPlayer::tapTwice, 3, 8},
        {&RandomPlayer::tapTwoButtons, 3, 8},
        {&RandomPlayer::restFinger, 5, 5},
        {&RandomPlayer::swipe, 4, 3},
        {&RandomPlayer::touchAnywhere, 6, 6},
        {&RandomPlayer::pressKey, 3, 2},
        {&RandomPlayer::typeText, 1, 2},
        {&RandomPlayer::linger, 9, 34},
        {&RandomPlayer::sitOutCutScene, 0, 3},
    });
    const auto weight = game.canMove() ? &Habit::whileFree : &Habit::whileHeld;
    int total = 0;
    for (const Habit& habit : habits) total += habit.*weight;
    int drawn = random.below(0, total);
    // Takes each weight off the draw until it falls below zero. While the player is free, 60 goes
    // to 34, 8, 2 and then -6, which picks tap. The draw must be less than the total, or no habit
    // would be found.
    const auto* habit =
        ranges::find_if(habits, [&](const Habit& each) { return (drawn -= each.*weight) < 0; });
    try {
        (this->*habit->deed)();
    } catch (const DriveError& refusal) {
        // Forgetting the goal makes the next travel() choose afresh and not repeat a walk that was
        // refused.
        note(refusal.what());
        goal = nullptr;
    }
    // This also follows restFinger() itself, so its finger outlasts that deed only half the time.
    if (chance(0.5F)) liftRestingFinger();
}

void RandomPlayer::play(double seconds) {
    const Clock& clock = game.context().clock;
    // The time is checked only between deeds, so the last one may run past the end.
    for (const double end = clock.realNow() + seconds; clock.realNow() < end;) act();
    // The lift and the centred stick come before one last frame, so that the game still gets to
    // see them.
    liftRestingFinger();
    game.stick({0, 0});
    game.frame();
}

void RandomPlayer::travel() {
    if (!goal || !goal->active() || chance(0.15F)) goal = anyLandmark(true);
    if (!goal) return stroll();
    const std::string path = goal->path();
    note("walks to " + path);
    // A walk that the game cut short returns false and keeps the goal, so a later travel() sets
    // out for it again.
    if (game.walk(path)) goal = nullptr;
}

// The stick stays where it is until a later deed moves it, through fades, doors and battles.
void RandomPlayer::stroll() {
    // The range favours positive y: 1.5 of its 2.1 lies above zero. Braces also fix the order of
    // the draws, x before y, which function arguments would not.
    const Vec2 stick{random.between(-1, 1), random.between(-0.6F, 1.5F)};
    note(fmt::format("holds the stick at {:.1f}, {:.1f}", stick.x, stick.y));
    game.stick(stick);
    game.look({random.between(-300, 300), random.between(-100, 100)});
    game.wait(random.between(0.1F, 3));
    if (chance(0.6F)) game.stick({0, 0});
}

void RandomPlayer::gaze() {
    const Handle<Object> sight = anyLandmark(false);
    if (!sight) return;
    note("faces " + sight->path());
    game.face(sight->path());
}

void RandomPlayer::tap() {
    game.touch(anyButton());
}

void RandomPlayer::tapTwice() {
    // Chosen once, so later taps hit the same spot even if the first one changed what lies there.
    const Vec2 pixel = anyButton();
    for (int taps = random.below(2, 5); taps > 0; --taps) {
        game.touch(pixel);
        game.wait(chance(0.5F) ? 0 : random.between(0, 0.3F));
    }
    note("did so again and again");
}

void RandomPlayer::tapTwoButtons() {
    // Both are picked before either is touched, and they may turn out to be the same button.
    const Vec2 first = anyButton();
    const Vec2 second = anyButton();
    if (chance(0.5F)) {
        game.touch(first);
        game.wait(random.between(0, 0.2F));
        return game.touch(second);
    }
    note("both at once");
    // The presses overlap, and the finger that came down last lifts first. No frame runs until all
    // four events are fed.
    game.feed(FingerEvent{Phase::Down, secondFinger, second});
    game.feed(FingerEvent{Phase::Down, thirdFinger, first});
    game.feed(FingerEvent{Phase::Up, thirdFinger, first});
    game.feed(FingerEvent{Phase::Up, secondFinger, second});
    game.frame();
}

// A button acts when the finger lifts, and by then anything may have happened.
void RandomPlayer::restFinger() {
    // One id can stand for only one finger at a time, so an earlier one has to go up before the
    // new one comes down.
    liftRestingFinger();
    resting = FingerEvent{Phase::Down, restingFinger, anyButton()};
    note("leaves the finger there");
    game.feed(*resting);
    game.frame();
}

// Runs no frame itself; the lift counts on a frame that the caller or a later deed runs.
void RandomPlayer::liftRestingFinger() {
    if (!resting) return;
    note("lifts the finger");
    game.feed(FingerEvent{Phase::Up, resting->id, resting->pixel});
    resting.reset();
}

void RandomPlayer::swipe() {
    const auto controls = game.context().service<Display>().reachableControls();
    const Vec2 from = controls.empty() ? anyPixel() : random.pick(controls).pixel;
    const Vec2 to = anyPixel();
    note(fmt::format("swipes from {}, {} to {}, {}", from.x, from.y, to.x, to.y));
    game.feed(FingerEvent{Phase::Down, secondFinger, from});
    // Without this frame the press and the move would arrive together, with no moment at the
    // starting point.
    game.frame();
    game.feed(FingerEvent{Phase::Move, secondFinger, to});
    game.wait(random.between(0, 1));
    game.feed(FingerEvent{Phase::Up, secondFinger, to});
    game.frame();
}

void RandomPlayer::touchAnywhere() {
    const Vec2 pixel = anyPixel();
    note(fmt::format("touches {}, {}", pixel.x, pixel.y));
    game.touch(pixel);
}

void RandomPlayer::pressKey() {
    const std::string key = random.pick(keys);
    note("presses " + key);
    game.key(key);
}

void RandomPlayer::typeText() {
    note("types");
    game.feed(TypingEvent{random.pick(texts)});
    game.key(chance(0.7F) ? "Return" : "Backspace");
}

void RandomPlayer::linger() {
    game.wait(random.between(0.05F, 1.5F));
}

// A cut scene that fails to hand the player back must not be put right by the next tap on Pause.
void RandomPlayer::sitOutCutScene() {
    if (!game.context().scene().find<Player_Story>()) return;
    note("waits");
    // Counts waits of one second, and stops early once the player can move or can no longer look.
    for (double waited = 0; waited < longestCutScene && game.canLook() && !game.canMove(); ++waited)
        game.wait(1);
}

Vec2 RandomPlayer::anyPixel() {
    const Vec2 screen = game.context().service<Display>().screenSize;
    // On a screen 1920 wide, x is a whole number from 0 to 1919.
    return glm::floor(Vec2{random.between(0, screen.x - 1), random.between(0, screen.y - 1)});
}

Vec2 RandomPlayer::anyButton() {
    auto buttons = game.context().service<Display>().pressableButtons();
    if (chance(0.9F)) std::erase_if(buttons, quits);  // Or no scene would be played for long.
    // Also reached when the only buttons were ones that quit.
    if (buttons.empty()) return anyPixel();
    const PressableButton& chosen = random.pick(buttons);
    note("taps " + chosen.button->object().path());
    return chosen.pixel;
}

Handle<Object> RandomPlayer::anyLandmark(bool trigger) {
    const Scene& scene = game.context().scene();
    const Handle<Object> player = scene.findTagged("Player");
    if (!player) return nullptr;

    std::vector<Object*> landmarks;
    for (const Handle<Collider>& collider : scene.findAll<Collider>()) {
        Object* subject = &collider->subject();
        // With trigger false, colliders of both kinds count. The player's own are left out, as it
        // would otherwise be its own nearest landmark.
        if ((trigger && !collider->trigger) || subject == player.get()) continue;
        // An object with several colliders is listed once, so it is no likelier to be drawn.
        if (ranges::count(landmarks, subject) == 0) landmarks.push_back(subject);
    }
    if (landmarks.empty()) return nullptr;
    // Being stable, the sort leaves objects at equal distance in the order in which the scene gave
    // them.
    ranges::stable_sort(landmarks, {}, [here = player->transform().position()](Object* each) {
        return glm::distance(each->transform().position(), here);
    });
    const auto last = static_cast<float>(landmarks.size() - 1);
    // Squaring pulls the draw towards the near end. With 11 landmarks, 0.6 gives 3.6 and so index
    // 4, and each draw below about 0.22 gives the nearest.
    return *landmarks.at(std::lround(last * std::pow(random.between(0, 1), 2)));
}

void RandomPlayer::note(const std::string& deed) {
    // Drops the oldest entry before adding one, so the diary never exceeds diaryLength.
    if (entries.size() == diaryLength) entries.pop_front();
    entries.push_back(fmt::format("{:.2f} {}", game.context().clock.realNow(), deed));
}

}  // namespace tessaroon
