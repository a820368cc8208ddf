/*
 * Shows the stored skin, lets another be marked, and writes the marked one to SecurePrefs.
 * ChangeCharacter holds the pick in CharacterToBuy; EquipPerson stores it and goes back through
 * showCurrent, which reads the value again and resets picture, mark and button. Two tables of
 * member pointers drive the schema, the label texts and the picture lookup.
 */
#include "menus/SkinPanel.h"

#include <array>

#include "core/Prefs.h"
#include "menus/StoredLanguageLabel.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

constexpr std::string_view skinKey = "Character";

struct Skin {
    std::string_view name;
    Sprite SkinPanel::*picture;
};

// A name here is at once the schema field and the stored value that showCurrent looks for, so
// renaming one also affects skins already stored.
constexpr std::array<Skin, 6> skins{{
    {"Corvin", &SkinPanel::Corvin},
    {"Brenlow", &SkinPanel::Brenlow},
    {"Varrow", &SkinPanel::Varrow},
    {"Tamsk", &SkinPanel::Tamsk},
    {"Dude1", &SkinPanel::Dude1},
    {"Ebrith", &SkinPanel::Ebrith},
}};

constexpr std::array<StoredLanguageLabel<SkinPanel>, 5> labels{{
    {"FreeTxt", &SkinPanel::FreeTxt, "Free", "Gratis"},
    {"Title", &SkinPanel::Title, "Skins", "Pieles"},
    {"CurrentSkin", &SkinPanel::CurrentSkin, "Current Skin", "Piel actual"},
    {"FreeDiamonds", &SkinPanel::FreeDiamonds, "Free Diamonds", "Diamantes gratis"},
    {"Equip", &SkinPanel::Equip, "Equip", "Equipo"},
}};

}  // namespace

void SkinPanel::describe(Schema<SkinPanel>& schema) {
    for (const auto& label : labels) schema.field(label.name, label.field, required);
    for (const Skin& skin : skins) schema.field(skin.name, skin.picture, required);
    schema.field("CurIMG", &SkinPanel::CurIMG, required);
    schema.field("EquipButton", &SkinPanel::EquipButton, required);
    schema.field("choices", &SkinPanel::choices, required);
    schema.field("currentCharacter", &SkinPanel::currentCharacter);
    schema.field("CharacterToBuy", &SkinPanel::CharacterToBuy);
    schema.method("ChangeCharacter", &SkinPanel::ChangeCharacter);
    schema.method("EquipPerson", &SkinPanel::EquipPerson);
}

void SkinPanel::onEnable() {
    FreeTxt->object().setActive(true);
    for (const auto& label : labels) label.word(*this);
    showCurrent();
}

void SkinPanel::ChangeCharacter(const std::string& c) {
    CharacterToBuy = c;
    // With "Varrow" stored, picking "Tamsk" enables the button, and picking "Varrow" again
    // disables it.
    EquipButton->interactable = c != currentCharacter;
    for (const Object* choice : choices->children()) {
        choice->child("Chosen")->setActive(choice->name == c);
    }
}

void SkinPanel::EquipPerson() {
    SecurePrefs::setString(skinKey, CharacterToBuy);
    showCurrent();
}

void SkinPanel::showCurrent() {
    // This must be set before ChangeCharacter runs, which compares its argument with it.
    currentCharacter = SecurePrefs::getString(skinKey);
    for (const Skin& skin : skins) {
        // A stored name that matches no entry leaves the picture as it was.
        if (skin.name == currentCharacter) CurIMG->sprite = this->*skin.picture;
    }
    ChangeCharacter(currentCharacter);
}

}  // namespace tessaroon
