/*
 * Shows the player a notice for three seconds that there is no video. FailRequest speaks through
 * the UIHolder that onStart finds, so onStart has to run first.
 */
#include "core/AdPromptTrigger.h"

#include "core/Translated.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void AdPromptTrigger::describe(Schema<AdPromptTrigger>& schema) {
    schema.method("RequestAd", &AdPromptTrigger::RequestAd);
    schema.method("FailRequest", &AdPromptTrigger::FailRequest);
}

void AdPromptTrigger::onStart() {
    ui = scene().find<UIHolder>();
}

Routine AdPromptTrigger::FailRequest() {
    static constexpr Translated noVideo{.en = "No video for now, come back later.",
                                        .es = "No hay video por ahora, vuelva más tarde."};
    // The guide's present text goes in as the fallback for the translation.
    ui->say(noVideo.byStoredLanguageOr(ui->GuiderText->text));
    co_await 3s;
    ui->hush();
}

}  // namespace tessaroon
