/*
 * Runs the sea event as separate steps that share the caption, the cover image and the player's
 * freedom to walk. Talk() ends on the yes/no panel, Yes() sets the flag that Broro() needs to swap
 * the shore for the sea, BlendSky() raises the storm, and Jlas() ends on the choices, of which
 * Run() leaves the scene. A step may end with the player still stopped, so a later one has to call
 * GoPlayer().
 */
#include "story/EventManager.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "core/Ads.h"
#include "core/Fades.h"
#include "core/Loader.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/Translated.h"
#include "render/Atmosphere.h"
#include "render/Camera.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

constexpr Translated sighting{
    .en = "An un-natural element has been confirmed somewhere near these waters...",
    .es = "Un elemento un-natural ha sido confirmado en algún lugar cerca de estas aguas...",
    .pt = "Um elemento un-natural foi confirmado em algum lugar perto dessas águas...",
    .ko = "유엔-자연 요소 어딘가이 바다 근처에 확인 되었습니다 ...",
    .zh = "一个不自然的元素已经被证实在这些水域附近..。",
    .ru = "Un-естественный элемент был подтвержден где-то рядом с этими водами...",
};
constexpr Translated question{
    .en = "Do you want to solve this mystery?",
    .es = "¿quieres resolver este misterio?",
    .pt = "Você quer resolver este mistério?",
    .ko = "이 수수께끼를 해결 하 시겠습니까?",
    .zh = "你想解开这个谜吗？",
    .ru = "Вы хотите, чтобы решить эту тайну?",
};
constexpr Translated plan{
    .en = "Alright, I'm taking the jet ski, you take the water vandrel!",
    .es = "De acuerdo, tomaré el jet ski, tú toma el agua vandrel!",
    .pt = "Certo, vou pegar o jet ski, você pega a água vandrel!",
    .ko = "좋아, 난 제트 스키를 데 려 갈 거 야, 당신은 물을 vandrel 가져가!",
    .zh = "好吧, 我坐喷气滑雪, 你把水 vandrel!",
    .ru = "Хорошо, я возьму водный мотоцикл, ты вандрел воду!",
};
constexpr Translated patience{
    .en = "Let me know when you are ready...",
    .es = "Hazme saber cuando estés listo...",
    .pt = "Deixe-me saber quando você está pronto...",
    .ko = "저가 당신이 준비 되어 있을 때 알게 하십시오 ...",
    .zh = "当你准备好的时候让我知道..。",
    .ru = "Препятствуйте мне знать когда вы будете готовы...",
};

constexpr Seconds readingTime = 4s;

// Seconds into the storm.
constexpr float tornadosRise = 3;
// Both the loop's limit and the divisor for the sky's blend in BlendSky(). It must stay above
// tornadosRise, or the tornados might not appear before the loop ends.
constexpr float stormComplete = 5;

}  // namespace

void EventManager::describe(Schema<EventManager>& schema) {
    schema.field("joystick", &EventManager::joystick, required);
    schema.field("cam", &EventManager::cam, required);
    schema.field("options", &EventManager::options, required);
    schema.field("yno", &EventManager::yno, required);
    schema.field("cc", &EventManager::cc, required);
    schema.field("blk", &EventManager::blk, required);
    schema.field("jlasg", &EventManager::jlasg, required);
    schema.field("confirmed", &EventManager::confirmed);
    schema.method("Talk", &EventManager::Talk);
    schema.method("Yes", &EventManager::Yes);
    schema.method("Cancel", &EventManager::Cancel);
    schema.method("Broro", &EventManager::Broro);
    schema.method("BlendSky", &EventManager::BlendSky);
    schema.method("Jlas", &EventManager::Jlas);
    schema.method("Run", &EventManager::Run);
    schema.method("StopPlayer", &EventManager::StopPlayer);
    schema.method("GoPlayer", &EventManager::GoPlayer);
}

