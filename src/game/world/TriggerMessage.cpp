/*
 * Sends one named message to a receiver on a tagged entry and, unless suppressed, another on exit.
 * onStart() must settle the receiver and the exit rule before the trigger callbacks use them. With
 * a clearance, entry also starts a routine that holds `occupied` true, and entries are ignored
 * until it ends.
 */
#include "world/TriggerMessage.h"

#include "core/Manager.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void TriggerMessage::describe(Schema<TriggerMessage>& schema) {
    schema.field("TagName", &TriggerMessage::TagName);
    schema.field("Message", &TriggerMessage::Message);
    schema.field("MessageLeave", &TriggerMessage::MessageLeave);
    schema.field("GO", &TriggerMessage::GO);
    schema.field("destroy", &TriggerMessage::destroy);
    schema.field("NoExitMSG", &TriggerMessage::NoExitMSG);
    schema.field("clearance", &TriggerMessage::clearance);
}

void TriggerMessage::onStart() {
    if (!GO) GO = scene().find<Manager>()->object();
    // An empty leave message turns exits off, so that nothing is sent without a name.
    if (MessageLeave.empty()) NoExitMSG = true;
}

void TriggerMessage::onTriggerEnter(Object& other) {
    if (!other.hasTag(TagName) || occupied) return;
    if (clearance > 0) start(awaitClearance(other.transform()));
    GO->send(Message);
    if (destroy) {
        setEnabled(false);
        object().destroy();
    }
}

Routine TriggerMessage::awaitClearance(Handle<Transform> entrant) {
    const auto distance = [&] {
        return glm::distance(entrant->position(), transform().position());
    };
    // The limit is fixed at entry: 2 units away with a clearance of 3 gives 5, and the entrant
    // must get that far.
    const float clear = distance() + clearance;
    occupied = true;
    while (entrant && distance() < clear) co_await nextFrame;
    occupied = false;
}

void TriggerMessage::onTriggerExit(Object& other) {
    if (other.hasTag(TagName) && !NoExitMSG) GO->send(MessageLeave);
}

void TriggerMessage::validate(Faults& faults) const {
    // Falls back on the manager much as onStart() does, since GO may still be unset here.
    const Object* target = GO ? GO.get() : object().resolve("/Manager");
    for (const std::string& method : {Message, MessageLeave}) {
        if (!method.empty() && !(target && target->receiverOf(method))) {
            faults.add(transform().where(), "nothing answers the message '" + method + "'");
        }
    }
}

}  // namespace tessaroon
