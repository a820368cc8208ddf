#include "world/TriggerTalk.h"

#include "battle/Leaders.h"
#include "core/Labels.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void TriggerTalk::describe(Schema<TriggerTalk>& schema) {
    schema.field("person", &TriggerTalk::person);
    schema.field("msg", &TriggerTalk::msg);
    schema.field("finale", &TriggerTalk::finale);
}

std::string TriggerTalk::line() const {
    return person + " : " + (!finale.empty() && lastBadge().won() ? finale : msg);
}

void TriggerTalk::onWake() {
    // A scene without the story display, such as "RealWorld", has a guide line of its own.
    if (const Handle<UIHolder> ui = scene().find<UIHolder>()) {
        t = ui->GuiderText;
    } else {
        t = resolveOrFail(Node::ofText("/Guider", where()), object()).get<Text>();
    }
}

void TriggerTalk::onPlayerEnter(Object& /*player*/) {
    showCaption(*t, line());
}

void TriggerTalk::onPlayerStay(Object& player) {
    transform().turnTo(player.transform().position());
}

void TriggerTalk::onPlayerExit(Object& /*player*/) {
    if (t->text != line()) return;  // Someone else has begun to speak.
    t->text.clear();
    t->object().setActive(false);
}

}  // namespace tessaroon
