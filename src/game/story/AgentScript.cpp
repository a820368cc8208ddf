/*
 * Uses the first badge to decide whether the assistant is here at all, turns the player away or
 * hands over the shoes. onStart() removes him and the block if the badge is already won; otherwise
 * armed() is asked again at each entry, and Give() is the routine handed to SequenceZone.
 */
#include "story/AgentScript.h"

#include "battle/Leaders.h"
#include "core/Fades.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "physics/BoxCollider.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "world/TriggerTalk.h"

namespace tessaroon {

void AgentScript::describe(Schema<AgentScript>& schema) {
    schema.field("block", &AgentScript::block, required);
    schema.field("body", &AgentScript::body, required);
    schema.method("Give", &AgentScript::Give);
}

void AgentScript::onStart() {
    object().get<TriggerTalk>()->setEnabled(false);
    if (!rockBadge().won()) return;
    setEnabled(false);
    block->destroy();
    object().destroy();
}

bool AgentScript::armed() const {
    return rockBadge().won();
}

// The refusal is switched on exactly when armed() is false, and this is settled before the base
// class handles the entry.
void AgentScript::onPlayerEnter(Object& player) {
    TriggerTalk& talk = *object().get<TriggerTalk>();
    talk.msg =
        "I have something for you! You must prove yourself worthy first! Beat the first gym!";
    talk.setEnabled(!armed());
    SequenceZone::onPlayerEnter(player);
}

// Walking stays blocked for 17.5 seconds: 2 + 3 + 3 + 5 + 3 of talk, then 1.5 for the fade.
Routine AgentScript::Give() {
    p->allowWalking(false);
    transform().turnTo(p->transform().position());
    ui->say("Assistant",
            "Here, Your mom wanted to give you these shoes, they make you run faster!");
    co_await 2s;
    ui->runButton->object().setActive(true);
    co_await 3s;
    ui->say("Assistant", "I believe there's a note inside the shoe, read it.");
    co_await 3s;
    ui->say("Note",
            "Press the Run button to toggle between running and walking. Have a great day!");
    co_await 5s;
    ui->say("Assistant", "Well, gotta go! Enjoy the rest of your day!");
    co_await 3s;
    ui->hush();
    startFadeToBlack(*ui->blk, 1s);
    co_await 1.5s;

    // The fade takes 1 of the 1.5 seconds waited, so the block and the body vanish behind a black
    // screen. The object itself, which runs this routine, goes last, once the picture is back.
    block->destroy();
    body->setActive(false);
    object().get<BoxCollider>()->setEnabled(false);
    ui->blk->fadeTo(0, 1s);
    p->allowWalking(true);
    p->release();
    co_await 1s;
    object().destroy();
}

}  // namespace tessaroon
