/*
 * One table of labels feeds both the schema and the wording, so the two cannot differ. On start
 * the language index is stored and then each row words its label; `UpdateLanguage` repeats only
 * the second step.
 */
#include "menus/MenuLanguage.h"

#include "menus/StoredLanguageLabel.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

// The count is fixed: a new row needs a higher one, or the table does not compile.
constexpr std::array<StoredLanguageLabel<MenuLanguage>, 11> labels{{
    {"Title", &MenuLanguage::Title, "Tessaroon", "Tessaroon"},
    {"Multiplayer", &MenuLanguage::Multiplayer, "Multiplayer", "Modo multijugador"},
    {"Peace", &MenuLanguage::Peace, "Peace", "Paz"},
    {"Battle", &MenuLanguage::Battle, "Battle", "Batalla"},
    {"ChooseMap", &MenuLanguage::ChooseMap, "Choose Map", "Elegir mapa"},
    {"Continue", &MenuLanguage::Continue, "Continue", "Continuar"},
    {"NewGame", &MenuLanguage::NewGame, "New Game", "Nuevo juego"},
    {"InternetTxt", &MenuLanguage::InternetTxt, "Not Connected to Internet",
     "No conectado a Internet"},
    {"DailyReward", &MenuLanguage::DailyReward, "Daily Reward!", "¡Recompensa diaria!"},
    {"GoldText1", &MenuLanguage::GoldText1, "Free Gold!", "¡Oro gratis!"},
    {"askRating", &MenuLanguage::askRating, "If you enjoyed please leave a rating!",
     "Se você gostou, deixe uma classificação!"},
}};

}  // namespace

void MenuLanguage::describe(Schema<MenuLanguage>& schema) {
    for (const auto& label : labels) schema.field(label.name, label.field);
    schema.method("UpdateLanguage", &MenuLanguage::UpdateLanguage);
}

void MenuLanguage::onStart() {
    // Must come first, since the wording below goes by the stored index.
    LanguageIndex::storeSystemLanguage();
    UpdateLanguage();
}

void MenuLanguage::UpdateLanguage() {
    for (const auto& label : labels) label.word(*this);
}

}  // namespace tessaroon
