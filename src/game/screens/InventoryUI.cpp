/*
 * Runs a shop pop-up from a fixed table of items. ChangeItem finds the pressed button's name in
 * the table, keeps the matching id in curIAP and copies the button's pictures and texts to the
 * pop-up. BBuy then buys by that id, so an item has to be chosen first. The outcome shows as an
 * animation on this object, with a sound on success or a message on refusal.
 */
#include "screens/InventoryUI.h"

#include <algorithm>
#include <array>

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "base/Ranges.h"
#include "core/Ads.h"
#include "core/Catalogue.h"
#include "core/IAP.h"
#include "core/Labels.h"
#include "core/Translated.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

struct Item {
    std::string_view code;  ///< The name of its button.
    std::string_view id;
    Translated description;
};

// Shared by the "ep" and "Free" entries, which differ in code and id but carry the same
// description.
constexpr Translated fiftyPoints{.en = "Restores health by 50 points.",
                                 .es = "Restaura la salud por 50 puntos.",
                                 .pt = "Restaura a saúde por 50 pontos.",
                                 .ko = "50 포인트로 건강을 복원 합니다."};

// A code must equal the name of the button's object, and an id the one that wallet and catalogue
// use: ChangeItem searches by the first, and BBuy passes on the second.
constexpr std::array<Item, 12> items{{
    {"po",
     "capsora",
     {.en = "Standard for catching vandrel.",
      .es = "Estándar para coger vandrel.",
      .pt = "Padrão para pegar vandrel.",
      .ko = "vandrel을 잡기 위한 표준입니다."}},
    {"gb",
     "greatball",
     {.en = "Great tool for catching vandrel.",
      .es = "Gran herramienta para la captura de vandrel.",
      .pt = "Grande ferramenta para pegar vandrel.",
      .ko = "vandrel 잡기 위한 훌륭한 도구입니다."}},
    {"superball",
     "superball",
     {.en = "Superb tool for catching vandrel.",
      .es = "Herramienta magnífica para coger vandrel.",
      .pt = "Excelente ferramenta para capturar vandrel.",
      .ko = "vandrel을 잡기 위한 최상의 도구입니다."}},
    {"extreme",
     "extremeball",
     {.en = "Catches vandrel at an extremely high rate.",
      .es = "Capturas vandrel a una tasa extremadamente alta.",
      .pt = "Captura vandrel em uma taxa extremamente alta.",
      .ko = "매우 높은 비율로 vandrel을 잡는 다."}},
    {"p",
     "potion",
     {.en = "Restores health by 10 points.",
      .es = "Restaura la salud por 10 puntos.",
      .pt = "Restaura a saúde por 10 pontos.",
      .ko = "체력을 10 포인트로 복원 합니다."}},
    {"sp",
     "superpotion",
     {.en = "Restores health by 20 points.",
      .es = "Restaura la salud por 20 puntos.",
      .pt = "Restaura a saúde por 20 pontos.",
      .ko = "체력을 20 포인트로 복원 합니다."}},
    {"ep", "extremepotion", fiftyPoints},
    {"mp",
     "maxpotion",
     {.en = "Fully restores health",
      .es = "Restaura completamente la salud",
      .pt = "Totalmente restaura a saúde",
      .ko = "전체 상태 복원"}},
    {"rep",
     "repel",
     {.en = "Repels wild vandrel for 1 minute.",
      .es = "Repele el vandrel salvaje por 1 minuto.",
      .pt = "Repele vandrel selvagem por 1 minuto.",
      .ko = "1 분간 와일드 vandrel에 들어갈."}},
    {"srep",
     "srepel",
     {.en = "Repels wild vandrel for 2 minute.",
      .es = "Repele el vandrel salvaje por 2 minutos.",
      .pt = "Repele vandrel selvagem por 2 minutos.",
      .ko = "2 분간 와일드 vandrel에 들어갈."}},
    {"rq",
     "qrepel",
     {.en = "Repels wild vandrel for 3 minute.",
      .es = "Repele el vandrel salvaje por 3 minuto.",
      .pt = "Repele vandrel selvagem por 3 minuto.",
      .ko = "3 분간 와일드 vandrel에 들어갈."}},
    {"Free", "freepotion", fiftyPoints},
}};

}  // namespace

void InventoryUI::describe(Schema<InventoryUI>& schema) {
    schema.field("PopUp", &InventoryUI::PopUp, required);
    schema.field("paid", &InventoryUI::paid);
    schema.field("curIAP", &InventoryUI::curIAP);
    schema.method("ChangeItem", &InventoryUI::ChangeItem);
    schema.method("BBuy", &InventoryUI::BBuy);
    // The answer to "Potion" goes straight to Ads and leaves the panel's own state alone.
    schema.answer("Potion", [](InventoryUI& /*self*/) { Ads::Potion(); });
}

void InventoryUI::onStart() {
    PopUp->setActive(false);
}

void InventoryUI::ChangeItem(const Handle<Button>& b) {
    const Object& offer = b->object();
    PopUp->setActive(true);
    // Pressing "sp", for instance, sets curIAP to "superpotion" and the bio to the text about 20
    // points.
    if (const auto* item = ranges::find(items, offer.name, &Item::code); item != items.end()) {
        curIAP = item->id;
        partOf<Text>(*PopUp, "bio").text = item->description.text();
    }
    // These parts are looked up by name on both sides, so the button and the pop-up must both have
    // them.
    for (const char* picture : {"IMG", "curr"}) {
        partOf<Image>(*PopUp, picture).sprite = partOf<Image>(offer, picture).sprite;
    }
    for (const char* label : {"title", "price"}) {
        partOf<Text>(*PopUp, label).text = partOf<Text>(offer, label).text;
    }
    animate("IMGScale");
}

void InventoryUI::BBuy() {
    const CatalogueItem* item = findItem(curIAP);
    // An id without a catalogue entry ends here, as the limit below is read from that entry.
    if (!item) return;
    // Success is told by comparing the count before and after, so this has to be read ahead of
    // Buy.
    const int before = IAP::GetDataInt(curIAP);
    IAP::Buy(curIAP);
    if (IAP::GetDataInt(curIAP) > before) {
        object().get<AudioSource>()->playOnce(paid);
        return animate("IMGScale");
    }
    // An entry without a limit cannot count as held, so its refusal is put down to gold. With a
    // limit of 1, a count of 1 gives the first message and a count of 0 the second.
    const bool held = item->limit && before >= *item->limit;
    partOf<Text>(*PopUp, "Words").text = held ? "You have one already!" : "Not enough gold!";
    animate("Short");
}

void InventoryUI::animate(std::string_view state) const {
    object().get<Animator>()->play(state);
}

}  // namespace tessaroon