// The scene must hold objects with exactly these names, since the results are used without a
// check. The tornados, Julas, the sea and the arrow start hidden until their steps show them.
void EventManager::onStart() {
    guyAnim = scene().findNamed("Guy")->get<Animator>();
    tornados = scene().findNamed("Tornados");
    firstArea = scene().findNamed("FirstArea");
    seaArea = scene().findNamed("SeaArea");
    julas = scene().findNamed("Julas");
    arr = scene().findNamed("arr");
    mainCam = Camera::main()->object();
    fp = scene().find<FirstPersonController>();
    sky = scene().find<Atmosphere>();

    guyAnim->play("WallStand");
    for (const Handle<Object>& later : {tornados, julas, seaArea, arr}) later->setActive(false);
    sky->blend = 0;
    sky->fog = false;
    blk->object().setActive(true);
    openFromCover(*blk);
    PlainPrefs::setInt(savedKeys::seaEventBegun, 1);
}

// The player stays stopped when this ends, 8 seconds in, with the panel open. Yes() and Cancel()
// are the ways back to walking.
Routine EventManager::Talk() {
    StopPlayer();
    guyAnim->play("VarrowTalk");
    cc->text = sighting.text();
    co_await readingTime;
    cc->text = question.text();
    co_await readingTime;
    cc->text.clear();
    yno->setActive(true);
}

// The flag and the arrow are set at once, but walking returns only after the 4 seconds of caption.
Routine EventManager::Yes() {
    confirmed = true;
    arr->setActive(true);
    cc->text = plan.text();
    co_await readingTime;
    cc->text.clear();
    GoPlayer();
}

// Leaves the flag alone, so after a first refusal Broro() still does nothing.
Routine EventManager::Cancel() {
    guyAnim->play("WallStand");
    cc->text = patience.text();
    co_await readingTime;
    GoPlayer();
    cc->text.clear();
}

// The areas are swapped behind the cover, which then stays up for 4 seconds before it clears in 1.
// Walking returns only when the view is clear.
Routine EventManager::Broro() {
    if (!confirmed) co_return;
    StopPlayer();
    co_await fadeOut(blk, 1s);
    seaArea->setActive(true);
    firstArea->setActive(false);
    sky->fog = true;
    co_await 4s;
    blk->fadeTo(0, 1s);
    co_await 1s;
    GoPlayer();
}

// The cry is put off by 3 seconds, the same moment at which the tornados rise. Julas is shown only
// after the loop.
Routine EventManager::BlendSky() {
    const Handle<AudioSource> cry = scene().findNamed("SFX")->get<AudioSource>();
    cry->clip = jlasg;
    cry->playAfter(3s);

    float elapsed = 0;
    // The limit is tested before the frame's time is added, so the last pass takes the elapsed
    // time past 5. Halfway, at 2.5 seconds, the blend is 0.5.
    while (elapsed <= stormComplete) {
        elapsed += deltaTime();
        sky->blend = Map(elapsed, 0, stormComplete, 0, 1);
        if (elapsed > tornadosRise) tornados->setActive(true);
        co_await nextFrame;
    }
    julas->setActive(true);
}

// The choices appear about 20 seconds in: 1 of waiting, 1 to fade out, 14 on the other camera, 1
// to fade out again and 3 more. The player is still stopped then.
Routine EventManager::Jlas() {
    object().get<AudioSource>()->play();
    StopPlayer();
    co_await 1s;
    co_await cut(mainCam, cam, 0.7s);
    co_await 14s;
    co_await cut(cam, mainCam, 1s);
    co_await 3s;
    options->setActive(true);
}

// Returns as soon as the fade-in has begun, so the caller's next wait includes it. The handles are
// taken by value because the routine uses them after it has been suspended.
Routine EventManager::cut(Handle<Object> from, Handle<Object> to, Seconds fadeIn) {
    co_await fadeOut(blk, 1s);
    from->setActive(false);
    to->setActive(true);
    blk->fadeTo(0, fadeIn);
}

Routine EventManager::Run() {
    options->setActive(false);
    cc->text = "Ran...";
    co_await 2s;
    co_await fadeOut(blk, 1s);
    Ads::Interstitial();
    Loader::Load("One");
}

void EventManager::StopPlayer() {
    fp->allowWalking(false, *joystick);
}

void EventManager::GoPlayer() {
    fp->allowWalking(true, *joystick);
}

// The input range must not be empty, as its width is the divisor. Map(2.5, 0, 5, 0, 1) gives 0.5,
// and an input of 6 gives 1.2.
float EventManager::Map(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

}  // namespace tessaroon
